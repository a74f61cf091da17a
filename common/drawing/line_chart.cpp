// Layout and drawing of a line chart.
#include "common/drawing/line_chart.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/drawing/series_style.hpp"
#include "common/drawing/svg_document.hpp"
#include "common/drawing/title_block.hpp"

namespace pave::chart {

namespace {

// Sizes of the layout, in canvas units.
constexpr double padding = 16;    // around the whole canvas
constexpr double title_gap = 14;  // between the title block and the plot
constexpr double tick_font = 12;
constexpr double tick_length = 5;
constexpr double tick_label_gap = 4;
constexpr double axis_title_font = 13;
constexpr double axis_title_gap = 10;  // between the tick labels and the axis title
constexpr double legend_gap = 20;      // between the plot and the legend
constexpr double legend_font = 12;
constexpr double legend_padding = 10;
constexpr double legend_row = 20;
constexpr double legend_sample = 40;  // length of the line drawn in a legend entry
constexpr double marker_room = 7;     // how far a marker reaches from its point

const char* const grid_colour = "#e8e8e8";
const char* const major_grid_colour = "#bdbdbd";

double text_height(double font_size) {
  return (svg::text_ascent + svg::text_descent) * font_size;
}

std::string axis_title(const ChartAxis& axis) {
  return axis.unit.empty() ? axis.title : axis.title + " (" + axis.unit + ")";
}

void check_value(double v, AxisScale scale, const char* what) {
  if (!std::isfinite(v)) throw ChartError(std::string(what) + " value is not finite");
  if (scale == AxisScale::logarithmic && v <= 0) {
    std::ostringstream message;
    message << what << " value " << v << " cannot be placed on a logarithmic axis";
    throw ChartError(message.str());
  }
}

void check_axis(const ChartAxis& axis, const char* what) {
  if (!axis.range) return;
  const AxisRange& r = *axis.range;
  if (!std::isfinite(r.low) || !std::isfinite(r.high) || !(r.low < r.high)) {
    throw ChartError(std::string(what) + " range is empty or not finite");
  }
  if (axis.scale == AxisScale::logarithmic && r.low <= 0) {
    throw ChartError(std::string(what) + " range reaches 0 on a logarithmic axis");
  }
}

void extend(std::optional<AxisRange>& range, double v) {
  if (!range) {
    range = AxisRange{v, v};
  } else {
    range->low = std::min(range->low, v);
    range->high = std::max(range->high, v);
  }
}

// The data ranges of x (every point) and y (the points that have one), after every
// value has been checked.
struct DataRanges {
  std::optional<AxisRange> x;
  std::optional<AxisRange> y;
};

DataRanges checked_data(const LineChart& chart) {
  if (!(chart.plot_width > 0) || !(chart.plot_height > 0) || !std::isfinite(chart.plot_width) ||
      !std::isfinite(chart.plot_height)) {
    throw ChartError("the plot size must be greater than 0");
  }
  check_axis(chart.x, "x");
  check_axis(chart.y, "y");
  DataRanges data;
  for (const ChartSeries& s : chart.series) {
    for (const ChartPoint& p : s.points) {
      check_value(p.x, chart.x.scale, "x");
      extend(data.x, p.x);
      if (p.y) {
        check_value(*p.y, chart.y.scale, "y");
        extend(data.y, *p.y);
      }
    }
  }
  return data;
}

double widest(const std::vector<AxisTick>& ticks, double font_size) {
  double w = 0;
  for (const AxisTick& t : ticks) w = std::max(w, svg::text_width(t.label, font_size));
  return w;
}

// Where everything goes.
struct Layout {
  double left = 0, top = 0, width = 0, height = 0;  // the plot area
  double canvas_width = 0, canvas_height = 0;
  double legend_x = 0, legend_width = 0, legend_height = 0;
  AxisTicks x_ticks, y_ticks;
  svg::TitleBlock title;
  double title_shift = 0;  // the title moved down with the plot
};

Layout laid_out(const LineChart& chart, const DataRanges& data) {
  Layout l;
  l.width = chart.plot_width;
  l.height = chart.plot_height;
  l.y_ticks = axis_ticks(chart.y.scale, data.y, chart.y.range, {l.height, tick_font, false});
  l.x_ticks = axis_ticks(chart.x.scale, data.x, chart.x.range, {l.width, tick_font, true});

  // Left: the rotated y title, the y tick labels, the ticks. The x tick labels reach
  // half their width beyond the ends of the axis.
  const double first_x_label =
      l.x_ticks.ticks.empty() ? 0 : svg::text_width(l.x_ticks.ticks.front().label, tick_font);
  const double last_x_label =
      l.x_ticks.ticks.empty() ? 0 : svg::text_width(l.x_ticks.ticks.back().label, tick_font);
  l.left = padding + text_height(axis_title_font) + axis_title_gap +
           widest(l.y_ticks.ticks, tick_font) + tick_label_gap + tick_length;
  l.left = std::max(l.left, padding + first_x_label / 2);

  // Right: the legend, boxed, beside the plot.
  double label_width = 0;
  for (const ChartSeries& s : chart.series) {
    label_width = std::max(label_width, svg::text_width(s.label, legend_font));
  }
  const double entry_width = legend_sample + 8 + label_width;
  const double legend_title_width =
      svg::text_width(chart.legend_title, legend_font, svg::Weight::bold);
  l.legend_width = 2 * legend_padding + std::max(entry_width, legend_title_width);
  l.legend_height = 2 * legend_padding + legend_row * double(chart.series.size()) +
                    (chart.legend_title.empty() ? 0 : legend_row);
  double right = padding + last_x_label / 2;
  if (!chart.series.empty() || !chart.legend_title.empty()) {
    right = std::max(right, legend_gap + l.legend_width + padding);
  }

  // The x title is centred under the plot: wider than the room for it, it widens the
  // margins on both sides.
  const double x_title_width = svg::text_width(axis_title(chart.x), axis_title_font);
  const double x_title_overhang = x_title_width / 2 + padding - l.width / 2;
  l.left = std::max(l.left, x_title_overhang);
  right = std::max(right, x_title_overhang);
  l.canvas_width = l.left + l.width + right;

  // The title lines, wrapped to the canvas; a word wider than it widens the canvas.
  l.title = svg::title_block(chart.title_lines, l.canvas_width - 2 * padding, padding);
  if (l.title.width + 2 * padding > l.canvas_width) {
    right += l.title.width + 2 * padding - l.canvas_width;
    l.canvas_width = l.title.width + 2 * padding;
  }
  l.top = padding + l.title.height + (chart.title_lines.empty() ? 0 : title_gap);
  l.legend_x = l.left + l.width + legend_gap;
  // The legend stays centred in the room right of the plot when the canvas widened.
  l.legend_x += (right - (legend_gap + l.legend_width + padding)) / 2;

  double bottom = tick_length + tick_label_gap + text_height(tick_font) + axis_title_gap +
                  text_height(axis_title_font) + padding;
  // The rotated y title is centred beside the plot: longer than the plot, it widens
  // the margins above and below.
  const double y_title_overhang =
      svg::text_width(axis_title(chart.y), axis_title_font) / 2 + padding - l.height / 2;
  if (y_title_overhang > l.top) {
    l.title_shift = y_title_overhang - l.top;
    l.top = y_title_overhang;
  }
  bottom = std::max(bottom, y_title_overhang);
  l.canvas_height = std::max(l.top + l.height + bottom, l.top + l.legend_height + padding);
  return l;
}

// ---- Drawing ------------------------------------------------------------------------

struct Placement {
  const LineChart& chart;
  const Layout& layout;

  double x(double v) const {
    return layout.left + axis_fraction(chart.x.scale, layout.x_ticks.range, v) * layout.width;
  }
  double y(double v) const {
    return layout.top + layout.height -
           axis_fraction(chart.y.scale, layout.y_ticks.range, v) * layout.height;
  }
};

void grid(svg::Writer& w, const Placement& at) {
  const Layout& l = at.layout;
  const svg::Tag g = svg::group(w, "grid");
  for (const AxisTick& t : l.x_ticks.ticks) {
    const double x = at.x(t.value);
    svg::line(w, {x, l.top}, {x, l.top + l.height},
              {t.major ? major_grid_colour : grid_colour, 0.8, ""});
  }
  for (const AxisTick& t : l.y_ticks.ticks) {
    const double y = at.y(t.value);
    svg::line(w, {l.left, y}, {l.left + l.width, y},
              {t.major ? major_grid_colour : grid_colour, 0.8, ""});
  }
}

void axes(svg::Writer& w, const Placement& at) {
  const Layout& l = at.layout;
  const svg::Stroke ink{"black", 1, ""};
  const svg::Tag g = svg::group(w, "axes");
  svg::rect(w, l.left, l.top, l.width, l.height, "none")
      .set("stroke", "black")
      .set("stroke-width", 1)
      .set("class", "frame");
  {
    const svg::Tag x_axis = svg::group(w, "x-axis");
    const double bottom = l.top + l.height;
    for (const AxisTick& t : l.x_ticks.ticks) {
      if (t.label.empty()) continue;
      const double x = at.x(t.value);
      svg::line(w, {x, bottom}, {x, bottom + tick_length}, ink).set("class", "tick");
      svg::text(w, {x, bottom + tick_length + tick_label_gap + svg::text_ascent * tick_font},
                t.label, tick_font, svg::Anchor::middle)
          .set("class", "tick-label");
    }
    const double x_title_baseline = bottom + tick_length + tick_label_gap + text_height(tick_font) +
                                    axis_title_gap + svg::text_ascent * axis_title_font;
    svg::text(w, {l.left + l.width / 2, x_title_baseline}, axis_title(at.chart.x), axis_title_font,
              svg::Anchor::middle)
        .set("class", "axis-title");
  }
  const svg::Tag y_axis = svg::group(w, "y-axis");
  for (const AxisTick& t : l.y_ticks.ticks) {
    if (t.label.empty()) continue;
    const double y = at.y(t.value);
    svg::line(w, {l.left - tick_length, y}, {l.left, y}, ink).set("class", "tick");
    // Centred on the tick: the baseline a third of the font size below it.
    svg::text(w, {l.left - tick_length - tick_label_gap, y + 0.35 * tick_font}, t.label, tick_font,
              svg::Anchor::end)
        .set("class", "tick-label");
  }
  // The y title reads upwards; its baseline is the right edge of its rotated box.
  const double y_title_x = padding + svg::text_ascent * axis_title_font;
  const double y_title_y = l.top + l.height / 2;
  svg::text(w, {y_title_x, y_title_y}, axis_title(at.chart.y), axis_title_font, svg::Anchor::middle)
      .set("class", "axis-title")
      .set("transform",
           "rotate(-90 " + svg::number(y_title_x) + " " + svg::number(y_title_y) + ")");
}

// One series: a polyline for each run of two or more points with a y, and a marker
// at each such point.
void series(svg::Writer& w, const Placement& at, const ChartSeries& s, const SeriesStyle& style) {
  svg::Tag g = svg::group(w, "series");
  g.set("clip-path", "url(#plot-area)");
  const svg::Stroke stroke{style.colour, curve_width, style.dash};
  std::vector<std::vector<svg::Point>> runs(1);
  for (const ChartPoint& p : s.points) {
    if (p.y) {
      runs.back().push_back({at.x(p.x), at.y(*p.y)});
    } else if (!runs.back().empty()) {
      runs.emplace_back();
    }
  }
  for (const auto& run : runs) {
    if (run.size() >= 2) svg::polyline(w, run, stroke).set("class", "curve");
  }
  for (const auto& run : runs) {
    for (const svg::Point& p : run) marker(w, p, style, "marker");
  }
}

void legend(svg::Writer& w, const LineChart& chart, const Layout& l) {
  const svg::Tag g = svg::group(w, "legend");
  svg::rect(w, l.legend_x, l.top, l.legend_width, l.legend_height, "white")
      .set("stroke", "#888888")
      .set("stroke-width", 0.8);
  double row_top = l.top + legend_padding;
  const double text_x = l.legend_x + legend_padding;
  if (!chart.legend_title.empty()) {
    svg::text(w, {text_x, row_top + legend_row / 2 + 0.35 * legend_font}, chart.legend_title,
              legend_font, svg::Anchor::start, svg::Weight::bold)
        .set("class", "legend-title");
    row_top += legend_row;
  }
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const SeriesStyle& style = series_style(i);
    const double middle = row_top + legend_row / 2;
    const svg::Tag entry = svg::group(w, "legend-entry");
    svg::line(w, {text_x, middle}, {text_x + legend_sample, middle},
              {style.colour, curve_width, style.dash});
    marker(w, {text_x + legend_sample / 2, middle}, style, "legend-marker");
    svg::text(w, {text_x + legend_sample + 8, middle + 0.35 * legend_font}, chart.series[i].label,
              legend_font)
        .set("class", "legend-label");
    row_top += legend_row;
  }
}

}  // namespace

std::string line_chart_svg(const LineChart& chart) {
  const DataRanges data = checked_data(chart);
  const Layout l = laid_out(chart, data);
  const Placement at{chart, l};

  svg::Writer w(l.canvas_width, l.canvas_height);
  {
    const svg::Tag defs(w, "defs");
    svg::Tag clip(w, "clipPath");
    clip.set("id", "plot-area");
    svg::rect(w, l.left - marker_room, l.top - marker_room, l.width + 2 * marker_room,
              l.height + 2 * marker_room, "black");
  }
  svg::title_group(w, l.title, l.canvas_width / 2, l.title_shift);
  grid(w, at);
  axes(w, at);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    series(w, at, chart.series[i], series_style(i));
  }
  if (!chart.series.empty() || !chart.legend_title.empty()) legend(w, chart, l);
  return w.finish();
}

}  // namespace pave::chart
