// The flexpave program: start-up, the input sequence, the review point, the design
// passes and the end-of-run menu, until the end of the program.
#pragma once

#include <iosfwd>
#include <string>

#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Runs one session with the keyboard `in`, the screen `out` and error messages on
// `errors`, in the working directory (which receives LPT1 and the report files).
// The aircraft catalogue is `catalogue` when it is not empty, otherwise FCRAFT.ZBX
// in the working directory or the installed sample (locate_catalogue). echo_input:
// write every line read back to the screen. Returns the exit status: 0 normal end,
// 1 end of keyboard input, 2 the aircraft file cannot be used or holds no aircraft,
// 3 normal end after report output that could not be written.
int run_flexpave(std::istream& in, std::ostream& out, std::ostream& errors, bool echo_input,
                 const OptionalResults& optional, const std::string& catalogue = {});

}  // namespace pave::flex
