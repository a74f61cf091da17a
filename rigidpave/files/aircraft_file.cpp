// Loading of the rigid aircraft catalogue from "RCRAFT.ZBX".
#include "rigidpave/files/aircraft_file.hpp"

#include <array>
#include <istream>

#include "common/core/text_fields.hpp"
#include "common/files/aircraft_file_reader.hpp"

namespace pave::rigid {

namespace {

// Reads the nine numbers of one aircraft and, for dual-tandem gear, the three
// coefficients of the angled gear. False when the file ends before they are all read.
bool read_numbers(NumberGroupReader& reader, AircraftType& craft) {
  // The order of the reads is the order of the numbers in the file. A false return means the file
  // ended inside this aircraft, which is then not counted, whereas a value out of range goes to
  // fail and ends the whole load with AircraftFileError.
  if (!reader.next_real(craft.gross_load)) return false;
  if (craft.gross_load <= 0.0f) {
    reader.fail("gross load must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(craft.gear_divisor)) return false;
  if (craft.gear_divisor <= 0.0f) {
    reader.fail("gear divisor must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(craft.main_gear_load_fraction)) return false;
  if (craft.main_gear_load_fraction <= 0.0f) {
    reader.fail("main-gear load fraction must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(craft.pass_to_coverage_ratio)) return false;
  if (craft.pass_to_coverage_ratio <= 0.0f) {
    reader.fail("pass-to-coverage ratio must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_int(craft.gear_type)) return false;
  if (craft.gear_type < 1 || craft.gear_type > 5) {
    reader.fail("gear type must be 1 to 5, found " + reader.last_value());
  }
  if (!reader.next_int(craft.main_gear_wheels)) return false;
  if (craft.main_gear_wheels < 1) {
    reader.fail("number of main-gear wheels must be 1 or more, found " + reader.last_value());
  }
  // Index 1 holds the coefficients for gear parallel to the joint, index 2 those for angled gear.
  if (!reader.next_real(craft.stress_coef_a[1])) return false;
  if (!reader.next_real(craft.stress_coef_b[1])) return false;
  if (!reader.next_real(craft.stress_coef_c[1])) return false;
  reader.end_group();
  // Only gear type 3, the dual-tandem, has a second group of three numbers. Reading it for another
  // type would swallow the start of the next aircraft.
  if (craft.gear_type == 3) {
    if (!reader.next_real(craft.stress_coef_a[2])) return false;
    if (!reader.next_real(craft.stress_coef_b[2])) return false;
    if (!reader.next_real(craft.stress_coef_c[2])) return false;
    reader.end_group();
  } else {
    // Other gears repeat the parallel coefficients, so index 2 is filled for every type and a
    // lookup by orientation needs no special case.
    craft.stress_coef_a[2] = craft.stress_coef_a[1];
    craft.stress_coef_b[2] = craft.stress_coef_b[1];
    craft.stress_coef_c[2] = craft.stress_coef_c[1];
  }
  return true;
}

}  // namespace

void load_aircraft_file(Catalogue& catalogue, std::istream& in, std::string_view file_name) {
  NumberGroupReader reader(in, "rigidpave", file_name);
  // The shared reader walks the records and calls read_numbers for the numeric part of each.
  read_catalogue_records(catalogue, reader, read_numbers);
}

void load_aircraft_file(Catalogue& catalogue, const std::string& path) {
  RegularFileStream in = open_aircraft_file("rigidpave", path, kSampleCatalogue);
  // The path itself serves as the file name in the messages.
  load_aircraft_file(catalogue, in, path);
}

}  // namespace pave::rigid
