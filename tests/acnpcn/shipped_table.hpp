// The aircraft table shipped in data/, read once for the tests of acnpcn.
#pragma once

#include <string>

#include "acnpcn/files/aircraft_table.hpp"

namespace pave::acn {

inline const AircraftTable& shipped_table() {
  static const AircraftTable table =
      load_aircraft_table(std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv");
  return table;
}

}  // namespace pave::acn
