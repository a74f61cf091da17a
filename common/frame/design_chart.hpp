// A design chart computed point by point: the rows of its table (every input of
// the point's design, its result or the reason it has none), drawn as a line chart
// and written as CSV.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/drawing/line_chart.hpp"
#include "common/frame/chart_file.hpp"

namespace pave::chart_file {

// A design input of a point as the CSV writes it: its design-file key and value.
using InputColumn = std::pair<std::string, std::string>;

struct ChartRow {
  float x = 0.0f;
  float series = 0.0f;
  std::vector<InputColumn> inputs;  // every input of the design, in a fixed order
  std::optional<float> y;           // nothing: the design gave no result
  std::string reason;               // why there is no result
};

// The rows of a chart, series by series, each series in the order of its x values.
struct ChartTable {
  std::span<const ChartInput> inputs;
  std::span<const ChartResult> results;
  ChartRequest request;
  std::vector<ChartRow> rows;
  // The legend's label of each series value when they are not numbers (the aircraft
  // of each mix entry); empty: the values written as numbers.
  std::vector<std::string> series_labels;
};

// The chart of the table: one series per series value (labelled as the legend
// writes it, "1,200", or by its series label), a point per row, the x axis on the scale of the
// swept input, the title lines given.
chart::LineChart line_chart_of(const ChartTable& table, std::vector<std::string> title_lines);

// The CSV text: a header of the input keys, the result key and "missing_reason",
// then one row per point.
std::string chart_csv(const ChartTable& table);

// The fixed inputs of the chart (those of its first row, other than the swept
// inputs, the aircraft and its load, the traffic of a mix, and the mix entry a point
// draws) as "key value" texts for a
// title, whole numbers with thousands separated ("departures 6,000"); inputs of 0 are left out,
// except frost codes.
std::string fixed_inputs_text(const ChartTable& table);

}  // namespace pave::chart_file
