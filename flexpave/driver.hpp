// The flexpave program: start-up, the input sequence, the review point, the design
// passes and the end-of-run menu, until the end of the program.
#pragma once

#include <iosfwd>

#include "flexpave/optional_results.hpp"

namespace pave::flex {

// Runs one session with the keyboard `in`, the screen `out` and error messages on
// `errors`, in the working directory (which holds FCRAFT.ZBX and receives LPT1 and
// the report files). echo_input: write every line read back to the screen. Returns
// the exit status: 0 normal end, 1 end of keyboard input, 2 the aircraft file cannot
// be used or holds no aircraft, 3 normal end after report output that could not be
// written.
int run_flexpave(std::istream& in, std::ostream& out, std::ostream& errors, bool echo_input,
                 const OptionalResults& optional);

}  // namespace pave::flex
