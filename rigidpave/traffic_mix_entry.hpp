// Traffic mix entry: the user picks aircraft from the three-column list of the
// catalogue by their ID and gives each a design load and annual departures. The
// light aircraft is designed on its own path and may only be chosen alone.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// True when catalogue aircraft `type` is the light-aircraft entry "LIGHT AC".
bool is_light_aircraft(const RigidState& state, int32_t type);

// The catalogue list: heading and rows filled column by column, with its leading
// and trailing empty lines.
Lines aircraft_list(const RigidState& state);

// Builds the traffic mix. With `light_allowed` false the mix is emptied first and
// the light aircraft is refused. Returns when the selection ends, after the light
// aircraft was accepted (light_aircraft_design = 1) or refused, or when the mix is
// full. Sets design_aircraft_label on every return.
void enter_traffic_mix(RigidState& state, Console& console, bool light_allowed);

}  // namespace pave::rigid
