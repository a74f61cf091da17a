/*
 * Describes the inputs that a rigid pavement chart can sweep and the results it can plot, and
 * computes one row per point with the design core. The tables of inputs, accessors and results are
 * bundled into one sweep description, which the reader, the computation and the title share. A
 * chart file is read and checked against it first; each point is then completed, designed and
 * reduced to the single result the chart asks for, or to a reason why it has none.
 */
#include "rigidpave/program/design_chart.hpp"

#include <algorithm>
#include <array>

#include "common/console/record.hpp"
#include "common/files/csv_writer.hpp"
#include "rigidpave/core/cumulative_damage.hpp"
#include "rigidpave/core/rigid_design.hpp"

namespace pave::rigid {

namespace {

using chart::AxisScale;
using chart_file::ChartInput;
using chart_file::ChartResult;
using namespace pave::design_file;

// These values are positions in kInputs and kValues, so all three must keep one order: kSubgradeK
// is 1, which selects both the "subgrade_k" description and the accessor that writes subgrade_k. A
// new input needs an entry at the same place in each.
enum InputIndex { kFlexuralStrength, kSubgradeK, kDepartures, kLoad, kThickness, kAircraft };
// Positions in kResults, in the same order; rigid_chart_table compares the requested y with them
// to pick its branch.
enum ResultIndex { kSlabThickness, kCriticalThickness, kCdf, kCdfThickness };

constexpr std::array<ChartInput, 6> kInputs = {{
    {"flexural_strength", "Flexural strength", "psi", AxisScale::linear, kFlexuralStrengthRange},
    {"subgrade_k", "Modulus of subgrade reaction k", "pci", AxisScale::linear, kSubgradeKRange},
    chart_file::kDeparturesInput,
    chart_file::kLoadInput,
    {"thickness", "Slab thickness", "in", AxisScale::linear, at_least(0), false, true},
    chart_file::kMixEntriesInput,
}};

constexpr std::array<ChartResult, 4> kResults = {{
    {"slab_thickness", "Slab thickness", "in",
     "slab thickness of the design, before rounding to the half inch"},
    {"critical_thickness", "Slab thickness, critical area", "in",
     "slab thickness of the critical area, rounded to the half inch"},
    {"cdf", "Cumulative damage factor", "", "CDF of the mix at the slab thickness (x or series)",
     true, true, AxisScale::logarithmic},
    {"cdf_thickness", "Slab thickness at CDF 1", "in", "slab at which the mix's CDF is 1", true},
}};

// Where each swept input goes in the inputs of a design file.
constexpr std::array<chart_file::SweptValue<RigidRunInputs>, 6> kValues = {{
    [](RigidRunInputs& run) -> float& { return run.inputs.new_concrete_strength; },
    [](RigidRunInputs& run) -> float& { return run.inputs.subgrade_k; },
    chart_file::departures_of<RigidRunInputs>,
    chart_file::load_of<RigidRunInputs>,
    [](RigidRunInputs& run) -> float& { return run.chart_thickness; },
    [](RigidRunInputs& run) -> float& { return run.chart_entry; },
}};

// Built once on first use. Reader, computation and title all take this same object, so an index
// stored in a chart request means the same input or result in each of them.
const chart_file::ChartSweep<RigidRunInputs>& sweep() {
  static const chart_file::ChartSweep<RigidRunInputs> sweep{kInputs,
                                                            kValues,
                                                            kResults,
                                                            {"flexural_strength",
                                                             "500",
                                                             "750",
                                                             "10",
                                                             "subgrade_k",
                                                             {"50", "100", "200", "300", "500"},
                                                             "slab_thickness"},
                                                            kLoad};
  return sweep;
}

std::string number(float value) {
  return csv::number(value);
}

// Lists the design inputs behind a point, starting with the traffic mix. The values are copied as
// they stand at the time of the call, so the caller decides whether they are those before or after
// completion.
std::vector<chart_file::InputColumn> input_columns(const RigidInputs& file,
                                                   const Catalogue& catalogue) {
  std::vector<chart_file::InputColumn> columns = chart_file::mix_columns(catalogue, file.traffic);
  columns.insert(columns.end(),
                 {
                     {"gear_orientation",
                      file.design_option == GearOrientation::angled ? "angled" : "parallel"},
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
                 });
  return columns;
}

// A chart is drawn for a new pavement, and a swept k needs a subgrade designed on it.
void check_chart(const Section& root, const RigidRunInputs& design,
                 const std::optional<chart_file::ChartRequest>& request, ProblemList& problems) {
  // Both checks append to the list instead of stopping, so a file with both problems has them
  // reported together.
  if (design.inputs.pavement_type == PavementType::overlay) {
    problems.push_back({root.line_of("overlay"), "overlay",
                        "not used in a chart file: a chart is drawn for a new pavement"});
  }
  // The request is optional and is tested before it is read. A swept k matters on either axis
  // role: with frost code 2, subgrade_k as x or as the series is refused, while a sweep of
  // flexural strength passes.
  if (request && design.inputs.frost_code != 0 &&
      (request->x == kSubgradeK || request->series == kSubgradeK)) {
    problems.push_back({root.line_of("frost_code"), "frost_code",
                        "a swept subgrade_k needs frost code 0 (a frost group is designed on "
                        "its frost index of reaction), found " +
                            std::to_string(design.inputs.frost_code)});
  }
}

// Both public readers come through here, so a chart read from a path and one read from text get
// the same sweep, design reader and checks.
RigidChartFileResult read_chart(Document& document, const AircraftCatalogue& catalogue) {
  return chart_file::read_chart_file(
      document, sweep(), catalogue,
      [&](Document& d, std::span<const std::string_view> tables) {
        return read_rigid_design(d, catalogue, tables);
      },
      check_chart);
}

}  // namespace

RigidChartFileResult read_rigid_chart_file(const std::string& path,
                                           const AircraftCatalogue& catalogue) {
  return read_design_file(path, [&](Document& d) { return read_chart(d, catalogue); });
}

RigidChartFileResult read_rigid_chart_text(std::string_view text,
                                           const AircraftCatalogue& catalogue) {
  return read_design_text(text, [&](Document& d) { return read_chart(d, catalogue); });
}

chart_file::ChartTable rigid_chart_table(const Catalogue& catalogue, const RigidChartFile& file) {
  // Computes one row from the inputs of one point. The file and the catalogue are captured by
  // reference, which holds because they outlive the sweep.
  return chart_file::sweep_chart(sweep(), file, catalogue, [&](RigidRunInputs& run) {
    chart_file::ChartRow row;
    // Taken before the inputs are completed, so the columns show the values of the file and the
    // sweep and not what completion changes.
    row.inputs = input_columns(run.inputs, catalogue);
    // The inputs exactly as a design run of the same file holds them.
    complete_rigid_run_inputs(run);
    // Runs even when the frost lookup failed; the tests below then discard its result.
    const RigidDesign result = design(catalogue, run.inputs);
    // The failures are tested before any result is read, so a point without a usable frost value
    // or a closed slab gets a reason and no y, whichever result was requested.
    if (run.frost_lookup_failed) {
      row.reason = chart_file::kFrostLookupFailedReason;
    } else if (!result.slab.closed) {
      row.reason = "slab thickness did not close in 30 iterations";
    } else if (file.request.y == kSlabThickness) {
      row.y = result.slab.thickness;
    } else if (file.request.y == kCriticalThickness) {
      // Element 0 is the critical area. The table is optional, so without one the row is left with
      // no y.
      if (result.new_pavement) row.y = (*result.new_pavement)[0].rounded_thickness;
    } else {
      // The damage is worked out only for the two CDF results, and needs the finished design as
      // input.
      const RigidCumulativeDamage damage = cumulative_damage(catalogue, run.inputs, result);
      if (file.request.y == kCdf) {
        // The trial slab thickness and the mix entry affect only this result, so their columns are
        // added only here.
        const std::vector<chart_file::InputColumn> more =
            chart_file::damage_columns(run.chart_thickness, run.chart_entry);
        row.inputs.insert(row.inputs.end(), more.begin(), more.end());
        chart_file::damage_result(slab_damage(damage, run.chart_thickness), run.chart_entry, row);
      } else {
        // The slab at which the CDF is 1 comes from the damage itself, so chart_thickness plays no
        // part in it.
        chart_file::unit_damage_result(damage.unit, row);
      }
    }
    return row;
  });
}

std::vector<std::string> rigid_chart_title(const chart_file::ChartTable& table,
                                           const RigidChartFile& file,
                                           const std::string& catalogue_path) {
  return chart_file::chart_title(sweep(), table, "rigid", file, catalogue_path);
}

}  // namespace pave::rigid
