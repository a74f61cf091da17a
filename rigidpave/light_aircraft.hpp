// Light-aircraft rigid design. For aircraft of at most 30000 lb the concrete
// thickness is not found from the slab-stress computation but from the load alone:
// 5.0 in up to 12500 lb, 6.0 in above. The path asks for the soil conditions, tells
// the designer when a 4-inch subbase is needed, gives the jointing advice, and runs
// its own parameter menu: change the load or the soil conditions, send a short report
// to the printer and/or a disk file, or stop the program.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

inline constexpr float kLightAircraftMaxLoad = 30000.0f;  // heaviest light aircraft, lb
inline constexpr float kFiveInchSlabMaxLoad = 12500.0f;   // heaviest load on a 5-inch slab, lb
inline constexpr int32_t kLightSoilConditions = 16;       // answers of the soil screen

// Concrete thickness for a light-aircraft load: 5.0 in up to 12500 lb, 6.0 in above.
float light_slab_thickness_for_load(float load);

// A load typed at the parameter menu is accepted when 0 < load <= 30000 lb.
bool light_load_accepted(float load);

// A 4-inch minimum subbase is needed on CH, MH, OH, OL soils (conditions 13..16) at
// any load, and above 12500 lb on GP soil with poor drainage and frost (8) and on
// GM, GC, SW soil unless it is well drained and free of frost (10, 11, 12).
bool light_subbase_needed(int32_t soil_condition, float load);

// Soil conditions screen: sets light_soil_condition (1..16) and from it
// light_soil_class, light_drainage and light_frost.
void ask_light_soil_conditions(RigidState& state, Console& console);

// Sets light_subbase_required for the current soil condition and the load of mix
// entry 1, and shows the 4-inch subbase notice with a pause when it is required.
void check_light_subbase(RigidState& state, Console& console);

// The page of jointing advice for light-aircraft pavements, with its pause.
void show_light_jointing_advice(Console& console);

// The whole light-aircraft path: soil screen, subbase check, jointing advice, then
// the parameter menu until its stop choice. Returns with run_status 3 and the channel
// range set to the screen; the driver then closes the program.
void run_light_aircraft_design(RigidState& state, Console& console);

}  // namespace pave::rigid
