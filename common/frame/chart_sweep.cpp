/*
 * Turns computed designs into the pieces of a chart: the damage functions fill a row's y or its
 * reason, never both, and chart_title words the heading once the table is complete. A row left
 * without y is how a point with no result travels on to the drawing and the CSV.
 */
#include "common/frame/chart_sweep.hpp"

#include "common/drawing/axis_ticks.hpp"

namespace pave::chart_file {

std::vector<std::string> chart_title(const ChartTable& table, std::string_view pavement,
                                     std::optional<float> gross_load, int32_t mix_entries,
                                     const std::string& project_title,
                                     const std::string& catalogue_path) {
  const ChartResult& y = table.results[table.request.y];
  // The first input column must be the aircraft, so every row needs at least one column; a table
  // with no rows gives an empty name.
  std::string aircraft = table.rows.empty() ? "" : table.rows.front().inputs[0].second;
  if (mix_entries > 1) aircraft = "mix of " + std::to_string(mix_entries) + " aircraft";
  std::string first =
      std::string(y.title) + ", " + std::string(pavement) + " pavement: " + aircraft;
  if (gross_load) first += ", gross load " + chart::tick_label(*gross_load, 0) + " lb";
  std::vector<std::string> lines = {first, fixed_inputs_text(table), "Catalogue " + catalogue_path};
  if (!project_title.empty()) lines.insert(lines.begin() + 1, project_title);
  return lines;
}

std::vector<InputColumn> damage_columns(float thickness, float entry) {
  return {{"thickness", csv::number(thickness)},
          {"curve", entry > 0.0f ? std::to_string(static_cast<int32_t>(entry)) : "mix"}};
}

void damage_result(const MixDamage& damage, float entry, ChartRow& row) {
  // The entry number travels as a float because it is a swept value; 2.0 picks entry[2], and 0
  // picks the CDF of the whole mix.
  const auto i = static_cast<std::size_t>(entry);
  const float cdf = i > 0 ? damage.entry[i].cdf : damage.cdf;
  if (cdf > 0.0f) {
    row.y = cdf;
  } else {
    row.reason = "no damage at this thickness (CDF 0)";
  }
}

void unit_damage_result(const UnitDamageThickness& unit, ChartRow& row) {
  if (unit.outcome == UnitDamage::beyond) {
    row.reason =
        "the CDF stays above 1 to the searched limit of " + csv::number(unit.thickness) + " in";
  } else {
    row.y = unit.thickness;
  }
}

}  // namespace pave::chart_file
