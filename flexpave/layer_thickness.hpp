// Division of the total thicknesses into surface, base and up to three subbases.
#pragma once

#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Minimum base thickness (by the controlling aircraft's base class and design load)
// and surface thickness (the aircraft's minimum, one inch more above 25000
// equivalent departures and one more for a P-208 base).
void set_layer_minimums(FlexState& state);

// Fills the subbases bottom up from the differences of the totals, the base with
// the rest above them; a base below its minimum is raised to it and the subbases
// beneath are thinned from the top down so that the total stays. Sets
// base_thickness, subbase_thickness(1..3) and table_layer_thickness(1..4), the values
// replaced by that adjustment (0 where none).
void distribute_layers(FlexState& state);

}  // namespace pave::flex
