// Equivalent annual departures of the flexible design: the traffic mix reduced to
// the controlling aircraft, each entry sized on the subgrade by the CBR method.
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Sets mix_design_load_copy, mix_coverages and mix_equivalent_coverages of every
// entry, controlling_entry, controlling_type, equivalent_coverages,
// equivalent_departures (returned) and traffic_area_name ("CRITICAL"). For two or
// more entries the CBR thickness of each on the subgrade picks the controlling
// aircraft; its non-closure message may appear on the screen.
float compute_equivalent_departures(FlexState& state, Console& console);

}  // namespace pave::flex
