// The title screen of flexpave, shown at start ("PRESENTS") and at the end of the
// program ("HAS PRESENTED").
#pragma once

#include "common/console/console.hpp"

namespace pave::flex {

// Writes the title to the screen: the opening variant when `start`, the closing
// variant otherwise.
void write_title_screen(Console& console, bool start);

}  // namespace pave::flex
