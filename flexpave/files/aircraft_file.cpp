// Loading of the flexible aircraft catalogue from "FCRAFT.ZBX".
#include "flexpave/files/aircraft_file.hpp"

#include <istream>

#include "common/core/text_fields.hpp"
#include "common/files/aircraft_file_reader.hpp"

namespace pave::flex {

namespace {

// Reads the 21 numbers of one type; false when the file ends before all are read.
bool read_group(NumberGroupReader& reader, AircraftType& type) {
  // The reads follow the order of the numbers in the file, so moving one would shift every later
  // value into the wrong field. Each check stands directly after its read because last_value()
  // supplies the text of the number just read.
  if (!reader.next_int(type.main_gear_wheels)) return false;
  if (type.main_gear_wheels < 1) {
    reader.fail("number of main-gear wheels must be 1 or more, found " + reader.last_value());
  }
  // The limits 1 and 8 are both accepted; 0 or 9 ends the loading with an error.
  if (!reader.next_int(type.alpha_curve)) return false;
  if (type.alpha_curve < 1 || type.alpha_curve > 8) {
    reader.fail("load-repetition curve must be 1 to 8, found " + reader.last_value());
  }
  if (!reader.next_int(type.wheels_per_gear)) return false;
  if (type.wheels_per_gear < 1) {
    reader.fail("number of wheels per gear must be 1 or more, found " + reader.last_value());
  }
  if (!reader.next_real(type.main_gear_load_fraction)) return false;
  if (type.main_gear_load_fraction <= 0.0f) {
    reader.fail("main-gear load fraction must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_int(type.gear_type)) return false;
  if (type.gear_type < 1 || type.gear_type > 5) {
    reader.fail("gear type must be 1 to 5, found " + reader.last_value());
  }
  if (!reader.next_real(type.tire_contact_area)) return false;
  if (type.tire_contact_area <= 0.0f) {
    reader.fail("tire contact area must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(type.gross_load)) return false;
  if (type.gross_load <= 0.0f) {
    reader.fail("gross load must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(type.pass_to_coverage_ratio)) return false;
  // compute_equivalent_departures multiplies by this ratio, so a 0 would turn any traffic into
  // zero departures.
  if (type.pass_to_coverage_ratio <= 0.0f) {
    reader.fail("pass-to-coverage ratio must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(type.pass_to_coverage_ratio_2)) return false;
  if (!reader.next_int(type.min_surface_thickness)) return false;
  if (!reader.next_int(type.min_base_class)) return false;
  // Eleven numbers come before this loop, so the factors make up the other 10 of the 21. They are
  // stored from index 1.
  for (int32_t k = 1; k <= kEswlDepths; ++k) {
    if (!reader.next_real(type.eswl_factor[k])) return false;
  }
  // Reached only with the whole group read; a group cut short has already returned false.
  reader.end_group();
  return true;
}

}  // namespace

// read_group is handed over as the callback for the number group of one type, and its false result
// is how a table that ends early is noticed.
void load_aircraft_file(Catalogue& catalogue, std::istream& in, std::string_view file_name) {
  NumberGroupReader reader(in, "flexpave", file_name);
  read_catalogue_records(catalogue, reader, read_group);
}

// Passes the full path as the file name, so that messages show which file was opened instead of
// the default name.
void load_aircraft_file(Catalogue& catalogue, const std::string& path) {
  RegularFileStream in = open_aircraft_file("flexpave", path, kSampleCatalogue);
  load_aircraft_file(catalogue, in, path);
}

}  // namespace pave::flex
