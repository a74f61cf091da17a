// Light-aircraft rigid design. For aircraft of at most 30000 lb the concrete
// thickness is not found from the slab-stress computation but from the load alone:
// 5.0 in up to 12500 lb, 6.0 in above. The soil conditions tell whether a 4-inch
// subbase is needed.
#pragma once

#include <cstdint>
#include <string>

namespace pave::rigid {

inline constexpr float kLightAircraftMaxLoad = 30000.0f;  // heaviest light aircraft, lb
inline constexpr float kFiveInchSlabMaxLoad = 12500.0f;   // heaviest load on a 5-inch slab, lb
inline constexpr int32_t kLightSoilConditions = 16;       // answers of the soil screen
inline constexpr float kLightMinimumSubbase = 4.0f;       // subbase where one is needed, in

// The inputs of the light-aircraft design besides its load (the load of mix entry 1).
struct LightInputs {
  int32_t light_soil_condition = 0;  // 1..16, the answer of the soil conditions screen
  // The 4-inch subbase rule for the soil condition and the load at the time the soil
  // conditions were answered.
  bool light_subbase_required = false;
};

// The light-aircraft design: what its report and its results show.
struct LightDesign {
  float concrete_thickness = 0.0f;         // in
  bool subbase_required = false;           // a subbase of at least 4 in is needed
  float minimum_subbase_thickness = 0.0f;  // in: 4 when a subbase is needed, else 0
};

// The design for the light-aircraft `load` (lb): the concrete thickness of the load,
// and the subbase rule as it was decided when the soil conditions were answered.
LightDesign light_design(float load, const LightInputs& light);

// The soil of a soil condition 1..16: classification by rows of four, frost for the
// even answers, good drainage for the first two answers of each row.
struct LightSoil {
  std::string soil_class;  // 11 characters, e.g. "         GW"
  std::string drainage;    // "GOOD" or "POOR"
  std::string frost;       // "YES" or " NO"
};
LightSoil light_soil(int32_t soil_condition);

// Concrete thickness (in) for a light-aircraft load (lb): 5.0 up to 12500 lb, 6.0
// above.
float light_slab_thickness_for_load(float load);

// A load typed at the parameter menu is accepted when 0 < load <= 30000 lb.
bool light_load_accepted(float load);

// A 4-inch minimum subbase is needed on CH, MH, OH, OL soils (conditions 13..16) at
// any load, and above 12500 lb on GP soil with poor drainage and frost (8) and on
// GM, GC, SW soil unless it is well drained and free of frost (10, 11, 12).
bool light_subbase_needed(int32_t soil_condition, float load);

}  // namespace pave::rigid
