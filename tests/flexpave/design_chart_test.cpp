// Flexible design charts: each point is exactly the design of its inputs, the
// curves run the way the method does, and the SVG has a curve, markers and a
// legend entry per series.
#include "flexpave/program/design_chart.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing/line_chart.hpp"
#include "common/svg_reading.hpp"
#include "flexpave/core/cumulative_damage.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/design_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::flex {
namespace {

using testing_support::texts_of;
using testing_support::with_class;
using testing_support::XmlNode;
using testing_support::XmlReader;

// Declared before kExample because that string is built from it: namespace-scope objects in one
// source file are initialised in the order they appear.
const std::string kSource = PAVE_SOURCE_DIR;
const std::string kExample = kSource + "/examples/flexpave/chart_b727_cbr.toml";

// Loads the aircraft file on the first call and keeps it in a function-local static, so the tests
// of one run share a single catalogue. It is handed out as const; a test that needs other aircraft
// loads a Catalogue of its own, as the last test does.
const Catalogue& shipped_catalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    load_aircraft_file(c, kSource + "/data/FCRAFT.ZBX");
    return c;
  }();
  return catalogue;
}

// Reads a chart text that the test expects to be accepted. The check is an EXPECT because ASSERT
// macros need a void function. On failure an empty FlexChartFile comes back and the caller goes on
// to fail its own checks. The message calls front() only when the expectation fails, that is when
// there is at least one problem, so an empty list is never indexed.
FlexChartFile read_good(const std::string& text) {
  const auto file = read_flex_chart_text(text, flex_catalogue(shipped_catalogue()));
  EXPECT_TRUE(file.problems.empty()) << format_problem("chart", file.problems.front());
  return file.inputs.value_or(FlexChartFile{});
}

// Finds a point by exact float comparison, so callers must pass the same number the chart file
// gave, either an exactly representable value such as 31.5 or the same text put through strtof.
// The returned reference points into the table, which has to outlive it. A missing point throws,
// which GoogleTest reports as a failure of the running test.
const chart_file::ChartRow& row_at(const chart_file::ChartTable& table, float series, float x) {
  for (const chart_file::ChartRow& row : table.rows) {
    if (row.series == series && row.x == x) return row;
  }
  throw std::runtime_error("no such point");
}

// Checks each sampled point along two independent routes: inputs filled in by hand, and a design
// file read from text. Agreement with both shows that the sweep puts its values into the same
// fields as the other ways of entering a design.
TEST(FlexChart, PointsAreTheDesignsOfTheSameInputs) {
  const auto file = read_flex_chart_file(kExample, flex_catalogue(shipped_catalogue()));
  ASSERT_TRUE(file.inputs);
  const chart_file::ChartTable table = flex_chart_table(shipped_catalogue(), *file.inputs);
  // Five departure levels by 35 CBR values, 175 rows; a change to the example's sweeps has to be
  // matched here.
  ASSERT_EQ(table.rows.size(), 5u * 35u);
  const int32_t b727 = design_file::find_aircraft(flex_catalogue(shipped_catalogue()), "B-727-200");
  // The values are kept as text so that one spelling serves both the strtof calls and the design
  // file below; "6.5" then gives the same float everywhere.
  const struct {
    const char* departures;
    const char* cbr;
  } points[] = {{"1200", "3"}, {"6000", "6.5"}, {"15000", "11.5"}, {"25000", "20"}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::string(p.departures) + " departures, CBR " + p.cbr);
    const chart_file::ChartRow& row =
        row_at(table, std::strtof(p.departures, nullptr), std::strtof(p.cbr, nullptr));
    ASSERT_TRUE(row.y);
    // The inputs as the dialogue would hold them after the same answers.
    FlexInputs inputs;
    // Mix entries count from 1, so the single aircraft goes in mix[1].
    inputs.traffic.mix_count = 1;
    inputs.traffic.mix[1] = {b727, 172000.0f, std::strtof(p.departures, nullptr)};
    // Code -1 leaves the subgrade CBR as entered, with no frost support index put in its place.
    inputs.subgrade_frost_code = -1;
    inputs.subgrade_cbr = std::strtof(p.cbr, nullptr);
    inputs.subbase_count = 0;
    inputs.base_item = 209;
    // Exact equality is intended: the chart has to run the same calculation, not come close to it.
    EXPECT_EQ(*row.y, design(shipped_catalogue(), inputs).above_subgrade.thickness);
    // A design file giving the same numbers.
    const FlexDesignFileResult single = read_flex_design_text(
        std::string("frost_code = -1\nsubgrade_cbr = ") + p.cbr +
            "\nbase_course = \"P-209\"\n[[mix]]\naircraft = \"B-727-200\"\nload = 172000\n"
            "departures = " +
            p.departures + "\n",
        flex_catalogue(shipped_catalogue()));
    ASSERT_TRUE(single.inputs);
    EXPECT_EQ(*row.y, design(shipped_catalogue(), single.inputs->inputs).above_subgrade.thickness);
  }
}

// Walks the grid comparing each point with its left neighbour (weaker subgrade) and with the curve
// before it (less traffic). This relies on the example listing both sweeps in ascending order.
TEST(FlexChart, ThicknessFallsWithStrengthAndRisesWithTraffic) {
  const auto file = read_flex_chart_file(kExample, flex_catalogue(shipped_catalogue()));
  ASSERT_TRUE(file.inputs);
  const chart_file::ChartTable table = flex_chart_table(shipped_catalogue(), *file.inputs);
  const std::vector<float>& xs = file.inputs->request.x_values;
  const std::vector<float>& levels = file.inputs->request.series_values;
  for (std::size_t s = 0; s < levels.size(); ++s) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const float y = *row_at(table, levels[s], xs[i]).y;
      if (i > 0) {
        // Equality is allowed because closed thicknesses are rounded to the half inch, so
        // neighbouring CBR values can share a total: 12.5 and 12.74 both give 12.5.
        EXPECT_LE(y, *row_at(table, levels[s], xs[i - 1]).y) << xs[i];
      }
      if (s > 0) {
        EXPECT_GE(y, *row_at(table, levels[s - 1], xs[i]).y) << levels[s];
      }
    }
  }
  // The neighbour checks would also pass on a chart that is flat everywhere, so the extremes are
  // compared strictly: 25000 against 1200 departures at CBR 3, then CBR 3 against CBR 20 at 1200
  // departures.
  EXPECT_GT(*row_at(table, 25000, 3).y, *row_at(table, 1200, 3).y);
  EXPECT_GT(*row_at(table, 1200, 3).y, *row_at(table, 1200, 20).y);
}

// A suite name apart from FlexChart is needed because GoogleTest does not allow TEST and TEST_F in
// the same suite.
class FlexChartSvg : public testing_support::ScratchDirectoryTest {};

TEST_F(FlexChartSvg, OneCurveAndAMarkerPerPointForEachSeries) {
  // Three loads by three CBR values, with a subbase present so that the base course thickness is a
  // quantity distinct from the total.
  const FlexChartFile file = read_good(
      "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n[[subbase]]\ncbr = 20\n"
      "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n"
      "[chart]\nx = \"load\"\nx_values = [120000, 150000, 174900]\n"
      "series = \"subgrade_cbr\"\nseries_values = [4, 8, 12.5]\ny = \"base_thickness\"\n");
  const chart_file::ChartTable table = flex_chart_table(shipped_catalogue(), file);
  const std::string svg =
      chart::line_chart_svg(line_chart_of(table, flex_chart_title(table, file, "data/FCRAFT.ZBX")));
  const XmlNode root = XmlReader::read(svg);
  const auto series = with_class(root, "series");
  ASSERT_EQ(series.size(), 3u);
  for (const XmlNode* s : series) {
    EXPECT_EQ(with_class(*s, "curve").size(), 1u);
    EXPECT_EQ(with_class(*s, "marker").size(), 3u);
  }
  EXPECT_EQ(
      texts_of(with_class(root, "axis-title")),
      (std::vector<std::string>{"Gross load (lb)", "Base course thickness, critical area (in)"}));
  // Labels carry no padding zeros: 4 and 8 stay whole beside 12.5.
  EXPECT_EQ(texts_of(with_class(root, "legend-label")),
            (std::vector<std::string>{"4", "8", "12.5"}));
  EXPECT_EQ(texts_of(with_class(root, "legend-title")), std::vector<std::string>{"Subgrade CBR"});
  testing_support::expect_texts_inside_canvas(root);
  const std::string missing = testing_support::missing_svg_tools();
  // Placed last on purpose: skipping returns from the test, so the structure checks above still
  // run on a machine without the external SVG tools.
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(svg, "flex_chart.svg");
}

TEST(FlexChart, PointsOfAFailedFrostLookupAreLeftOutWithTheReason) {
  // A chart file holds the frost data within the table: they are moved beyond it.
  FlexChartFile file = read_good(
      "frost_code = 0\nsubgrade_cbr = 6\ndegree_days = 4500\ndry_density = 120\n"
      "base_course = \"P-209\"\n[[mix]]\naircraft = \"B-727-200\"\ndepartures = 3000\n"
      "[chart]\nx_values = [4, 8]\nseries_values = [1200]\n");
  // The file's 4500 degree days pass the reader; raising the value afterwards is what lets a
  // failing lookup reach the chart table.
  file.design.inputs.degree_days = 5000.0f;
  const chart_file::ChartTable table = flex_chart_table(shipped_catalogue(), file);
  // A failed point still has its row, with an empty y and the reason, so the table and the CSV
  // show what was left out of the drawing.
  ASSERT_EQ(table.rows.size(), 2u);
  for (const chart_file::ChartRow& row : table.rows) {
    EXPECT_FALSE(row.y);
    EXPECT_NE(row.reason.find("frost penetration lookup failed"), std::string::npos);
  }
  const XmlNode root = XmlReader::read(chart::line_chart_svg(line_chart_of(table, {"t"})));
  EXPECT_EQ(with_class(root, "marker").size(), 0u);
  EXPECT_EQ(with_class(root, "curve").size(), 0u);
  const std::string csv = chart_file::chart_csv(table);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "aircraft,load,departures,frost_code,subgrade_cbr,degree_days,dry_density,"
            "base_course,total_thickness,missing_reason");
  // The mix gives no load, so the catalogue gross load of 209500 lb appears. The two commas after
  // P-209 enclose the empty total thickness, and the leading line break ties the match to the
  // start of a row.
  EXPECT_NE(csv.find("\r\nB-727-200,209500,1200,0,8,5000,120,P-209,,frost penetration lookup "
                     "failed"),
            std::string::npos)
      << csv;
}

TEST(FlexChart, FilesThatGiveNoChart) {
  // These three lines and the three of the mix put [chart] on the seventh line and its first key
  // on the eighth. The numbers that open the expected problems depend on this, so adding a line
  // here shifts them.
  const std::string soil = "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n";
  const std::string mix = "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 3000\n";
  // Two cases sit on an edge. The load limits are 0.1 x 209500 = 20950 and 1.5 x 209500 = 314250,
  // so 20950 itself is accepted and only 400000 is named. With x_from equal to x_to, a step of
  // 1e-20 still has to be refused: added to 5 it leaves the floating-point value unchanged, so
  // stepping would never pass the end.
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {soil + mix, "1: chart: missing: a chart file has a [chart] table (it may be empty)"},
      {soil + mix + mix + "[chart]\n", "4: mix: a chart is drawn for one aircraft, found 2"},
      {"frost_code = -1\nsubgrade_cbr = 6\n[[mix]]\naircraft = \"LIGHT AC\"\n[chart]\n",
       "3: mix: a chart is drawn for a regular design, not for the light aircraft"},
      {"frost_code = 2\nbase_course = \"P-209\"\n" + mix + "[chart]\n",
       "1: frost_code: a swept subgrade_cbr needs frost code -1 or 0 (a frost group is designed "
       "on its frost support index), found 2"},
      {soil + mix + "[chart]\nx_values = [2, -1]\n",
       "8: chart.x_values[2]: must be from 1 to 100, found -1"},
      {soil + mix + "[chart]\nx = \"load\"\nx_values = [20950, 400000]\n",
       "7: chart.x: the swept load must be from 10 % to 150 % of the catalogue gross load of "
       "B-727-200, 20950 to 314250 lb, or 0 for the gross load, found 400000"},
      {soil + mix + "[chart]\nseries = \"departures\"\nseries_values = [1200, 0.5]\n",
       "9: chart.series_values[2]: must be at least 1, found 0.5"},
      {soil + mix + "[chart]\nx_from = 5\nx_to = 5\nx_step = 1e-20\n",
       "10: chart.x_step: gives more than 500 points, found 1e-20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto file = read_flex_chart_text(c.text, flex_catalogue(shipped_catalogue()));
    EXPECT_FALSE(file.inputs);
    // Exactly one problem: a fault must not set off further messages about the same file.
    ASSERT_EQ(file.problems.size(), 1u);
    // With an empty file name the text starts with the colon that would follow the name; substr(1)
    // drops it.
    EXPECT_EQ(format_problem("", file.problems[0]).substr(1), c.problem);
  }
}

// B-727-200 is entered twice, at 190000 lb and at its gross load, so that curves have to be told
// apart by entry and not by aircraft name alone.
const std::string kDamageMix =
    "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
    "[[mix]]\naircraft = \"B-727-200\"\nload = 190000\ndepartures = 3000\n"
    "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 6000\n"
    "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 800\n";

// A chart of the damage against the thickness: a curve per mix entry, whose points
// are the entry's share of the design's damage at that total, and one for the whole
// mix; the thickness at CDF 1 against the subgrade CBR is the design run's.
TEST(FlexChart, DamageCurvesAreEachEntrysShareAndTheMixsSum) {
  const FlexChartFile file = read_good(kDamageMix +
                                       "[chart]\nx = \"thickness\"\nx_values = [20, 31.5, 44]\n"
                                       "series = \"aircraft\"\ny = \"cdf\"\n");
  const chart_file::ChartTable table = flex_chart_table(shipped_catalogue(), file);
  // Entries are numbered from 1, which leaves 0 free to stand for the whole mix. The entry number
  // is added to a label only where the aircraft name repeats.
  EXPECT_EQ(table.request.series_values, (std::vector<float>{1, 2, 3, 0}));
  EXPECT_EQ(table.series_labels, (std::vector<std::string>{"B-727-200 (entry 1)", "B-737-800",
                                                           "B-727-200 (entry 3)", "Whole mix"}));
  // Four curves (three entries and the mix) at three thicknesses.
  ASSERT_EQ(table.rows.size(), 12u);
  FlexRunInputs run = file.design;
  // The flex:: qualifier is required: the local variable design is already in scope in its own
  // initialiser and hides the function, here and in the loop at the end of the test.
  const FlexDesign design = flex::design(shipped_catalogue(), run.inputs);
  for (const float t : {20.0f, 31.5f, 44.0f}) {
    // The 6 is the subgrade CBR of kDamageMix and must change with it; t takes the place of the
    // designed total as the thickness over that layer.
    const MixDamage damage = layer_damage(shipped_catalogue(), run.inputs, design, 6, t);
    for (int32_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(row_at(table, float(i), t).y, damage.entry[i].cdf) << t << " " << i;
    }
    EXPECT_EQ(row_at(table, 0, t).y, damage.cdf) << t;
  }

  // Entry 1 already has 3000 departures, and the expected totals below are worked with the mix as
  // kDamageMix gives it, changing only the CBR.
  const FlexChartFile unit = read_good(kDamageMix +
                                       "[chart]\nx = \"subgrade_cbr\"\nx_values = [4, 9]\n"
                                       "series = \"departures\"\nseries_values = [3000]\n"
                                       "y = \"cdf_thickness\"\n");
  const chart_file::ChartTable totals = flex_chart_table(shipped_catalogue(), unit);
  for (const float cbr : {4.0f, 9.0f}) {
    FlexRunInputs at = unit.design;
    at.inputs.subgrade_cbr = cbr;
    // The damage calculation takes the finished design as input, so the design has to be run again
    // for each CBR first.
    const FlexDesign d = flex::design(shipped_catalogue(), at.inputs);
    EXPECT_EQ(row_at(totals, 3000, cbr).y,
              cumulative_damage(shipped_catalogue(), at.inputs, d).subgrade.unit.thickness);
  }
}

TEST(FlexChart, DamageChartsThatCannotBeDrawn) {
  // The second and third cases expect the same message, since leaving y out means
  // "total_thickness". The last, an empty [chart] table, falls back on that same y and is refused
  // because a thickness chart takes one aircraft, not three.
  const struct {
    std::string chart;
    std::string problem;
  } cases[] = {
      {"y = \"cdf\"\n", "chart.y: \"cdf\" needs the thickness as x or series"},
      {"x = \"thickness\"\nx_values = [20]\n",
       "chart.x: the thickness is swept for a cumulative damage factor (y = \"cdf\"), found y = "
       "\"total_thickness\""},
      {"x = \"thickness\"\nx_values = [20]\nseries = \"aircraft\"\ny = \"total_thickness\"\n",
       "chart.x: the thickness is swept for a cumulative damage factor (y = \"cdf\"), found y = "
       "\"total_thickness\""},
      {"x_values = [6]\nseries = \"aircraft\"\ny = \"cdf_thickness\"\n",
       "chart.series: \"aircraft\" draws the damage of each mix entry: it needs y = \"cdf\", "
       "found y = \"cdf_thickness\""},
      {"x = \"aircraft\"\nseries = \"thickness\"\nseries_values = [20]\ny = \"cdf\"\n",
       "chart.x: cannot be \"aircraft\", a series of curves"},
      {"x = \"thickness\"\nx_values = [20]\nseries = \"aircraft\"\nseries_values = [1]\n"
       "y = \"cdf\"\n",
       "chart.series_values: not used with series = \"aircraft\" (one curve per mix entry "
       "and one for the mix)"},
      {"", "mix: a chart is drawn for one aircraft, found 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    const auto file = read_flex_chart_text(kDamageMix + "[chart]\n" + c.chart,
                                           flex_catalogue(shipped_catalogue()));
    EXPECT_FALSE(file.inputs);
    ASSERT_EQ(file.problems.size(), 1u);
    const std::string text = format_problem("", file.problems[0]);
    // Cuts the text after its first space, which removes the position in the file; only the key
    // and the message are compared here.
    EXPECT_EQ(text.substr(text.find(' ') + 1), c.problem);
  }
}

// The departures of a chart written with digit separators are those numbers: a range
// of 1_000 to 5_000 by 1_000 sweeps 1,000 to 5,000 departures, as the same numbers in
// a design file give.
TEST(FlexChart, DigitSeparatorsInTheSweptValues) {
  const FlexChartFile file = read_good(
      "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n[[mix]]\n"
      "aircraft = \"B-727-200\"\nload = 172_000\ndepartures = 3_000\n"
      "[chart]\nx = \"departures\"\nx_from = 1_000\nx_to = 5_000\nx_step = 1_000\n"
      "series = \"subgrade_cbr\"\nseries_values = [6, 1_2.5]\n");
  // Both ends of the range belong to the sweep, so 1000 to 5000 by 1000 gives five points.
  EXPECT_EQ(file.request.x_values, (std::vector<float>{1000, 2000, 3000, 4000, 5000}));
  EXPECT_EQ(file.request.series_values, (std::vector<float>{6, 12.5f}));
  EXPECT_EQ(file.design.inputs.traffic.mix[1].mix_design_load, 172000.0f);
}

// A swept subgrade CBR, along x or as the series, is drawn at frost codes -1 and 0
// and refused for every frost group, whose subgrade is designed on the support index
// of the group; a frost group chart that sweeps other inputs is drawn.
TEST(FlexChart, SweptSubgradeCbrAtEachFrostCode) {
  // The soil keys are put in front of this text because in TOML a key written after the [[mix]]
  // header would belong to that table.
  const std::string mix =
      "base_course = \"P-209\"\n[[mix]]\naircraft = \"B-727-200\"\n"
      "departures = 3000\n";
  // The first sweep leaves x and series at their defaults, which puts the CBR along x and
  // departures as the series; the second makes the CBR the series.
  const std::string sweeps[] = {
      "[chart]\nx_values = [4, 8]\nseries_values = [1200]\n",
      "[chart]\nx = \"load\"\nx_values = [150000]\nseries = \"subgrade_cbr\"\n"
      "series_values = [4, 8]\n",
  };
  const std::string other_sweep =
      "[chart]\nx = \"load\"\nx_values = [150000, 172000]\nseries_values = [1200]\n";
  // Codes 1 and 4 are the first and last that have a frost support index, so they stand for the
  // groups between them.
  const struct {
    const char* code;
    const char* subgrade;  // the other subgrade keys of the code
    bool refused;
  } cases[] = {
      {"-1", "subgrade_cbr = 6\n", false},
      {"0", "subgrade_cbr = 6\ndegree_days = 1000\ndry_density = 115\n", false},
      {"1", "", true},
      {"4", "", true},
  };
  for (const auto& c : cases) {
    const std::string soil = std::string("frost_code = ") + c.code + "\n" + c.subgrade;
    for (const std::string& sweep : sweeps) {
      SCOPED_TRACE(soil + sweep);
      const auto file =
          read_flex_chart_text(soil + mix + sweep, flex_catalogue(shipped_catalogue()));
      EXPECT_EQ(file.inputs.has_value(), !c.refused);
      if (!c.refused) continue;
      ASSERT_EQ(file.problems.size(), 1u);
      EXPECT_EQ(format_problem("", file.problems[0]),
                std::string(":1: frost_code: a swept subgrade_cbr needs frost code -1 or 0 (a "
                            "frost group is designed on its frost support index), found ") +
                    c.code);
    }
    if (!c.refused) continue;
    // Confirms that the refusal comes from sweeping the CBR and not from the frost group: the same
    // soil with load and departures swept is accepted.
    const auto other =
        read_flex_chart_text(soil + mix + other_sweep, flex_catalogue(shipped_catalogue()));
    EXPECT_TRUE(other.inputs) << soil;
  }
}

// A point whose subgrade thickness closes but whose subbase thickness does not is
// left out of its curve, and the CSV gives the reason. The aircraft of the session
// catalogue has ESWL factors that make some trial sequences oscillate: on subgrade
// CBR 12 under a CBR 15 subbase it closes at 3 and 5 departures, and at 40 closes
// above the subgrade only.
TEST(FlexChart, PointWhoseSubbaseDoesNotCloseIsLeftOutWithTheReason) {
  // A catalogue of its own, so the odd aircraft stays out of the one the other tests share.
  Catalogue odd;
  load_aircraft_file(
      odd, kSource + "/tests/sessions/flexpave/thickness_not_closing/catalogue/FCRAFT.ZBX");
  const auto read = read_flex_chart_text(
      "frost_code = -1\nsubgrade_cbr = 12\nbase_course = \"P-209\"\n[[subbase]]\ncbr = 15\n"
      "[[mix]]\naircraft = \"ODD-GEAR\"\ndepartures = 10\n"
      "[chart]\nx = \"departures\"\nx_values = [3, 5, 40]\nseries = \"load\"\n"
      "series_values = [100000]\n",
      flex_catalogue(odd));
  ASSERT_TRUE(read.inputs) << format_problem("chart", read.problems.front());
  const chart_file::ChartTable table = flex_chart_table(odd, *read.inputs);
  ASSERT_EQ(table.rows.size(), 3u);
  for (const chart_file::ChartRow& row : table.rows) {
    SCOPED_TRACE(row.x);
    FlexRunInputs point = read.inputs->design;
    point.inputs.traffic.mix[1].mix_departures = row.x;
    const FlexDesign result = design(odd, point.inputs);
    // The subgrade thickness closes at all three departures, so the point at 40 does have a total;
    // it is left out solely because the subbase calculation failed.
    EXPECT_TRUE(result.above_subgrade.closed);
    if (row.x == 40) {
      EXPECT_FALSE(result.above_subbase[1].closed);
      EXPECT_FALSE(row.y);
      EXPECT_EQ(row.reason, "thickness above subbase 1 did not close in 30 trials");
    } else {
      EXPECT_TRUE(result.above_subbase[1].closed);
      ASSERT_TRUE(row.y);
      EXPECT_EQ(*row.y, result.above_subgrade.thickness);
      EXPECT_EQ(row.reason, "");
    }
  }
  const XmlNode root = XmlReader::read(chart::line_chart_svg(line_chart_of(table, {"t"})));
  // Markers for 3 and 5 departures only.
  EXPECT_EQ(with_class(root, "marker").size(), 2u);
  const std::string csv = chart_file::chart_csv(table);
  // The load of 100000 is written as 1e+05 in this column, whereas 209500 appears in full. The
  // closing line break checks that the reason is the last field of the row.
  EXPECT_NE(csv.find("\r\nODD-GEAR,1e+05,40,-1,12,0,0,0,15,P-209,,thickness above subbase 1 did "
                     "not close in 30 trials\r\n"),
            std::string::npos)
      << csv;
}

}  // namespace
}  // namespace pave::flex
