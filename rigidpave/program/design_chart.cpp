#include "rigidpave/program/design_chart.hpp"

#include <algorithm>
#include <array>

#include "common/console/record.hpp"
#include "common/files/csv_writer.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/program/design_run.hpp"

namespace pave::rigid {

namespace {

using chart::AxisScale;
using chart_file::ChartInput;
using chart_file::ChartResult;
using namespace pave::design_file;

enum InputIndex { kFlexuralStrength, kSubgradeK, kDepartures, kLoad };
enum ResultIndex { kSlabThickness, kCriticalThickness };

constexpr std::array<ChartInput, 4> kInputs = {{
    {"flexural_strength", "Flexural strength", "psi", AxisScale::linear, above(0)},
    {"subgrade_k", "Modulus of subgrade reaction k", "pci", AxisScale::linear, above_up_to(0, 500)},
    {"departures", "Annual departures", "", AxisScale::linear, above(0)},
    {"load", "Gross load", "lb", AxisScale::linear, above(0)},
}};

constexpr std::array<ChartResult, 2> kResults = {{
    {"slab_thickness", "Slab thickness", "in",
     "slab thickness of the design, before rounding to the half inch"},
    {"critical_thickness", "Slab thickness, critical area", "in",
     "slab thickness of the critical area, rounded to the half inch"},
}};

void set_input(RigidDesignFile& file, std::size_t index, float value) {
  switch (index) {
    case kFlexuralStrength:
      file.new_concrete_strength = value;
      break;
    case kSubgradeK:
      file.subgrade_k = value;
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

std::vector<chart_file::InputColumn> input_columns(const RigidDesignFile& file,
                                                   const Catalogue& catalogue) {
  const MixInput& entry = file.mix.front();
  std::vector<chart_file::InputColumn> columns = {
      {"aircraft", trimmed_right(catalogue.aircraft[entry.aircraft].aircraft_name)},
      {"load", number(entry.load)},
      {"departures", number(entry.departures)},
      {"gear_orientation", file.design_option == 2 ? "angled" : "parallel"},
      {"frost_code", std::to_string(file.frost_code)},
      {"degree_days", number(file.degree_days)},
      {"dry_density", number(file.dry_density)},
      {"subgrade_k", number(file.subgrade_k)},
      {"nonfrost_base_thickness", number(file.nonfrost_base_thickness)},
      {"granular_base_thickness", number(file.granular_base_thickness)},
      {"stabilized_base_thickness", number(file.stabilized_base_thickness)},
      {"flexural_strength", number(file.new_concrete_strength)},
      {"elastic_modulus", number(file.elastic_modulus)},
      {"poissons_ratio", number(file.poissons_ratio)},
  };
  return columns;
}

design_file::DesignFileResult<RigidChartFile> read_chart(Document& document,
                                                         const AircraftCatalogue& catalogue) {
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const Section root = document.root();
  const std::optional<chart_file::ChartRequest> request =
      chart_file::read_chart_table(root, kInputs, kResults, rigid_chart_defaults());
  const std::string_view tables[] = {"chart"};
  RigidDesignFileResult design = read_rigid_design(document, catalogue, tables);
  ProblemList problems = design.problems;
  if (design.inputs) {
    chart_file::check_chart_mix(root, design.inputs->light_aircraft_design,
                                design.inputs->mix.size(), problems);
    if (design.inputs->overlay) {
      problems.push_back({root.line_of("overlay"), "overlay",
                          "not used in a chart file: a chart is drawn for a new pavement"});
    }
    if (request && design.inputs->frost_code != 0 &&
        (request->x == kSubgradeK || request->series == kSubgradeK)) {
      problems.push_back({root.line_of("frost_code"), "frost_code",
                          "a swept subgrade_k needs frost code 0 (a frost group is designed on "
                          "its frost index of reaction), found " +
                              std::to_string(design.inputs->frost_code)});
    }
  }
  if (!problems.empty() || !request || !design.inputs) {
    design_file::sort_by_line(problems);
    return {std::nullopt, problems};
  }
  return {RigidChartFile{*design.inputs, *request}, {}};
}

}  // namespace

std::span<const ChartInput> rigid_chart_inputs() {
  return kInputs;
}

std::span<const ChartResult> rigid_chart_results() {
  return kResults;
}

const chart_file::ChartDefaults& rigid_chart_defaults() {
  static const chart_file::ChartDefaults defaults{
      "flexural_strength", "500", "750", "10", "subgrade_k", {"50", "100", "200", "300", "500"},
      "slab_thickness"};
  return defaults;
}

design_file::DesignFileResult<RigidChartFile> read_rigid_chart_file(
    const std::string& path, const AircraftCatalogue& catalogue) {
  Document document = Document::from_file(path);
  return read_chart(document, catalogue);
}

design_file::DesignFileResult<RigidChartFile> read_rigid_chart_text(
    std::string_view text, const AircraftCatalogue& catalogue) {
  Document document(text);
  return read_chart(document, catalogue);
}

chart_file::ChartTable rigid_chart_table(const Catalogue& catalogue, const RigidChartFile& file) {
  chart_file::ChartTable table{kInputs, kResults, file.request, {}};
  const chart_file::ChartRequest& request = file.request;
  for (const float series : request.series_values) {
    for (const float x : request.x_values) {
      RigidDesignFile point = file.design;
      set_input(point, request.series, series);
      set_input(point, request.x, x);
      chart_file::ChartRow row;
      row.x = x;
      row.series = series;
      row.inputs = input_columns(point, catalogue);
      // The inputs exactly as a design run of the same file holds them.
      const RigidRunInputs run = rigid_run_inputs(point);
      const RigidDesign result = design(catalogue, run.inputs);
      if (run.frost_lookup_failed) {
        row.reason =
            "frost penetration lookup failed: degree days or dry density beyond the "
            "frost depth table";
      } else if (!result.slab.closed) {
        row.reason = "slab thickness did not close in 30 iterations";
      } else if (request.y == kSlabThickness) {
        row.y = result.slab.thickness;
      } else if (result.new_pavement) {
        row.y = (*result.new_pavement)[0].rounded_thickness;
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

std::vector<std::string> rigid_chart_title(const chart_file::ChartTable& table,
                                           const RigidChartFile& file,
                                           const std::string& catalogue_path) {
  const chart_file::ChartResult& y = kResults[table.request.y];
  std::string first = std::string(y.title) + ", rigid pavement: " +
                      (table.rows.empty() ? "" : table.rows.front().inputs[0].second);
  if (table.request.x != kLoad && table.request.series != kLoad) {
    first += ", gross load " + chart::tick_label(file.design.mix.front().load, 0) + " lb";
  }
  std::vector<std::string> lines = {first, chart_file::fixed_inputs_text(table),
                                    "Catalogue " + catalogue_path};
  if (!file.design.project_title.empty()) {
    lines.insert(lines.begin() + 1, file.design.project_title);
  }
  return lines;
}

}  // namespace pave::rigid
