// Loading of the rigid aircraft catalogue from "RCRAFT.ZBX".
#include "rigidpave/aircraft_file.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "common/console.hpp"
#include "common/record.hpp"

namespace pave::rigid {

namespace {

// Reads the file line by line and, within a group of numbers, value by value.
// Values are separated by blanks, tabs, commas or line ends; several separators in
// a row count as one. Every group of numbers starts on a fresh line, and what is
// left of the line after the group's last value is not read.
class CatalogueReader {
 public:
  CatalogueReader(std::istream& in, std::string_view file_name) : in_(in), file_name_(file_name) {}

  // The next whole line (the rest of the current one is dropped). False at the end.
  bool next_line(std::string& line) {
    in_use_ = false;
    if (!std::getline(in_, line_)) {
      if (in_.bad()) fail_reading();
      return false;
    }
    ++line_number_;
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    line = line_;
    return true;
  }

  // Ends the current group of numbers: the next group starts on a new line.
  void end_group() { in_use_ = false; }

  // The next value of the current group, possibly on a later line. False at the end.
  bool next_value(std::string& value) {
    for (;;) {
      if (in_use_) {
        while (position_ < line_.size() && is_separator(line_[position_])) ++position_;
        if (position_ < line_.size()) {
          std::size_t start = position_;
          while (position_ < line_.size() && !is_separator(line_[position_])) ++position_;
          value = line_.substr(start, position_ - start);
          return true;
        }
      }
      std::string ignored;
      if (!next_line(ignored)) return false;
      in_use_ = true;
      position_ = 0;
    }
  }

  // A real value of the current group; false at the end of the file.
  bool next_real(float& value) {
    std::string text;
    if (!next_value(text)) return false;
    float parsed = 0.0f;
    if (text.find('/') != std::string::npos || parse_real_answer(text, parsed) != Answer::value) {
      fail("expected a number, found \"" + text + "\"");
    }
    value = parsed;
    last_value_ = text;
    return true;
  }

  // A whole-number value of the current group; false at the end of the file.
  bool next_int(int32_t& value) {
    std::string text;
    if (!next_value(text)) return false;
    int32_t parsed = 0;
    if (text.find('/') != std::string::npos || parse_int_answer(text, parsed) != Answer::value) {
      fail("expected an integer, found \"" + text + "\"");
    }
    value = parsed;
    last_value_ = text;
    return true;
  }

  // The text of the value read last, as it stands in the file.
  const std::string& last_value() const { return last_value_; }
  int line_number() const { return line_number_; }

  [[noreturn]] void fail(const std::string& problem) const {
    throw AircraftFileError("rigidpave: " + std::string(file_name_) + " line " +
                            std::to_string(line_number_) + ": " + problem);
  }

  [[noreturn]] void fail_reading() const {
    throw AircraftFileError("rigidpave: cannot read " + std::string(file_name_) + ": " +
                            std::strerror(errno));
  }

 private:
  static bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

  std::istream& in_;
  std::string_view file_name_;
  std::string line_;
  std::string last_value_;
  std::size_t position_ = 0;
  bool in_use_ = false;  // the current line still belongs to a group of numbers
  int line_number_ = 0;
};

// One aircraft as read from the file, before it is known to be complete.
struct AircraftRecord {
  std::string name;
  std::string code;
  float gross_load = 0.0f;
  float gear_divisor = 0.0f;
  float main_gear_load_fraction = 0.0f;
  float pass_to_coverage_ratio = 0.0f;
  int32_t gear_type = 0;
  int32_t main_gear_wheels = 0;
  std::array<float, kOrientations + 1> a{};
  std::array<float, kOrientations + 1> b{};
  std::array<float, kOrientations + 1> c{};
};

// Reads the nine numbers of one aircraft and, for dual-tandem gear, the three
// coefficients of the angled gear. False when the file ends before they are all read.
bool read_numbers(CatalogueReader& reader, AircraftRecord& craft) {
  if (!reader.next_real(craft.gross_load)) return false;
  if (!reader.next_real(craft.gear_divisor)) return false;
  if (craft.gear_divisor <= 0.0f) {
    reader.fail("gear divisor must be greater than 0, found " + reader.last_value());
  }
  if (!reader.next_real(craft.main_gear_load_fraction)) return false;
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
  if (!reader.next_real(craft.a[1])) return false;
  if (!reader.next_real(craft.b[1])) return false;
  if (!reader.next_real(craft.c[1])) return false;
  reader.end_group();
  if (craft.gear_type == 3) {
    if (!reader.next_real(craft.a[2])) return false;
    if (!reader.next_real(craft.b[2])) return false;
    if (!reader.next_real(craft.c[2])) return false;
    reader.end_group();
  } else {
    craft.a[2] = craft.a[1];
    craft.b[2] = craft.b[1];
    craft.c[2] = craft.c[1];
  }
  return true;
}

void store(RigidState& state, int32_t i, const AircraftRecord& craft) {
  state.aircraft_name[i] = craft.name;
  state.aircraft_code[i] = craft.code;
  state.gross_load[i] = craft.gross_load;
  state.gear_divisor[i] = craft.gear_divisor;
  state.main_gear_load_fraction[i] = craft.main_gear_load_fraction;
  state.pass_to_coverage_ratio[i] = craft.pass_to_coverage_ratio;
  state.gear_type[i] = craft.gear_type;
  state.main_gear_wheels[i] = craft.main_gear_wheels;
  for (int32_t o = 1; o <= kOrientations; ++o) {
    state.stress_coef_a[i][o] = craft.a[o];
    state.stress_coef_b[i][o] = craft.b[o];
    state.stress_coef_c[i][o] = craft.c[o];
  }
}

}  // namespace

void load_aircraft_file(RigidState& state, std::istream& in, std::string_view file_name) {
  CatalogueReader reader(in, file_name);
  std::string line;
  for (int header = 1; header <= 2; ++header) {
    if (!reader.next_line(line)) {
      throw AircraftFileError("rigidpave: " + std::string(file_name) +
                              ": the file ends within its two header lines");
    }
  }
  state.aircraft_type_count = 0;
  for (int32_t i = 1; i <= kMaxAircraftTypes; ++i) {
    if (!reader.next_line(line)) return;
    AircraftRecord craft;
    craft.name = padded(line.substr(0, std::min<std::size_t>(line.size(), kAircraftNameWidth)),
                        kAircraftNameWidth);
    craft.code = line.size() > kAircraftNameWidth ? line.substr(kAircraftNameWidth, 1) : " ";
    if (!read_numbers(reader, craft)) return;
    store(state, i, craft);
    state.aircraft_type_count = i;
  }
}

void load_aircraft_file(RigidState& state, const std::string& path) {
  errno = 0;
  std::ifstream in(path);
  std::error_code ignored;
  if (in && std::filesystem::is_directory(path, ignored)) {
    in.close();
    errno = EISDIR;
  }
  if (!in.is_open()) {
    std::string reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    throw AircraftFileError("rigidpave: cannot open " + path + ": " + reason +
                            " (a sample catalogue is data/RCRAFT.ZBX in the source tree;"
                            " copy it into the working directory)");
  }
  load_aircraft_file(state, in, path);
}

}  // namespace pave::rigid
