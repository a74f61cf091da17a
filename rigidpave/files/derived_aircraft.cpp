#include "rigidpave/files/derived_aircraft.hpp"

#include <sstream>

#include "common/gear/catalogue_record_text.hpp"
#include "common/gear/catalogue_records.hpp"
#include "common/gear/stress_fit.hpp"
#include "rigidpave/files/aircraft_file.hpp"

namespace pave::rigid {

std::optional<AircraftType> derived_rigid_type(const catalogue::AircraftModel& model) {
  const catalogue::RigidRecord record =
      catalogue::make_rigid_record(model, catalogue::fit_rigid_coefficients(model));
  if (!catalogue::is_finite(record)) return std::nullopt;
  std::istringstream file("RCRAFT.ZBX\nDERIVED FROM A DESIGN FILE\n" +
                          catalogue::rigid_record_text(record));
  Catalogue one;
  try {
    load_aircraft_file(one, file, kAircraftFileName);
  } catch (const AircraftFileError&) {
    return std::nullopt;
  }
  if (one.aircraft_type_count != 1) return std::nullopt;
  return one.aircraft[1];
}

}  // namespace pave::rigid
