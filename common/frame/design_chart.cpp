/*
 * Presents a finished ChartTable in three forms: curves for the drawing, CSV text, and a line
 * naming the inputs that stay fixed. All three only read the table, and rely on its rows having
 * the same input columns in the same order. A row without y is kept in both the curves and the
 * CSV, so a missing result remains visible.
 */
#include "common/frame/design_chart.hpp"

#include <cstdint>
#include <cstdlib>

#include "common/files/csv_writer.hpp"

namespace pave::chart_file {

namespace {

// "1,200" for a whole number, else the shortest text of the float ("6.5").
std::string series_label(float value) {
  if (value == static_cast<float>(static_cast<int64_t>(value))) return chart::tick_label(value, 0);
  return csv::number(value);
}

chart::ChartAxis axis_of(std::string_view title, std::string_view unit) {
  chart::ChartAxis axis;
  axis.title = std::string(title);
  axis.unit = std::string(unit);
  return axis;
}

}  // namespace

chart::LineChart line_chart_of(const ChartTable& table, std::vector<std::string> title_lines) {
  const ChartInput& x = table.inputs[table.request.x];
  const ChartInput& series = table.inputs[table.request.series];
  const ChartResult& y = table.results[table.request.y];
  chart::LineChart chart;
  chart.title_lines = std::move(title_lines);
  chart.x = axis_of(x.title, x.unit);
  chart.x.scale = x.scale;
  chart.y = axis_of(y.title, y.unit);
  chart.y.scale = y.scale;
  chart.legend_title = std::string(series.title);
  if (!series.unit.empty()) chart.legend_title += " (" + std::string(series.unit) + ")";
  for (std::size_t s = 0; s < table.request.series_values.size(); ++s) {
    const float value = table.request.series_values[s];
    chart::ChartSeries curve;
    // Labels are matched to series values by position; a series without one is labelled by its
    // number.
    curve.label = s < table.series_labels.size() ? table.series_labels[s] : series_label(value);
    for (const ChartRow& row : table.rows) {
      // Exact float comparison works because sweep_chart copies the series value into the row
      // unchanged.
      if (row.series != value) continue;
      chart::ChartPoint point;
      point.x = row.x;
      // A row without a result still adds its point, with x set and y left at its default.
      if (row.y) point.y = *row.y;
      curve.points.push_back(point);
    }
    chart.series.push_back(std::move(curve));
  }
  return chart;
}

std::string chart_csv(const ChartTable& table) {
  std::string text;
  std::vector<std::string> header;
  // Column names come from the first row alone. With no rows the header is just the result's key
  // and missing_reason.
  if (!table.rows.empty()) {
    for (const InputColumn& column : table.rows.front().inputs) header.push_back(column.first);
  }
  header.push_back(std::string(table.results[table.request.y].key));
  header.push_back("missing_reason");
  text += csv::row(header);
  for (const ChartRow& row : table.rows) {
    std::vector<std::string> fields;
    for (const InputColumn& column : row.inputs) fields.push_back(column.second);
    // A missing result is an empty field, not 0, and the reason follows in the next column.
    fields.push_back(row.y ? csv::number(*row.y) : "");
    fields.push_back(row.reason);
    text += csv::row(fields);
  }
  return text;
}

std::string fixed_inputs_text(const ChartTable& table) {
  if (table.rows.empty()) return "";
  // Swept inputs are left out by comparing their keys with the column names, so the two must be
  // spelled alike.
  const std::string_view x = table.inputs[table.request.x].key;
  const std::string_view series = table.inputs[table.request.series].key;
  const std::vector<InputColumn>& inputs = table.rows.front().inputs;
  // The traffic of a mix is named in no title line, the first entry's departures neither.
  bool mix = false;
  // Any column such as "mix_2_load" marks a mix, because further entries carry that prefix and the
  // first does not.
  for (const InputColumn& column : inputs) mix = mix || column.first.starts_with("mix_");
  std::string text;
  for (const InputColumn& column : inputs) {
    if (column.first == x || column.first == series || column.first == "aircraft" ||
        column.first == "load" || column.first == "curve" || column.first.starts_with("mix_") ||
        (mix && column.first == "departures")) {
      continue;
    }
    // Inputs of 0 (a base left out, frost data not given) say nothing, except a frost code.
    if (column.second == "0" && column.first.find("frost_code") == std::string::npos) continue;
    // The text counts as a number only if strtod consumes all of it, so "12000" becomes "12,000"
    // while "6.5" and words stay as written.
    char* end = nullptr;
    const double number = std::strtod(column.second.c_str(), &end);
    const bool whole = end != column.second.c_str() && *end == '\0' &&
                       number == static_cast<double>(static_cast<int64_t>(number));
    // Testing the text rather than the column index keeps skipped columns from leaving a stray
    // comma.
    if (!text.empty()) text += ", ";
    text += column.first + " " + (whole ? chart::tick_label(number, 0) : column.second);
  }
  return text;
}

}  // namespace pave::chart_file
