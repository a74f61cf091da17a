// A design chart as SVG: curves of a result against a swept input, one curve per
// value of a second input, with markers at the computed points, axes with ticks and
// a light grid, a legend beside the plot and title lines above it.
//
// The canvas grows around the plot to hold every label, so no text is clipped. Each
// series keeps its colour, marker shape and dash pattern from a fixed table, so the
// curves stay apart in black and white as well.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/drawing/axis_ticks.hpp"

namespace pave::chart {

struct ChartAxis {
  std::string title;  // "Subgrade CBR"
  std::string unit;   // "in"; written after the title in parentheses, when not empty
  AxisScale scale = AxisScale::linear;
  std::optional<AxisRange> range;  // nothing: from the data, widened to nice ticks
};

// A computed point. A point without y (a design that did not close, a failed lookup)
// is not drawn, and its curve is broken there rather than joined across it.
struct ChartPoint {
  double x = 0;
  std::optional<double> y;
};

struct ChartSeries {
  std::string label;               // "25,000"
  std::vector<ChartPoint> points;  // joined in the order given
};

struct LineChart {
  std::vector<std::string> title_lines;  // the first one larger, the rest below it
  ChartAxis x;
  ChartAxis y;
  std::string legend_title;  // "Annual departures"; none when empty
  std::vector<ChartSeries> series;
  double plot_width = 600;   // canvas units
  double plot_height = 400;  // canvas units
};

// Thrown for a chart that cannot be drawn: a value that is not finite, a value of 0
// or less on a logarithmic axis, a given range that is empty or (logarithmic)
// reaches 0, a plot size of 0 or less.
class ChartError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The text of the SVG file.
std::string line_chart_svg(const LineChart& chart);

}  // namespace pave::chart
