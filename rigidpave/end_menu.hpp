// The end-of-run menu: end the program, review the inputs again, send the results
// to the disk report file, the printer or both, or read the frost notes. For an
// output choice it asks the project title and, for the disk, the file name, and
// sets the channel range of the next design pass.
#pragma once

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// The menu page with its prompt.
Lines end_menu_page();

// Shows the menu until a valid choice: sets run_status 3 (end), run_status 6
// (review, channel range the screen), or the channel range of the output pass.
void end_of_run_menu(RigidState& state, Console& console);

}  // namespace pave::rigid
