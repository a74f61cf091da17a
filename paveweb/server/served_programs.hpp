// The programs paveweb serves, flexpave and rigidpave, each with its catalogue loaded,
// and the aircraft table of the ACN answers.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "acnpcn/files/aircraft_table.hpp"
#include "paveweb/server/api_answers.hpp"

namespace pave::web {

// flexpave and rigidpave with the catalogues of the folder `folder` (FCRAFT.ZBX,
// RCRAFT.ZBX), or, for an empty folder, the catalogues each program finds (the
// working directory, then the installed sample, announced on `errors`). Throws
// AircraftFileError for a catalogue that cannot be used.
std::vector<ServedProgram> served_programs(const std::string& folder, std::ostream& errors);

// The aircraft table of the ACN answers: aircraft.csv in `folder` when the folder
// holds one, otherwise the table acnpcn reads by default (data/aircraft.csv in the
// working directory, else the table installed with the programs). Throws
// catalogue::TableFileError or catalogue::CsvError for a table that cannot be used.
acn::AircraftTable served_aircraft_table(const std::string& folder);

}  // namespace pave::web
