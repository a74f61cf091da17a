// Stabilization materials and the stabilized section.
#include "flexpave/core/stabilization.hpp"

#include "common/core/text_fields.hpp"

namespace pave::flex {

namespace {

struct MaterialRow {
  const char* material_text;
  const char* base_range;
  const char* subbase_range;
};

// Row order is the answer order, so moving a row changes which material an answer selects. The
// ranges are display text and take no part in the thickness calculation.
const MaterialRow kMaterials[6] = {
    {"P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
    {"P-215, COLD LAID BIT. BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
    {"P-216, MIXED IN-PLACE BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
    {"P-304, CEMENT TREATED BASE", "1.2 TO 1.6", "1.6 TO 2.3"},
    {"P-301, SOIL CEMENT BASE", "    N/A   ", "1.5 TO 2.0"},
    {"P-209, CRUSHED AGGREGATE BASE", "    1.0   ", "1.4 TO 2.0"},
};

}  // namespace

StabilizationMaterial stabilization_material_of(int32_t answer) {
  // Answer 4 reads row 3; an answer outside 1 to 6 falls back to the first row, which keeps the
  // index inside the table.
  const MaterialRow& row = kMaterials[(answer >= 1 && answer <= 6) ? answer - 1 : 0];
  return {padded(row.material_text, kStabilizationMaterialWidth),
          padded(row.base_range, kFactorRangeWidth), padded(row.subbase_range, kFactorRangeWidth)};
}

StabilizedSection stabilize(const CbrThickness& min_total_thickness,
                            const AreaThicknesses& critical, int32_t subbase_count,
                            bool critical_only, const StabilizationAnswers& answers) {
  // The stabilized layers take the place of the design's base and subbases, which
  // count as 0: the table shows the stabilized layers without parenthesised values.
  LayerSection stabilized;
  // The surface is carried over undivided; only the base and subbases are converted.
  stabilized.surface_thickness = critical.surface_thickness;
  // Dividing by the factor turns design thickness into stabilized thickness: a 12 in base at
  // factor 1.5 becomes 8 in. The factor must not be 0, and rounding follows the division.
  stabilized.table_layer_thickness[1] =
      round_to_half_inch(critical.layer_thickness[1] / answers.base_equivalency_factor);
  for (int32_t j = 1; j <= subbase_count; ++j) {
    // Both tables keep subbase j in slot j + 1, so subbase 1 never overwrites the base in slot 1.
    stabilized.table_layer_thickness[j + 1] =
        round_to_half_inch(critical.layer_thickness[j + 1] / answers.subbase_equivalency_factor);
  }
  return {min_total_thickness,
          traffic_areas(stabilized, subbase_count, TableMode::stabilized, critical_only)};
}

}  // namespace pave::flex
