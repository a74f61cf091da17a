/*
 * Describes which inputs and results of a flexible design can be charted, reads a chart file and
 * computes the table of the sweep. The shared chart_file routines drive the work and call back
 * here to read the design, check the request and compute a row. The tables of inputs, value
 * accessors and results are tied together by position through the two enums.
 */
#include "flexpave/program/design_chart.hpp"

#include <algorithm>
#include <array>

#include "common/console/record.hpp"
#include "common/files/csv_writer.hpp"
#include "flexpave/core/cumulative_damage.hpp"
#include "flexpave/core/flex_design.hpp"

namespace pave::flex {

namespace {

using chart::AxisScale;
using chart_file::ChartInput;
using chart_file::ChartResult;
using namespace pave::design_file;

// The values are positions: InputIndex into kInputs and kValues, ResultIndex into kResults. A new
// or moved entry must be changed in the enum and its tables together, or a request would sweep or
// return a different quantity.
enum InputIndex { kSubgradeCbr, kDepartures, kLoad, kThickness, kAircraft };
enum ResultIndex { kTotalThickness, kBaseThickness, kCdf, kCdfThickness };

constexpr std::array<ChartInput, 5> kInputs = {{
    {"subgrade_cbr", "Subgrade CBR", "", AxisScale::logarithmic, kCbrRange},
    chart_file::kDeparturesInput,
    chart_file::kLoadInput,
    {"thickness", "Total thickness above the subgrade", "in", AxisScale::linear, at_least(0), false,
     true},
    chart_file::kMixEntriesInput,
}};

// Where each swept input goes in the inputs of a design file.
constexpr std::array<chart_file::SweptValue<FlexRunInputs>, 5> kValues = {{
    [](FlexRunInputs& run) -> float& { return run.inputs.subgrade_cbr; },
    chart_file::departures_of<FlexRunInputs>,
    chart_file::load_of<FlexRunInputs>,
    [](FlexRunInputs& run) -> float& { return run.chart_thickness; },
    [](FlexRunInputs& run) -> float& { return run.chart_entry; },
}};

constexpr std::array<ChartResult, 4> kResults = {{
    {"total_thickness", "Total pavement thickness", "in",
     "total thickness above the subgrade, to the half inch"},
    {"base_thickness", "Base course thickness, critical area", "in",
     "base course of the critical area, after the minimum base"},
    {"cdf", "Cumulative damage factor", "",
     "CDF of the mix on the subgrade at the thickness (x or series)", true, true,
     AxisScale::logarithmic},
    {"cdf_thickness", "Total thickness at CDF 1", "in",
     "total above the subgrade at which the mix's CDF on the subgrade is 1", true},
}};

// The default request repeats the names subgrade_cbr and total_thickness from kInputs and
// kResults, so a renaming there has to be made here too.
const chart_file::ChartSweep<FlexRunInputs>& sweep() {
  static const chart_file::ChartSweep<FlexRunInputs> sweep{
      kInputs,
      kValues,
      kResults,
      {"subgrade_cbr",
       "3",
       "20",
       "0.5",
       "departures",
       {"1200", "3000", "6000", "15000", "25000"},
       "total_thickness"},
      kLoad};
  return sweep;
}

std::string number(float value) {
  return csv::number(value);
}

// Lists the inputs of a row as name and text pairs, starting with the traffic mix. The number of
// columns depends on the design: two subbases add four, from subbase_1_frost_code to
// subbase_2_cbr.
std::vector<chart_file::InputColumn> input_columns(const FlexInputs& inputs,
                                                   const Catalogue& catalogue) {
  std::vector<chart_file::InputColumn> columns = chart_file::mix_columns(catalogue, inputs.traffic);
  columns.insert(columns.end(), {
                                    {"frost_code", std::to_string(inputs.subgrade_frost_code)},
                                    {"subgrade_cbr", number(inputs.subgrade_cbr)},
                                    {"degree_days", number(inputs.degree_days)},
                                    {"dry_density", number(inputs.dry_density)},
                                });
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    const std::string name = "subbase_" + std::to_string(j);
    columns.push_back({name + "_frost_code", std::to_string(inputs.subbase[j].frost_code)});
    columns.push_back({name + "_cbr", number(inputs.subbase[j].cbr)});
  }
  columns.push_back({"base_course", "P-" + std::to_string(inputs.base_item)});
  return columns;
}

// Codes 1 to 4 are designed on a frost support index; -1 and 0 are designed on the CBR.
bool frost_group(int32_t code) {
  return code >= 1 && code <= 4;
}

// A swept subgrade CBR needs a subgrade that is designed on its CBR.
void check_chart(const Section& root, const FlexRunInputs& design,
                 const std::optional<chart_file::ChartRequest>& request, ProblemList& problems) {
  // The request may be absent, so it is tested before it is read. Frost code 2 with subgrade_cbr
  // on the x axis or as the series is reported at the line of frost_code, while the same design
  // swept over departures passes.
  if (request && frost_group(design.inputs.subgrade_frost_code) &&
      (request->x == kSubgradeCbr || request->series == kSubgradeCbr)) {
    problems.push_back({root.line_of("frost_code"), "frost_code",
                        "a swept subgrade_cbr needs frost code -1 or 0 (a frost group is "
                        "designed on its frost support index), found " +
                            std::to_string(design.inputs.subgrade_frost_code)});
  }
}

// Shared by the path and text readers below, so both apply the same rules to a chart.
FlexChartFileResult read_chart(Document& document, const AircraftCatalogue& catalogue) {
  return chart_file::read_chart_file(
      document, sweep(), catalogue,
      [&](Document& d, std::span<const std::string_view> tables) {
        return read_flex_design(d, catalogue, tables);
      },
      check_chart);
}

}  // namespace

FlexChartFileResult read_flex_chart_file(const std::string& path,
                                         const AircraftCatalogue& catalogue) {
  return read_design_file(path, [&](Document& d) { return read_chart(d, catalogue); });
}

FlexChartFileResult read_flex_chart_text(std::string_view text,
                                         const AircraftCatalogue& catalogue) {
  return read_design_text(text, [&](Document& d) { return read_chart(d, catalogue); });
}

// Designs the pavement anew for each run the sweep hands over and picks the requested result from
// it. A run that fails gives a row with a reason in place of a value.
chart_file::ChartTable flex_chart_table(const Catalogue& catalogue, const FlexChartFile& file) {
  const AircraftCatalogue names = flex_catalogue(catalogue);
  return chart_file::sweep_chart(sweep(), file, catalogue, [&](FlexRunInputs& run) {
    chart_file::ChartRow row;
    // Taken before the inputs are completed, so the row shows the values as given and swept.
    row.inputs = input_columns(run.inputs, catalogue);
    // The inputs exactly as a design run of the same file holds them.
    complete_flex_run_inputs(names, run);
    const FlexInputs& inputs = run.inputs;
    const FlexDesign result = design(catalogue, inputs, run.answers);
    // The order sets which reason is reported: a failed frost lookup first, then the subgrade,
    // then the lowest subbase that did not close.
    if (run.frost_lookup_failed) {
      row.reason = chart_file::kFrostLookupFailedReason;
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
    // The results below are read only from a design whose thicknesses all closed.
    if (!row.reason.empty()) return row;
    switch (file.request.y) {
      case kTotalThickness:
        row.y = result.above_subgrade.thickness;
        break;
      case kBaseThickness:
        // Areas count from 0, with the critical area first, while layers count from 1, with the
        // base first.
        row.y = result.areas.areas[0].layer_thickness[1];
        break;
      case kCdf: {
        // The thickness and mix entry matter to this result alone, so their columns are added
        // here. The damage is taken at the chart's thickness, not at the one the design arrived
        // at.
        const std::vector<chart_file::InputColumn> more =
            chart_file::damage_columns(run.chart_thickness, run.chart_entry);
        row.inputs.insert(row.inputs.end(), more.begin(), more.end());
        chart_file::damage_result(
            layer_damage(catalogue, inputs, result, subgrade_strength(inputs), run.chart_thickness),
            run.chart_entry, row);
        break;
      }
      // Stands for kCdfThickness, the one result not named above.
      default:
        chart_file::unit_damage_result(cumulative_damage(catalogue, inputs, result).subgrade.unit,
                                       row);
    }
    return row;
  });
}

std::vector<std::string> flex_chart_title(const chart_file::ChartTable& table,
                                          const FlexChartFile& file,
                                          const std::string& catalogue_path) {
  return chart_file::chart_title(sweep(), table, "flexible", file, catalogue_path);
}

}  // namespace pave::flex
