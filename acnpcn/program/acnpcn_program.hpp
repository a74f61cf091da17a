// The acnpcn program: its command line, and the two runs it makes, the ACNs of
// aircraft of the table and the PCN of a pavement file.
#pragma once

#include <iosfwd>

#include "common/frame/command_line.hpp"

namespace pave::acn {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 2;  // bad command line, table, aircraft or pavement file
inline constexpr int kExitOutputLost = 3;

// The options, usage and help text of acnpcn.
const ProgramUsage& acnpcn_usage();

// Runs acnpcn on argv[1..argc-1] and returns its exit status.
int run_acnpcn(int argc, char* argv[], std::ostream& out, std::ostream& errors);

}  // namespace pave::acn
