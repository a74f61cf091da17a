// Shared fixture of the optional-section and light-aircraft tests: the console on
// strings of all tests, and a scratch working directory for the disk report file
// and the printer file LPT1.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"
#include "support/scratch_directory.hpp"
#include "support/string_console.hpp"

namespace pave::flex::testing {

namespace fs = std::filesystem;

using StringConsole = testing_support::StringConsole;

inline std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string blanks(int n) {
  return std::string(n, ' ');
}

// The screen text of a line that starts in column `column` (the record holds
// `column` blanks before the text; the first is the carriage-control character).
inline std::string at_column(int column, const std::string& text) {
  return blanks(column - 1) + text + "\n";
}

inline std::string empty_screen_lines(int n) {
  return std::string(n, '\n');
}

// A working directory of its own for each test, removed afterwards.
class ScratchDirectory : public testing_support::ScratchDirectoryTest {
 protected:
};

// A design whose controlling aircraft is mix entry 1 of catalogue type 1.
inline FlexState state_with_controlling_aircraft(int32_t gear_type, float design_load) {
  FlexState state;
  state.aircraft_type_count = 1;
  state.aircraft[1].aircraft_name = "TEST-JET    ";
  state.aircraft[1].gear_type = gear_type;
  state.mix_count = 1;
  state.mix[1].mix_type = 1;
  state.mix[1].mix_design_load = design_load;
  state.mix[1].mix_design_load_copy = design_load;
  state.controlling_entry = 1;
  state.controlling_type = 1;
  return state;
}

}  // namespace pave::flex::testing
