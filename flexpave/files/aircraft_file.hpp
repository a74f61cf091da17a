// The aircraft data file "FCRAFT.ZBX": two header lines, then per aircraft type a
// name line (name in columns 1-12, code in column 13) and a free-format group of 21
// numbers, which may run over several lines.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "common/files/aircraft_file_reader.hpp"
#include "flexpave/core/flex_catalogue.hpp"

namespace pave::flex {

inline constexpr std::string_view kAircraftFileName = "FCRAFT.ZBX";
// Where the shipped sample catalogue is found, for the message of a missing file.
inline constexpr std::string_view kSampleCatalogue = "data/FCRAFT.ZBX";

using pave::AircraftFileError;

// Loads the catalogue from `in` into catalogue.aircraft and sets aircraft_type_count:
// every complete type in file order (the dialogue offers the first 30,
// offer_dialogue_types). The end of
// the file inside a name line or a number group ends the table (that type is not
// counted). Throws AircraftFileError when the file ends within its two header lines,
// has a line longer than 4096 bytes or holds a value that cannot be read or makes no
// sense: a curve number outside 1..8, a gear type outside 1..5, no wheels, a
// main-gear load fraction, contact area, gross load or pass-to-coverage ratio of 0
// or less. `file_name` names the file in the messages.
void load_aircraft_file(Catalogue& catalogue, std::istream& in,
                        std::string_view file_name = kAircraftFileName);

// Opens the file at `path` and loads it as above; a file that cannot be opened or
// is no regular file throws AircraftFileError naming the reason and the sample
// catalogue.
void load_aircraft_file(Catalogue& catalogue, const std::string& path);

}  // namespace pave::flex
