// The title screen of rigidpave, in its start variant ("PRESENTS") and its closing
// variant ("HAS PRESENTED").
#pragma once

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// The title records; `start` chooses the start variant.
Lines title_screen(bool start);

// Writes the title to the screen: the start variant while run_status is 1, the
// closing variant for any other value.
void show_title_screen(const RigidState& state, Console& console);

}  // namespace pave::rigid
