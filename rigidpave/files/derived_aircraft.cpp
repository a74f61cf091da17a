/*
 * Turns a gear model into a catalogue entry by fitting its coefficients, writing the record as
 * file text and loading that text again.
 */
#include "rigidpave/files/derived_aircraft.hpp"

#include <istream>
#include <string>

#include "common/files/record_read_back.hpp"
#include "common/gear/catalogue_record_text.hpp"
#include "common/gear/catalogue_records.hpp"
#include "common/gear/stress_fit.hpp"
#include "rigidpave/files/aircraft_file.hpp"

namespace pave::rigid {

std::optional<AircraftType> derived_rigid_type(const catalogue::AircraftModel& model) {
  const catalogue::RigidRecord record =
      catalogue::make_rigid_record(model, catalogue::fit_rigid_coefficients(model));
  // Tested before any text is written, so an infinite or undefined fit gives no entry.
  if (!catalogue::is_finite(record)) return std::nullopt;
  return read_back_record<Catalogue>(
      kAircraftFileName, catalogue::rigid_record_text(record),
      [](Catalogue& one, std::istream& file, const std::string& name) {
        // Uses the stream overload, so the range checks of the file apply.
        load_aircraft_file(one, file, name);
      });
}

}  // namespace pave::rigid
