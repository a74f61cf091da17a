// The operating-system pause: the user may type a blank line to go on, or a command
// for the command interpreter, which is run before the dialogue goes on.
#pragma once

#include "common/console/console.hpp"

namespace pave::flex {

// Shows "Pause - Please enter a blank line (to continue) or a DOS command.", reads a
// line of up to 128 characters and, when it is not blank after its trailing blanks
// and tabs are removed, runs it with /bin/sh -c; its output goes to the terminal.
void operating_system_pause(Console& console);

}  // namespace pave::flex
