// The results of a design pass around the thickness table: the equivalent
// departures of the mix, the controlling aircraft and the closing note.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// One row per mix entry: design load, design departures and the departures
// converted to the controlling aircraft.
void write_equivalent_departures_table(const FlexState& state, Console& console,
                                       int32_t first_channel, int32_t last_channel);

// The controlling aircraft with its design load and equivalent annual departures,
// followed by a pause when the range starts at the screen.
void write_controlling_aircraft(const FlexState& state, Console& console, int32_t first_channel,
                                int32_t last_channel);

// "ADDITIONAL NOTE: VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES.", then a page
// eject on the printer.
void write_subminimal_note(Console& console, int32_t first_channel, int32_t last_channel);

}  // namespace pave::flex
