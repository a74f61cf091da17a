/*
 * Turns a gear model into a catalogue entry by writing its record as text and loading that text
 * with the catalogue file's own loader.
 */
#include "flexpave/files/derived_aircraft.hpp"

#include <istream>
#include <string>

#include "common/files/record_read_back.hpp"
#include "common/gear/catalogue_record_text.hpp"
#include "common/gear/catalogue_records.hpp"
#include "flexpave/files/aircraft_file.hpp"

namespace pave::flex {

std::optional<AircraftType> derived_flex_type(const catalogue::AircraftModel& model) {
  const catalogue::FlexibleRecord record = catalogue::make_flexible_record(model);
  // Checked before the text is written, so a NaN or infinity gives an empty result.
  if (!catalogue::is_finite(record)) return std::nullopt;
  return read_back_record<Catalogue>(
      kAircraftFileName, catalogue::flexible_record_text(record),
      [](Catalogue& one, std::istream& file, const std::string& name) {
        load_aircraft_file(one, file, name);
      });
}

}  // namespace pave::flex
