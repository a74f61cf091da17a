// The rigidpave program: start-up, traffic mix, the input sequence, the review
// screen, one design pass per output request and the end-of-run menu.
#pragma once

#include <string>

#include "common/console/console.hpp"

namespace pave::rigid {

// Exit statuses of the program.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitEndOfInput = 1;
inline constexpr int kExitStartupError = 2;
inline constexpr int kExitOutputLost = 3;  // normal end, but report output could not be written

// Runs the whole program in the working directory and returns its exit status. The
// aircraft catalogue is `catalogue` when it is not empty, otherwise RCRAFT.ZBX in the
// working directory or the installed sample (locate_catalogue).
int run_rigidpave(Console& console, const std::string& catalogue = {});

}  // namespace pave::rigid
