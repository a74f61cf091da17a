#include "flexpave/program/design_chart.hpp"

#include <algorithm>
#include <array>

#include "common/console/record.hpp"
#include "common/files/csv_writer.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/program/design_run.hpp"

namespace pave::flex {

namespace {

using chart::AxisScale;
using chart_file::ChartInput;
using chart_file::ChartResult;
using namespace pave::design_file;

enum InputIndex { kSubgradeCbr, kDepartures, kLoad };
enum ResultIndex { kTotalThickness, kBaseThickness };

constexpr std::array<ChartInput, 3> kInputs = {{
    {"subgrade_cbr", "Subgrade CBR", "", AxisScale::logarithmic, above(0)},
    {"departures", "Annual departures", "", AxisScale::linear, above(0)},
    {"load", "Gross load", "lb", AxisScale::linear, above(0)},
}};

constexpr std::array<ChartResult, 2> kResults = {{
    {"total_thickness", "Total pavement thickness", "in",
     "total thickness above the subgrade, to the half inch"},
    {"base_thickness", "Base course thickness, critical area", "in",
     "base course of the critical area, after the minimum base"},
}};

// Sets the swept input `index` of a design file to `value`, as the file would give it.
void set_input(FlexDesignFile& file, std::size_t index, float value) {
  switch (index) {
    case kSubgradeCbr:
      file.subgrade_cbr = value;
      break;
    case kDepartures:
      file.mix.front().departures = value;
      break;
    case kLoad:
      file.mix.front().load = value;
      break;
    default:
      break;
  }
}

std::string number(float value) {
  return csv::number(value);
}

std::vector<chart_file::InputColumn> input_columns(const FlexDesignFile& file,
                                                   const Catalogue& catalogue) {
  const MixInput& entry = file.mix.front();
  std::vector<chart_file::InputColumn> columns = {
      {"aircraft", trimmed_right(catalogue.aircraft[entry.aircraft].aircraft_name)},
      {"load", number(entry.load)},
      {"departures", number(entry.departures)},
      {"frost_code", std::to_string(file.subgrade_frost_code)},
      {"subgrade_cbr", number(file.subgrade_cbr)},
      {"degree_days", number(file.degree_days)},
      {"dry_density", number(file.dry_density)},
  };
  for (std::size_t j = 0; j < file.subbases.size(); ++j) {
    const std::string name = "subbase_" + std::to_string(j + 1);
    columns.push_back({name + "_frost_code", std::to_string(file.subbases[j].frost_code)});
    columns.push_back({name + "_cbr", number(file.subbases[j].cbr)});
  }
  columns.push_back({"base_course", "P-" + std::to_string(file.base_item)});
  return columns;
}

bool frost_group(int32_t code) {
  return code >= 1 && code <= 4;
}

design_file::DesignFileResult<FlexChartFile> read_chart(Document& document,
                                                        const AircraftCatalogue& catalogue) {
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const Section root = document.root();
  const std::optional<chart_file::ChartRequest> request =
      chart_file::read_chart_table(root, kInputs, kResults, flex_chart_defaults());
  const std::string_view tables[] = {"chart"};
  FlexDesignFileResult design = read_flex_design(document, catalogue, tables);
  ProblemList problems = design.problems;
  if (design.inputs) {
    chart_file::check_chart_mix(root, design.inputs->light_aircraft_design,
                                design.inputs->mix.size(), problems);
    if (request && frost_group(design.inputs->subgrade_frost_code) &&
        (request->x == kSubgradeCbr || request->series == kSubgradeCbr)) {
      problems.push_back({root.line_of("frost_code"), "frost_code",
                          "a swept subgrade_cbr needs frost code -1 or 0 (a frost group is "
                          "designed on its frost support index), found " +
                              std::to_string(design.inputs->subgrade_frost_code)});
    }
  }
  if (!problems.empty() || !request || !design.inputs) {
    design_file::sort_by_line(problems);
    return {std::nullopt, problems};
  }
  return {FlexChartFile{*design.inputs, *request}, {}};
}

}  // namespace

std::span<const ChartInput> flex_chart_inputs() {
  return kInputs;
}

std::span<const ChartResult> flex_chart_results() {
  return kResults;
}

const chart_file::ChartDefaults& flex_chart_defaults() {
  static const chart_file::ChartDefaults defaults{
      "subgrade_cbr",   "3", "20", "0.5", "departures", {"1200", "3000", "6000", "15000", "25000"},
      "total_thickness"};
  return defaults;
}

design_file::DesignFileResult<FlexChartFile> read_flex_chart_file(
    const std::string& path, const AircraftCatalogue& catalogue) {
  Document document = Document::from_file(path);
  return read_chart(document, catalogue);
}

design_file::DesignFileResult<FlexChartFile> read_flex_chart_text(
    std::string_view text, const AircraftCatalogue& catalogue) {
  Document document(text);
  return read_chart(document, catalogue);
}

chart_file::ChartTable flex_chart_table(const Catalogue& catalogue, const FlexChartFile& file) {
  chart_file::ChartTable table{kInputs, kResults, file.request, {}};
  const chart_file::ChartRequest& request = file.request;
  for (const float series : request.series_values) {
    for (const float x : request.x_values) {
      FlexDesignFile point = file.design;
      set_input(point, request.series, series);
      set_input(point, request.x, x);
      chart_file::ChartRow row;
      row.x = x;
      row.series = series;
      row.inputs = input_columns(point, catalogue);
      // The inputs exactly as a design run of the same file holds them.
      const FlexRunInputs run = flex_run_inputs(catalogue, point);
      const FlexInputs& inputs = run.inputs;
      const FlexDesign result = design(catalogue, inputs, run.answers);
      if (run.frost_lookup_failed) {
        row.reason =
            "frost penetration lookup failed: degree days or dry density beyond the "
            "frost depth table";
      } else if (!result.above_subgrade.closed) {
        row.reason = "thickness above the subgrade did not close in 30 trials";
      } else {
        for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
          if (!result.above_subbase[j].closed) {
            row.reason =
                "thickness above subbase " + std::to_string(j) + " did not close in 30 trials";
            break;
          }
        }
      }
      if (row.reason.empty()) {
        row.y = request.y == kTotalThickness ? result.above_subgrade.thickness
                                             : result.areas.areas[0].layer_thickness[1];
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

std::vector<std::string> flex_chart_title(const chart_file::ChartTable& table,
                                          const FlexChartFile& file,
                                          const std::string& catalogue_path) {
  const chart_file::ChartResult& y = kResults[table.request.y];
  std::string first = std::string(y.title) + ", flexible pavement: " +
                      (table.rows.empty() ? "" : table.rows.front().inputs[0].second);
  if (table.request.x != kLoad && table.request.series != kLoad) {
    first += ", gross load " + chart::tick_label(file.design.mix.front().load, 0) + " lb";
  }
  std::vector<std::string> lines = {first, chart_file::fixed_inputs_text(table),
                                    "Catalogue " + catalogue_path};
  if (!file.design.project_title.empty())
    lines.insert(lines.begin() + 1, file.design.project_title);
  return lines;
}

}  // namespace pave::flex
