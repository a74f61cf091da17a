// The programs paveweb serves, flexpave and rigidpave, each with its catalogue loaded.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "paveweb/server/api_answers.hpp"

namespace pave::web {

// flexpave and rigidpave with the catalogues of the folder `folder` (FCRAFT.ZBX,
// RCRAFT.ZBX), or, for an empty folder, the catalogues each program finds (the
// working directory, then the installed sample, announced on `errors`). Throws
// AircraftFileError for a catalogue that cannot be used.
std::vector<ServedProgram> served_programs(const std::string& folder, std::ostream& errors);

}  // namespace pave::web
