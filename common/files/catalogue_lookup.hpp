// Which aircraft catalogue a program reads: the file named on the command line;
// otherwise the program's catalogue (FCRAFT.ZBX, RCRAFT.ZBX) in the working
// directory; otherwise the illustrative sample installed with the program.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace pave {

struct CatalogueChoice {
  std::string path;               // the file to open
  bool installed_sample = false;  // the sample installed beside the program
};

// `named`: the file given on the command line, empty when none was. `file_name`:
// the program's catalogue in the working directory; anything of that name there
// (even a file that cannot be read) is chosen, so that its problem is reported.
// `installed`: the installed sample, chosen only when it is a regular file (empty
// when the program's location is unknown). When nothing is found the choice is
// `file_name`, whose opening then reports the missing file.
CatalogueChoice choose_catalogue(const std::string& named, std::string_view file_name,
                                 const std::string& installed);

// choose_catalogue with the sample installed beside the running program; a choice
// of that sample is announced by one line on `errors`, headed by `program`.
// Returns the path to open.
std::string locate_catalogue(std::string_view program, const std::string& named,
                             std::string_view file_name, std::ostream& errors);

}  // namespace pave
