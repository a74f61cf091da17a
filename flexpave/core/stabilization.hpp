// Stabilized base and subbase: a stabilized material carries more than the same
// thickness of granular material, so the critical-area base and subbases of a design
// are divided by the equivalency factors of the chosen materials, with the minimum
// total pavement thickness (the thickness the controlling aircraft needs on a
// subgrade of strength 20).
#pragma once

#include <cstdint>
#include <string>

#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/traffic_areas.hpp"

namespace pave::flex {

inline constexpr int kStabilizationMaterialWidth = 45;
inline constexpr int kFactorRangeWidth = 10;

// One stabilization material of the selection list.
struct StabilizationMaterial {
  std::string material_text;  // 45 characters, as printed in the summary
  std::string base_range;     // 10 characters: allowable factors for a base
  std::string subbase_range;  // 10 characters: allowable factors for a subbase
};

// The material of a selection answer 1..6; any other answer is taken as 1 (P-401).
StabilizationMaterial stabilization_material_of(int32_t answer);

// The materials and equivalency factors the engineer chose, kept for the rest of
// the run (a subbase material stays as chosen while a design has no subbases).
struct StabilizationAnswers {
  std::string base_material = std::string(kStabilizationMaterialWidth, ' ');
  std::string subbase_material = std::string(kStabilizationMaterialWidth, ' ');
  std::string base_factor_range = std::string(kFactorRangeWidth, ' ');
  std::string subbase_factor_range = std::string(kFactorRangeWidth, ' ');
  float base_equivalency_factor = 0.0f;
  float subbase_equivalency_factor = 0.0f;
};

// The stabilized section.
struct StabilizedSection {
  CbrThickness min_total_thickness;  // in, on a subgrade of strength 20
  AreaTable table;                   // the stabilized layers for the traffic areas
};

// The stabilized section of a design whose critical area is `critical` with
// `subbase_count` subbases: each critical layer divided by its equivalency factor and
// rounded to the half inch, on the critical surface. `critical_only` gives the
// critical area alone.
StabilizedSection stabilize(const CbrThickness& min_total_thickness,
                            const AreaThicknesses& critical, int32_t subbase_count,
                            bool critical_only, const StabilizationAnswers& answers);

}  // namespace pave::flex
