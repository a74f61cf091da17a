#include "flexpave/files/derived_aircraft.hpp"

#include <sstream>

#include "common/gear/catalogue_record_text.hpp"
#include "common/gear/catalogue_records.hpp"
#include "flexpave/files/aircraft_file.hpp"

namespace pave::flex {

std::optional<AircraftType> derived_flex_type(const catalogue::AircraftModel& model) {
  const catalogue::FlexibleRecord record = catalogue::make_flexible_record(model);
  if (!catalogue::is_finite(record)) return std::nullopt;
  std::istringstream file("FCRAFT.ZBX\nDERIVED FROM A DESIGN FILE\n" +
                          catalogue::flexible_record_text(record));
  Catalogue one;
  try {
    load_aircraft_file(one, file, kAircraftFileName);
  } catch (const AircraftFileError&) {
    return std::nullopt;
  }
  if (one.aircraft_type_count != 1) return std::nullopt;
  return one.aircraft[1];
}

}  // namespace pave::flex
