// The title screen of flexpave, shown at start ("PRESENTS") and at the end of the
// program ("HAS PRESENTED").
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Writes the title to the screen: the opening variant while run_status is 1, the
// closing variant otherwise.
void write_title_screen(const FlexState& state, Console& console);

}  // namespace pave::flex
