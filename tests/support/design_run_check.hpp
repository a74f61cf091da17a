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
  std::string expected;  // "bad.toml:LINE: key: ..."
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

}  // namespace pave::testing_support
