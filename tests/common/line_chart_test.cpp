#include "common/drawing/line_chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "common/svg_reading.hpp"
#include "support/scratch_directory.hpp"

namespace pave::chart {
namespace {

using testing_support::find_all;
using testing_support::points_of;
using testing_support::texts_of;
using testing_support::with_class;
using testing_support::XmlNode;
using testing_support::XmlReader;

// Thickness against subgrade CBR 3 to 20 on a logarithmic axis, one curve per annual
// departure level, 30 points each, from a smooth made-up design curve.
LineChart thickness_against_cbr() {
  LineChart c;
  c.title_lines = {"B-737-800 at 174,700 lb", "Subbase CBR 20, base P-209, frost not considered",
                   "Catalogue FCRAFT.ZBX"};
  c.x = {"Subgrade CBR", "", AxisScale::logarithmic, std::nullopt};
  c.y = {"Total pavement thickness", "in", AxisScale::linear, std::nullopt};
  c.legend_title = "Annual departures";
  const struct {
    const char* label;
    double departures;
  } levels[] = {
      {"1,200", 1200}, {"3,000", 3000}, {"6,000", 6000}, {"15,000", 15000}, {"25,000", 25000}};
  for (const auto& level : levels) {
    ChartSeries s{level.label, {}};
    for (int i = 0; i < 30; ++i) {
      // Dividing by 29 puts the 30 points from 3 to 20 with both ends included. The tick and gap
      // tests count on these two ends.
      const double cbr = 3 + 17.0 * i / 29;
      s.points.push_back({cbr, (10 * std::log10(level.departures) + 7) * std::pow(cbr, -0.55) + 2});
    }
    c.series.push_back(s);
  }
  return c;
}

// Slab thickness against flexural strength, one curve per modulus k.
LineChart slab_against_strength() {
  LineChart c;
  c.title_lines = {"A320 at 171,960 lb", "3,000 annual departures, no base course",
                   "Catalogue RCRAFT.ZBX"};
  c.x = {"Flexural strength", "psi", AxisScale::linear, std::nullopt};
  c.y = {"Slab thickness", "in", AxisScale::linear, std::nullopt};
  c.legend_title = "Modulus of subgrade reaction";
  for (double k : {50, 100, 200, 300, 500}) {
    ChartSeries s{"k = " + std::to_string(int(k)) + " pci", {}};
    // Steps of 10 are exact in a double, so the last point is at 750 and each curve has 26 points.
    // Thickness runs from about 27 in (k 50, strength 500) down to about 14.2 in (k 500, strength
    // 750).
    for (double r = 500; r <= 750; r += 10) {
      s.points.push_back({r, 21 * std::pow(600 / r, 0.95) * std::pow(100 / k, 0.11)});
    }
    c.series.push_back(s);
  }
  return c;
}

XmlNode read(const LineChart& chart) {
  return XmlReader::read(line_chart_svg(chart));
}

class LineChartFiles : public testing_support::ScratchDirectoryTest {};

TEST_F(LineChartFiles, FamiliarChartsAreWellFormedAndRender) {
  const std::string missing = testing_support::missing_svg_tools();
  // A machine without the tools skips the test instead of failing it; the text says what is
  // missing.
  if (!missing.empty()) GTEST_SKIP() << missing;
  LineChart with_gap = thickness_against_cbr();
  // A gap inside the third curve makes the rendered file include a curve broken into pieces.
  with_gap.series[2].points[11].y.reset();
  testing_support::expect_valid_and_renderable(line_chart_svg(with_gap), "thickness.svg");
  testing_support::expect_valid_and_renderable(line_chart_svg(slab_against_strength()), "slab.svg");
  // A chart with no series, titles or ranges must still give a valid drawing and not an error.
  LineChart empty;
  testing_support::expect_valid_and_renderable(line_chart_svg(empty), "empty.svg");
}

TEST(LineChartStructure, OneCurvePerSeriesAMarkerPerPointAndTheLegend) {
  for (const LineChart& chart : {thickness_against_cbr(), slab_against_strength()}) {
    const XmlNode svg = read(chart);
    const auto series = with_class(svg, "series");
    ASSERT_EQ(series.size(), chart.series.size());
    // Each series adds one string describing its look. Two series that look alike would collapse
    // into one element and leave the set smaller than the number of series.
    std::set<std::string> looks;
    for (std::size_t i = 0; i < series.size(); ++i) {
      const auto curves = with_class(*series[i], "curve");
      ASSERT_EQ(curves.size(), 1u);
      EXPECT_EQ(points_of(*curves[0]).size(), chart.series[i].points.size());
      const auto markers = with_class(*series[i], "marker");
      ASSERT_EQ(markers.size(), chart.series[i].points.size());
      // Colour, marker shape, fill and dash together tell each curve apart.
      const XmlNode& m = *markers[0];
      looks.insert(curves[0]->at("stroke") + m.name + m.at("fill") +
                   (curves[0]->has("stroke-dasharray") ? curves[0]->at("stroke-dasharray") : ""));
    }
    EXPECT_EQ(looks.size(), chart.series.size());

    std::vector<std::string> labels;
    for (const ChartSeries& s : chart.series) labels.push_back(s.label);
    const auto legend = with_class(svg, "legend");
    ASSERT_EQ(legend.size(), 1u);
    EXPECT_EQ(texts_of(with_class(*legend[0], "legend-label")), labels);
    EXPECT_EQ(texts_of(with_class(*legend[0], "legend-title")),
              std::vector<std::string>{chart.legend_title});
    // Legend samples have a class of their own, so counting class marker over the whole drawing
    // counts data points only. The test with missing points relies on this when it expects none.
    EXPECT_EQ(with_class(*legend[0], "legend-marker").size(), chart.series.size());
    EXPECT_EQ(with_class(*legend[0], "marker").size(), 0u);
  }
}

TEST(LineChartStructure, AxisTitlesCarryTheirUnits) {
  // The unit is added in brackets only when there is one: CBR has an empty unit and its title
  // stands alone. The x axis title comes first in the drawing.
  EXPECT_EQ(texts_of(with_class(read(thickness_against_cbr()), "axis-title")),
            (std::vector<std::string>{"Subgrade CBR", "Total pavement thickness (in)"}));
  EXPECT_EQ(texts_of(with_class(read(slab_against_strength()), "axis-title")),
            (std::vector<std::string>{"Flexural strength (psi)", "Slab thickness (in)"}));
}

TEST(LineChartStructure, LogAxisTicksOfTheCbrChart) {
  const XmlNode svg = read(thickness_against_cbr());
  const auto x_axis = with_class(svg, "x-axis");
  ASSERT_EQ(x_axis.size(), 1u);
  EXPECT_EQ(texts_of(with_class(*x_axis[0], "tick-label")),
            (std::vector<std::string>{"3", "4", "5", "6", "8", "10", "15", "20"}));
  // A labelled tick's position follows the logarithm: 10 lies where log 10 lies
  // between log 3 and log 20.
  const auto ticks = with_class(*x_axis[0], "tick");
  ASSERT_EQ(ticks.size(), 8u);
  const double x3 = ticks[0]->number("x1"), x10 = ticks[5]->number("x1"),
               x20 = ticks[7]->number("x1");
  // The expected share is ln(10/3) / ln(20/3) = 1.204 / 1.897, about 0.635. A linear axis would
  // put 10 at 7/17, about 0.41, far outside the tolerance.
  EXPECT_NEAR((x10 - x3) / (x20 - x3), std::log(10.0 / 3) / std::log(20.0 / 3), 1e-3);
  EXPECT_GT(with_class(svg, "grid")[0]->children.size(), 8u + 5u);  // unlabelled 7 and 9, y grid
}

// x pixel of each point of a series, from its markers (circles in the first style).
std::vector<double> marker_xs(const XmlNode& series) {
  std::vector<double> xs;
  for (const XmlNode* m : with_class(series, "marker")) xs.push_back(m->number("cx"));
  return xs;
}

TEST(LineChartStructure, MissingPointsBreakTheCurveWithoutJoiningAcrossTheGap) {
  LineChart chart = thickness_against_cbr();
  chart.series.resize(1);
  // Points 0-1 drawn, 2 missing, 3-5 drawn, 6-7 missing, 8 alone, 9 missing, 10-29 drawn.
  for (int i : {2, 6, 7, 9}) chart.series[0].points[std::size_t(i)].y.reset();
  const XmlNode svg = read(chart);
  const auto series = with_class(svg, "series");
  ASSERT_EQ(series.size(), 1u);
  const auto curves = with_class(*series[0], "curve");
  ASSERT_EQ(curves.size(), 3u);  // the lone point 8 has a marker and no line
  EXPECT_EQ(points_of(*curves[0]).size(), 2u);
  EXPECT_EQ(points_of(*curves[1]).size(), 3u);
  EXPECT_EQ(points_of(*curves[2]).size(), 20u);
  const std::vector<double> xs = marker_xs(*series[0]);
  // 30 points less the 4 missing ones; the lone point 8 is counted, since a marker does not need a
  // neighbour.
  ASSERT_EQ(xs.size(), 26u);
  // No stretch of any curve spans the place of a missing point.
  const LineChart& c = chart;
  // Points 0 and 29 are both drawn, so their pixels stand for CBR 3 and 20 and fix the scale for
  // working out where a missing point would lie. Point 2 has CBR 3 + 34/29 = 4.17, which is about
  // 17% of the way on the logarithmic axis.
  const double first = xs.front(), last = xs.back();
  for (int missing : {2, 6, 7, 9}) {
    const double cbr = c.series[0].points[std::size_t(missing)].x;
    const double x = first + (last - first) * std::log(cbr / 3) / std::log(20.0 / 3);
    for (const XmlNode* curve : curves) {
      const auto p = points_of(*curve);
      // Each piece must end before the missing point or start after it. The margin also rejects a
      // piece that ends exactly at that place.
      EXPECT_TRUE(x < p.front().x - 1e-6 || x > p.back().x + 1e-6)
          << "a curve crosses the missing point at CBR " << cbr;
    }
  }
  // A series with no point at all still has its group and its legend entry.
  for (ChartPoint& p : chart.series[0].points) p.y.reset();
  const XmlNode none = read(chart);
  EXPECT_EQ(with_class(none, "series").size(), 1u);
  EXPECT_EQ(with_class(none, "curve").size(), 0u);
  EXPECT_EQ(with_class(none, "marker").size(), 0u);
  EXPECT_EQ(with_class(none, "legend-label").size(), 1u);
}

TEST(LineChartStructure, TitleTextIsEscaped) {
  LineChart chart = slab_against_strength();
  // The second line holds a tab and the control character 1, which XML 1.0 does not allow even as
  // a character reference. It therefore has to be replaced, here by U+FFFD, whose UTF-8 bytes are
  // EF BF BD.
  chart.title_lines = {"Mix <A&B> \"heavy\"", "tab\there \x01"};
  chart.series[0].label = "k < 100 & > 50";
  const std::string out = line_chart_svg(chart);
  // The escapes are looked for in the raw text, because parsing turns them back into the plain
  // characters compared below.
  EXPECT_NE(out.find("Mix &lt;A&amp;B&gt; &quot;heavy&quot;"), std::string::npos);
  const XmlNode svg = XmlReader::read(out);
  const auto title = texts_of(with_class(svg, "title-line"));
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(title[0], "Mix <A&B> \"heavy\"");
  EXPECT_EQ(title[1], "tab here \xEF\xBF\xBD");  // words rejoined by a blank
  EXPECT_EQ(texts_of(with_class(svg, "legend-label"))[0], "k < 100 & > 50");
}

// Charts that push the layout: long titles and labels, wide numbers, a small plot,
// many series, a y axis title longer than the plot is tall.
std::vector<LineChart> demanding_charts() {
  std::vector<LineChart> charts = {thickness_against_cbr(), slab_against_strength()};
  LineChart long_texts = slab_against_strength();
  long_texts.title_lines = {
      "A title line far too long for the canvas that must wrap onto several lines instead of "
      "running off the right-hand edge of the chart",
      "Averyveryverylongwordwithoutanyblankinitthatcannotbewrappedatallandwidensthecanvasinstead",
      "Catalogue /home/engineer/projects/airport/2024/runway-09-27/RCRAFT.ZBX"};
  long_texts.series[0].label = "A series label much longer than the others, to widen the legend";
  long_texts.x.title = "Flexural strength of the concrete at 28 days, third-point loading";
  // This chart must stay third in the list: LongTitleLinesWrapAtBlanks fetches it by index 2.
  charts.push_back(long_texts);

  LineChart wide_numbers = slab_against_strength();
  // The data, once scaled below, covers 10,000,000 to 15,000,000 lb, well inside this range. The
  // wide range is there for its long labels, including a negative end.
  wide_numbers.x = {"Gross load", "lb", AxisScale::linear, AxisRange{-1.5e6, 2.5e7}};
  wide_numbers.y = {"Annual departures", "", AxisScale::logarithmic, std::nullopt};
  for (ChartSeries& s : wide_numbers.series) {
    // Every sample point has a y, so reading the optional is valid here. The results, about 14,200
    // to 27,000, stay above 0 as the logarithmic axis requires.
    for (ChartPoint& p : s.points) p = {p.x * 20000, *p.y * 1000};
  }
  wide_numbers.plot_width = 200;
  wide_numbers.plot_height = 120;
  charts.push_back(wide_numbers);

  LineChart many = thickness_against_cbr();
  // Repeats the five curves in turn up to 12 series, giving a long legend beside a low plot. The
  // vector may reallocate while adding a copy of its own element; push_back allows for that.
  for (int i = 0; i < 7; ++i) many.series.push_back(many.series[std::size_t(i % 5)]);
  many.y.title = "Total thickness of the pavement above the subgrade, all courses together";
  many.plot_height = 150;
  charts.push_back(many);
  return charts;
}

TEST(LineChartLayout, NoTextOutsideTheCanvasNorOverThePlot) {
  for (const LineChart& chart : demanding_charts()) {
    const XmlNode svg = read(chart);
    testing_support::expect_texts_inside_canvas(svg);
    // Tick labels, titles and the legend stay clear of the plot frame and of each other.
    const auto frame = with_class(svg, "frame");
    ASSERT_EQ(frame.size(), 1u);
    const testing_support::Box plot{frame[0]->number("x"), frame[0]->number("y"),
                                    frame[0]->number("x") + frame[0]->number("width"),
                                    frame[0]->number("y") + frame[0]->number("height")};
    std::vector<testing_support::Box> boxes;
    for (const XmlNode* t : find_all(svg, [](const XmlNode& n) { return n.name == "text"; })) {
      // Each text is compared with the ones before it, so every pair is tested once, whether tick
      // label, title or legend entry.
      const testing_support::Box b = testing_support::text_box(*t);
      EXPECT_FALSE(testing_support::overlap(b, plot)) << "\"" << t->text << "\" over the plot";
      for (const testing_support::Box& other : boxes) {
        EXPECT_FALSE(testing_support::overlap(b, other)) << "\"" << t->text << "\" over a label";
      }
      boxes.push_back(b);
    }
    const auto legend = with_class(svg, "legend");
    ASSERT_EQ(legend.size(), 1u);
    // The legend's frame is taken to be the first child of its group, so it has to be written
    // before the legend's title and labels.
    const XmlNode& box = legend[0]->children.front();
    EXPECT_GE(box.number("x"), plot.right);
    EXPECT_LE(box.number("x") + box.number("width"), svg.number("width"));
    EXPECT_LE(box.number("y") + box.number("height"), svg.number("height"));
  }
}

// A y title longer than the plot is tall stands centred beside the plot and sets the
// height of the canvas: the margins above and below it are the canvas padding, the
// one left of it shows, and no more, so the canvas is exactly the title's estimated
// width and two paddings tall. The plot and the title lines move down with it.
TEST(LineChartLayout, LongYTitleMakesTheCanvasExactlyAsTallAsItNeeds) {
  LineChart chart = thickness_against_cbr();
  chart.y.title = "Total thickness of the pavement above the subgrade, all courses together";
  chart.plot_height = 150;
  const XmlNode svg = read(chart);
  const auto titles = with_class(svg, "axis-title");
  ASSERT_EQ(titles.size(), 2u);
  const XmlNode& y_title = *titles[1];
  ASSERT_EQ(y_title.text, chart.y.title + " (in)");
  const double length = svg::text_width(y_title.text, y_title.number("font-size"));
  ASSERT_GT(length, chart.plot_height + 100);  // long enough to set the height
  const testing_support::Box box = testing_support::text_box(y_title);
  const double padding = box.left;  // the y title stands at the left padding
  EXPECT_GT(padding, 0);
  EXPECT_NEAR(box.bottom - box.top, length, 0.02);
  EXPECT_NEAR(box.top, padding, 0.02);
  EXPECT_NEAR(svg.number("height") - box.bottom, padding, 0.02);
  EXPECT_NEAR(svg.number("height"), length + 2 * padding, 0.02);
  // Centred on the plot, which keeps its height.
  const auto frame = with_class(svg, "frame");
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_NEAR(frame[0]->number("height"), chart.plot_height, 0.01);
  EXPECT_NEAR(frame[0]->number("y") + frame[0]->number("height") / 2, (box.top + box.bottom) / 2,
              0.02);
  // The title lines came down with the plot: the last one ends where it did above a
  // plot of the full height, the same distance above the plot.
  const LineChart tall = thickness_against_cbr();
  const XmlNode tall_svg = read(tall);
  const auto last_line = [](const XmlNode& root) {
    return with_class(root, "title-line").back()->number("y");
  };
  const auto plot_top = [](const XmlNode& root) {
    return with_class(root, "frame").front()->number("y");
  };
  EXPECT_NEAR(plot_top(svg) - last_line(svg), plot_top(tall_svg) - last_line(tall_svg), 0.02);
}

TEST(LineChartLayout, LongTitleLinesWrapAtBlanks) {
  const XmlNode svg = read(demanding_charts()[2]);
  const auto title = texts_of(with_class(svg, "title-line"));
  // Three title lines were given, so more than three in the drawing proves that at least one was
  // wrapped.
  ASSERT_GT(title.size(), 3u);
  EXPECT_EQ(title[0].substr(0, 10), "A title li");
  // A word without blanks must come through whole on a line of its own; the canvas grows to hold
  // it.
  EXPECT_NE(std::find(title.begin(), title.end(),
                      "Averyveryverylongwordwithoutanyblankinitthatcannotbewrappedatallandwidens"
                      "thecanvasinstead"),
            title.end());
}

TEST(LineChartLayout, GivenRangeKeepsItsEndsAndClipsTheCurves) {
  LineChart chart = slab_against_strength();
  // The sample thicknesses run from about 14.2 to 27 in, so curves leave the plot at both the
  // bottom and the top.
  chart.y.range = AxisRange{16, 24};  // the curves run beyond it
  const XmlNode svg = read(chart);
  const auto y_axis = with_class(svg, "y-axis");
  const auto labels = texts_of(with_class(*y_axis[0], "tick-label"));
  ASSERT_FALSE(labels.empty());
  // The given ends must appear as the outermost labels, not rounded outwards to make room for the
  // data.
  EXPECT_EQ(labels.front(), "16");
  EXPECT_EQ(labels.back(), "24");
  const auto clips = find_all(svg, [](const XmlNode& n) { return n.name == "clipPath"; });
  ASSERT_EQ(clips.size(), 1u);
  for (const XmlNode* s : with_class(svg, "series")) {
    // All series refer to the one clip path by its id, which keeps the parts outside the range
    // from being drawn over labels.
    EXPECT_EQ(s->at("clip-path"), "url(#" + clips[0]->at("id") + ")");
  }
}

TEST(LineChartErrors, ValuesThatCannotBePlaced) {
  // As a constexpr value it can be read in the lambdas without a capture, which they must not have
  // if they are to convert to the function pointer spoil. Assigning it to the optional y would
  // bind a reference and need a capture, so that case spells out the limit.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    void (*spoil)(LineChart&);
  } cases[] = {
      {"CBR of 0 on the log axis", [](LineChart& c) { c.series[1].points[0].x = 0; }},
      {"negative CBR", [](LineChart& c) { c.series[1].points[3].x = -3; }},
      {"x not a number", [](LineChart& c) { c.series[0].points[0].x = nan; }},
      {"y infinite",
       [](LineChart& c) { c.series[4].points[7].y = std::numeric_limits<double>::infinity(); }},
      {"y not a number",
       [](LineChart& c) { c.series[4].points[7].y = std::numeric_limits<double>::quiet_NaN(); }},
      {"empty given range",
       [](LineChart& c) {
         // Equal ends leave a span of 0, and no value can be scaled by that.
         c.y.range = AxisRange{20, 20};
       }},
      {"reversed given range",
       [](LineChart& c) {
         c.y.range = AxisRange{30, 10};
       }},
      {"log range from 0",
       [](LineChart& c) {
         // The sample data starts at CBR 3, so only the given lower end is at fault: 0 has no
         // logarithm.
         c.x.range = AxisRange{0, 20};
       }},
      {"plot width 0", [](LineChart& c) { c.plot_width = 0; }},
      {"plot height not a number", [](LineChart& c) { c.plot_height = nan; }},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh chart, so an error can only come from the one change it makes.
    LineChart chart = thickness_against_cbr();
    c.spoil(chart);
    EXPECT_THROW(line_chart_svg(chart), ChartError) << c.what;
  }
  // A y of 0 or below is fine on a linear y axis.
  LineChart zero = slab_against_strength();
  zero.series[0].points[0].y = 0;
  zero.series[0].points[1].y = -2;
  EXPECT_NO_THROW(line_chart_svg(zero));
}

}  // namespace
}  // namespace pave::chart
