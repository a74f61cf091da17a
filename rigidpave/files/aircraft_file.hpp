// The aircraft data file "RCRAFT.ZBX": two header lines, then per aircraft a name
// line (name in columns 1-12, code in column 13) and nine free-format numbers, three
// more for dual-tandem gear (the coefficients of the gear angled to the joint).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "common/files/aircraft_file_reader.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"

namespace pave::rigid {

inline constexpr std::string_view kAircraftFileName = "RCRAFT.ZBX";
// Where the shipped sample catalogue is found, for the message of a missing file.
inline constexpr std::string_view kSampleCatalogue = "data/RCRAFT.ZBX";

using pave::AircraftFileError;

// Loads the catalogue from `in`: every complete aircraft, in file order, and
// aircraft_type_count (the dialogue offers the first 50, offer_dialogue_types). The file may end
// anywhere after the header lines; an aircraft whose numbers are incomplete is not counted. Throws
// AircraftFileError when the file ends within the header lines, has a line longer
// than 4096 bytes or holds a value that cannot be read or makes no sense (gear type
// outside 1..5, no main-gear wheels, a gross load, gear divisor, main-gear load
// fraction or pass-to-coverage ratio of 0 or less). `file_name` names the file in
// the messages.
void load_aircraft_file(Catalogue& catalogue, std::istream& in,
                        std::string_view file_name = kAircraftFileName);

// Opens the file at `path` and loads it as above; a file that cannot be opened or
// is no regular file throws AircraftFileError naming the reason and the sample
// catalogue.
void load_aircraft_file(Catalogue& catalogue, const std::string& path);

}  // namespace pave::rigid
