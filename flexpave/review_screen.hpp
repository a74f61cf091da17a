// The design parameter review: every input on one numbered screen, where any of them
// can be changed by its item number, until the user stops (17) or continues (18).
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Sets run_status to 1, then shows the screen and runs the dialogue of each chosen
// item (clearing the optional-results requests) until item 17 (run_status 3) or 18.
// Returns with the output range on the screen.
void review_design_parameters(FlexState& state, Console& console);

}  // namespace pave::flex
