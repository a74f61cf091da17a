// Runs the built program on design files in a scratch working directory, and the
// checks that hold for both programs: the shipped examples run, bad files are
// refused with their lines and leave nothing behind, an existing report file is kept
// unless --force is given, and --json - gives standard output to the JSON alone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/files/json_results.hpp"
#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::testing_support {

class DesignRunTest : public ScratchDirectoryTest {
 protected:
  static ProgramRun design_run(const std::vector<std::string>& arguments) {
    return run_program(PAVE_PROGRAM, std::chrono::seconds(30), arguments);
  }
  static void write_file(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  // The names in the working directory, without the caught output of the run.
  static std::set<std::string> files() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      if (name != ".screen" && name != ".stderr") names.insert(name);
    }
    return names;
  }
};

// A bad design file and the start of the line it must give on standard error.
struct BadFileCase {
  const char* what;
  std::string text;
  std::string expected;  // "flexpave: bad.toml:LINE: key: ..."
};

// Every example of `examples` runs: exit 0, a printed report on standard output, a
// JSON file that parses and names the program, and no printer file.
inline void check_shipped_examples(const std::string& program, const std::string& examples,
                                   const std::string& catalogue) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".toml") continue;
    // Chart files (a design file and a [chart] table) are drawn by --chart.
    if (entry.path().filename().string().starts_with("chart_")) continue;
    ++count;
    SCOPED_TRACE(entry.path().string());
    const ProgramRun run = run_program(PAVE_PROGRAM, std::chrono::seconds(30),
                                       {"--design", entry.path().string(), "--catalogue", catalogue,
                                        "--json", "out.json", "--force"});
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_NE(run.screen.find("DESIGN PROGRAM"), std::string::npos);
    const Json json = Json::parse(whole_file("out.json"));
    EXPECT_EQ(json["program"], program);
    EXPECT_TRUE(json.contains("results"));
    EXPECT_FALSE(std::filesystem::exists("LPT1"));
  }
  EXPECT_GE(count, 3);
}

// The report heading holds the title in a field of 40 characters: a title is printed
// whole, after the heading's blanks, and padded with blanks to 40 characters, however
// many bytes its letters take. `designs` are design files without a title (a regular
// and a light-aircraft design, whose headings are written apart); each is run with
// titles of ASCII, of two-byte and of three-byte letters.
inline void check_title_fields(const std::string& catalogue,
                               const std::vector<std::string>& designs) {
  std::string e_acute;  // 21 letters of two bytes, the case of 42 bytes
  for (int i = 0; i < 21; ++i) e_acute += "\xC3\x89";
  const struct {
    std::string title;
    std::size_t characters;
  } titles[] = {
      {"RUNWAY 09-27", 12},
      {"APRON GEN\xC3\x88VE", 12},
      {e_acute, 21},
      {"PISTE 05/23 \xE2\x80\x93 A\xC3\x89ROPORT DE GEN\xC3\x88VE (LSGG).", 40},
  };
  for (const std::string& design : designs) {
    for (const auto& t : titles) {
      SCOPED_TRACE(t.title + "\n" + design);
      std::ofstream("titled.toml", std::ios::binary) << "title = \"" << t.title << "\"\n" << design;
      const ProgramRun run = run_program(PAVE_PROGRAM, std::chrono::seconds(30),
                                         {"--design", "titled.toml", "--catalogue", catalogue});
      EXPECT_EQ(run.exit_status, 0) << run.errors;
      const std::size_t at = run.screen.find(t.title);
      if (at == std::string::npos) {
        ADD_FAILURE() << "the report does not hold the title";
        continue;
      }
      const std::size_t begin = run.screen.rfind('\n', at) + 1;
      const std::size_t end = run.screen.find('\n', at);
      EXPECT_EQ(run.screen.substr(begin, at - begin).find_first_not_of(' '), std::string::npos);
      EXPECT_EQ(run.screen.substr(at + t.title.size(), end - at - t.title.size()),
                std::string(40 - t.characters, ' '));
    }
  }
}

}  // namespace pave::testing_support
