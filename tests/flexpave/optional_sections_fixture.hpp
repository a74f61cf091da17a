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

#include "common/console/console.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/dialogue/optional_results.hpp"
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

// A design and what its optional sections work from: the catalogue, the inputs,
// the design as last computed (or the light-aircraft design) and the answers of the
// sections. As in the dialogue, a regular design keeps the sections computed on the
// screen in its own sections, which its disk and printer passes print.
struct SectionDesign {
  Catalogue catalogue;
  FlexInputs inputs;
  FlexDesign design;
  LightDesign light;
  bool light_aircraft = false;
  SectionAnswers answers;

  SectionContext context() {
    if (light_aircraft) return {catalogue, inputs, nullptr, &light};
    return {catalogue, inputs, &design, nullptr, &design.sections};
  }
};

// A design whose controlling aircraft is mix entry 1 of catalogue type 1.
inline SectionDesign state_with_controlling_aircraft(int32_t gear_type, float design_load) {
  SectionDesign state;
  state.catalogue.aircraft_type_count = 1;
  state.catalogue.aircraft[1].aircraft_name = "TEST-JET";
  state.catalogue.aircraft[1].gear_type = gear_type;
  state.inputs.traffic.mix_count = 1;
  state.inputs.traffic.mix[1] = {1, design_load, 0.0f};
  state.design.controlling.mix_count = 1;
  state.design.controlling.entry[1].mix_design_load_copy = design_load;
  state.design.controlling.controlling_entry = 1;
  state.design.controlling.controlling_type = 1;
  return state;
}

}  // namespace pave::flex::testing
