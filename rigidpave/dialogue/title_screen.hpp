// The title screen of rigidpave, in its start variant ("PRESENTS") and its closing
// variant ("HAS PRESENTED").
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"

namespace pave::rigid {

// The title records; `start` chooses the start variant.
Lines title_screen(bool start);

// Writes the title to the screen.
void show_title_screen(Console& console, bool start);

}  // namespace pave::rigid
