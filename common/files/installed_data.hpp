// Where the files installed beside the programs are found.
//
// An installed tree is laid out as <prefix>/bin/<program> and
// <prefix>/share/<project>/<file>; it may be moved or unpacked anywhere, so the
// data folder is found from the running program's own location, not from the
// prefix it was built for.
#pragma once

#include <string>

namespace pave {

// The path of `file_name` in the data folder beside the running program
// (<folder of the program>/../share/<project>/<file_name>), or an empty string
// when the program's location cannot be read. The file need not exist.
std::string installed_data_file(const std::string& file_name);

}  // namespace pave
