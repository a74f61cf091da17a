// Light-aircraft rigid design rules.
#include "rigidpave/core/light_design.hpp"

namespace pave::rigid {

LightSoil light_soil(int32_t soil_condition) {
  const int32_t c = soil_condition;
  // These defaults describe the last row with an odd answer, so conditions above 12 need no branch
  // of their own and the lines below only override.
  LightSoil soil{"CH,MH,OH,OL", "POOR", " NO"};
  if (c <= 4) {
    soil.soil_class = "         GW";
  } else if (c <= 8) {
    soil.soil_class = "         GP";
  } else if (c <= 12) {
    soil.soil_class = " GM, GC, SW";
  }
  if (c % 2 == 0) soil.frost = "YES";
  // Position within the row of four: condition 6 gives 5 % 4 = 1, good drainage, while 8 gives 7 %
  // 4 = 3 and stays poor.
  if ((c - 1) % 4 < 2) soil.drainage = "GOOD";
  return soil;
}

float light_slab_thickness_for_load(float load) {
  return load <= kFiveInchSlabMaxLoad ? 5.0f : 6.0f;
}

LightDesign light_design(float load, const LightInputs& light) {
  LightDesign design;
  design.concrete_thickness = light_slab_thickness_for_load(load);
  // Copies the stored answer instead of applying the rule to this load, so a load changed later
  // does not alter it.
  design.subbase_required = light.light_subbase_required;
  design.minimum_subbase_thickness = design.subbase_required ? kLightMinimumSubbase : 0.0f;
  return design;
}

bool light_load_accepted(float load) {
  return load > 0.0f && load <= kLightAircraftMaxLoad;
}

bool light_subbase_needed(int32_t soil_condition, float load) {
  if (soil_condition >= 13) return true;
  const bool needs_at_heavy_load =
      soil_condition == 8 || soil_condition == 10 || soil_condition == 11 || soil_condition == 12;
  // Exactly 12500 lb still needs none here, in step with the 5-inch slab limit.
  return load > kFiveInchSlabMaxLoad && needs_at_heavy_load;
}

}  // namespace pave::rigid
