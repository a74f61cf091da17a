// Loading of the flexible aircraft catalogue from "FCRAFT.ZBX".
#include "flexpave/aircraft_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "common/console.hpp"
#include "common/record.hpp"

namespace pave::flex {

namespace {

// Reads the file by lines and, inside a group of numbers, by values. Values are
// separated by blanks, tabs, commas or line ends, several separators in a row
// counting as one. A group starts on a fresh line; what is left of the line after
// the group's last value is not read, so the next name line is the following line.
class GroupReader {
 public:
  GroupReader(std::istream& in, std::string_view file_name) : in_(in), file_name_(file_name) {}

  // The next whole line; false at the end of the file.
  bool next_line(std::string& line) {
    in_group_ = false;
    if (!std::getline(in_, current_)) {
      if (in_.bad()) fail_reading();
      return false;
    }
    ++line_number_;
    if (!current_.empty() && current_.back() == '\r') current_.pop_back();
    line = current_;
    return true;
  }

  void end_group() { in_group_ = false; }

  // The next value of the group, on this line or a later one; false at the end.
  bool next_value(std::string& value) {
    for (;;) {
      if (in_group_) {
        while (position_ < current_.size() && is_separator(current_[position_])) ++position_;
        if (position_ < current_.size()) {
          const std::size_t start = position_;
          while (position_ < current_.size() && !is_separator(current_[position_])) ++position_;
          value = current_.substr(start, position_ - start);
          return true;
        }
      }
      std::string ignored;
      if (!next_line(ignored)) return false;
      in_group_ = true;
      position_ = 0;
    }
  }

  bool next_int(int32_t& value) {
    if (!next_value(last_)) return false;
    int32_t parsed = 0;
    if (last_.find('/') != std::string::npos || parse_int_answer(last_, parsed) != Answer::value) {
      fail("expected an integer, found \"" + last_ + "\"");
    }
    value = parsed;
    return true;
  }

  bool next_real(float& value) {
    if (!next_value(last_)) return false;
    float parsed = 0.0f;
    if (last_.find('/') != std::string::npos || parse_real_answer(last_, parsed) != Answer::value) {
      fail("expected a number, found \"" + last_ + "\"");
    }
    value = parsed;
    return true;
  }

  // The value read last, as it stands in the file.
  const std::string& last_value() const { return last_; }

  [[noreturn]] void fail(const std::string& problem) const {
    throw AircraftFileError("flexpave: " + std::string(file_name_) + " line " +
                            std::to_string(line_number_) + ": " + problem);
  }

 private:
  static bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

  [[noreturn]] void fail_reading() const {
    throw AircraftFileError("flexpave: cannot read " + std::string(file_name_) + ": " +
                            std::strerror(errno));
  }

  std::istream& in_;
  std::string_view file_name_;
  std::string current_;
  std::string last_;
  std::size_t position_ = 0;
  bool in_group_ = false;  // the current line belongs to a group of numbers
  int line_number_ = 0;
};

// Reads the 21 numbers of one type; false when the file ends before all are read.
bool read_group(GroupReader& reader, AircraftType& type) {
  if (!reader.next_int(type.main_gear_wheels)) return false;
  if (type.main_gear_wheels < 1) {
    reader.fail("number of main-gear wheels must be 1 or more, found " + reader.last_value());
  }
  if (!reader.next_int(type.alpha_curve)) return false;
  if (type.alpha_curve < 1 || type.alpha_curve > 8) {
    reader.fail("load-repetition curve must be 1 to 8, found " + reader.last_value());
  }
  if (!reader.next_int(type.wheels_per_gear)) return false;
  if (type.wheels_per_gear < 1) {
    reader.fail("number of wheels per gear must be 1 or more, found " + reader.last_value());
  }
  if (!reader.next_real(type.main_gear_load_fraction)) return false;
  if (!reader.next_int(type.gear_type)) return false;
  if (type.gear_type < 1 || type.gear_type > 5) {
    reader.fail("gear type must be 1 to 5, found " + reader.last_value());
  }
  if (!reader.next_real(type.tire_contact_area)) return false;
  if (type.tire_contact_area <= 0.0f) {
    reader.fail("tire contact area must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(type.gross_load)) return false;
  if (!reader.next_real(type.pass_to_coverage_ratio)) return false;
  if (type.pass_to_coverage_ratio <= 0.0f) {
    reader.fail("pass-to-coverage ratio must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(type.pass_to_coverage_ratio_2)) return false;
  if (!reader.next_int(type.min_surface_thickness)) return false;
  if (!reader.next_int(type.min_base_class)) return false;
  for (int32_t k = 1; k <= kEswlDepths; ++k) {
    if (!reader.next_real(type.eswl_factor[k])) return false;
  }
  reader.end_group();
  return true;
}

}  // namespace

void load_aircraft_file(FlexState& state, std::istream& in, std::string_view file_name) {
  GroupReader reader(in, file_name);
  std::string line;
  for (int header = 1; header <= 2; ++header) {
    if (!reader.next_line(line)) {
      throw AircraftFileError("flexpave: " + std::string(file_name) +
                              ": the file ends within its two header lines");
    }
  }
  state.aircraft_type_count = 0;
  for (int32_t i = 1; i <= kMaxAircraftTypes; ++i) {
    if (!reader.next_line(line)) return;
    AircraftType type;
    type.aircraft_name =
        padded(std::string_view(line).substr(0, std::min<std::size_t>(line.size(), 12)),
               kAircraftNameWidth);
    type.aircraft_code = line.size() > 12 ? line.substr(12, 1) : std::string(" ");
    if (!read_group(reader, type)) return;
    state.aircraft[i] = type;
    state.aircraft_type_count = i;
  }
}

void load_aircraft_file(FlexState& state, const std::string& path) {
  errno = 0;
  std::ifstream in(path);
  std::error_code ignored;
  if (in.is_open() && std::filesystem::is_directory(path, ignored)) {
    in.close();
    errno = EISDIR;
  }
  if (!in.is_open()) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    throw AircraftFileError("flexpave: cannot open " + path + ": " + reason +
                            " (a sample catalogue is data/FCRAFT.ZBX in the source tree;"
                            " copy it into the working directory)");
  }
  load_aircraft_file(state, in, path);
}

}  // namespace pave::flex
