// The whole run of make_catalogues: the command line, the table, the two files and
// the report. main() only hands over its arguments and streams, so the tests run the
// tool as a user would, exit status included.
#pragma once

#include <ostream>
#include <string>

namespace pave::catalogue {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;    // files or report could not be written
inline constexpr int kExitBadInput = 2;  // bad command line, or a table that is refused

// Runs the tool on argv[1..argc-1]: output on `out`, messages ("make_catalogues:
// ...", one line each) on `errors`. `installed_table` is the aircraft.csv installed
// beside the program ("" when unknown), read when no --csv is given and the
// working directory holds no data/aircraft.csv. Returns the exit status.
int run_catalogue_tool(int argc, char* argv[], std::ostream& out, std::ostream& errors,
                       const std::string& installed_table);

}  // namespace pave::catalogue
