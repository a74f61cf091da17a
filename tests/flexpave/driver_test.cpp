// The driver's handling of the optional results of the end-of-run menu: each runs
// on the screen when chosen, is repeated at the end of later disk and printer
// reports, and is dropped by any change on the design parameter review screen.
#include "flexpave/dialogue/driver.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "flexpave/dialogue/compaction.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/swelling_subgrade.hpp"
#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using testing::file_text;
using testing::ScratchDirectory;
namespace fs = std::filesystem;

// One call of an optional section: its name, the output range and the request
// field as the routine found it.
struct Call {
  std::string section;
  int32_t first, last, request;
  bool operator==(const Call&) const = default;
};

class DriverTest : public ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    fs::copy_file(std::string(PAVE_SOURCE_DIR) + "/tests/sessions/flexpave/catalogue/FCRAFT.ZBX",
                  "FCRAFT.ZBX");
  }

  // Fake sections that note their calls, write one marker line to each channel and,
  // on the screen, leave the request set as the real dialogues do.
  OptionalResults recording_sections() {
    OptionalResults optional;
    const auto section = [this](std::string name, int32_t SectionAnswers::*request,
                                int32_t set_on_screen) {
      return [this, name, request, set_on_screen](const SectionContext&, SectionAnswers& answers,
                                                  OutputRange range, Console& console) {
        calls.push_back({name, range.first, range.last, answers.*request});
        range.for_each(
            [&](int channel) { console.write_lines(channel, Lines().line(" FAKE " + name)); });
        if (range.last == kScreen) answers.*request = set_on_screen;
      };
    };
    optional.stabilized_layers = section("STABILIZED", &SectionAnswers::stabilization_type, 4);
    optional.compaction_requirements =
        section("COMPACTION", &SectionAnswers::compaction_subgrade_type, 2);
    optional.swelling_subgrade_treatment =
        section("SWELLING", &SectionAnswers::swelling_requested, 1);
    return optional;
  }

  int run(const std::vector<std::string>& answers, const OptionalResults& optional) {
    std::string text;
    for (const std::string& answer : answers) text += answer + "\n";
    std::istringstream in(text);
    return run_flexpave(in, screen, errors, true, optional);
  }

  std::vector<Call> calls;
  std::ostringstream screen, errors;
};

// JET-D, no frost, subgrade CBR 7, one subbase of CBR 15, P-209; then the review
// screen is left with "CONTINUE CALCULATIONS" and the controlling aircraft pause
// and the menu pause are answered.
const std::vector<std::string> kDesignInputs = {"",  "3",  "0", "2500", "0", "2", "7",
                                                "1", "15", "1", "18",   "",  ""};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DriverTest, OptionalSectionsFollowReportsUntilAnInputChanges) {
  const int status =
      run(kDesignInputs + std::vector<std::string>{"3",    "",
                                                   "3",    "",
                                                   "4",    "",
                                                   "5",    "",  // each on the screen
                                                   "8",    "WITH SECTIONS",
                                                   "REP1",  // disk and printer
                                                   "2",    "7",
                                                   "2",    "18",
                                                   "",     "",  // review: base type P-208
                                                   "6",    "WITHOUT SECTIONS",
                                                   "REP2", "1"},
          recording_sections());
  EXPECT_EQ(status, 0);

  // Choices 3 and 4 clear their request before the section runs, choice 5 sets its
  // own; the report on 3..4 repeats all three in this order after the design.
  const std::vector<Call> expected = {{"STABILIZED", 0, 0, 0}, {"STABILIZED", 0, 0, 0},
                                      {"COMPACTION", 0, 0, 0}, {"SWELLING", 0, 0, 1},
                                      {"STABILIZED", 3, 4, 4}, {"COMPACTION", 3, 4, 2},
                                      {"SWELLING", 3, 4, 1}};
  EXPECT_EQ(calls, expected);

  const std::string with = file_text("REP1");
  const auto note = with.find("ADDITIONAL NOTE:");
  const auto stabilized = with.find(" FAKE STABILIZED\r\n");
  ASSERT_NE(note, std::string::npos);
  ASSERT_NE(stabilized, std::string::npos);
  EXPECT_LT(note, stabilized);
  EXPECT_LT(stabilized, with.find(" FAKE COMPACTION\r\n"));
  EXPECT_LT(with.find(" FAKE COMPACTION\r\n"), with.find(" FAKE SWELLING\r\n"));
  EXPECT_NE(file_text("LPT1").find("FAKE SWELLING\n"), std::string::npos);

  const std::string without = file_text("REP2");
  EXPECT_NE(without.find("ADDITIONAL NOTE:"), std::string::npos);
  EXPECT_EQ(without.find("FAKE"), std::string::npos);
}

// With the program's own sections: the review screen left without a change keeps
// the request, and the report after the new design pass prints the section for the
// design computed after the review.
TEST_F(DriverTest, ReviewWithoutChangeKeepsTheSectionsOfTheNextReport) {
  OptionalResults optional;
  optional.stabilized_layers = stabilized_layers;
  optional.compaction_requirements = compaction_requirements;
  optional.swelling_subgrade_treatment = swelling_subgrade_treatment;
  const int status = run(kDesignInputs + std::vector<std::string>{"4", "2", "",       // cohesive
                                                                  "2", "18", "", "",  // review
                                                                  "6", "KEPT", "REP1", "1"},
                         optional);
  EXPECT_EQ(status, 0);
  const std::string report = file_text("REP1");
  const auto note = report.find("ADDITIONAL NOTE:");
  const auto soil = report.find("COMPACTION REQUIREMENTS FOR COHESIVE    SUBGRADE SOILS\r\n");
  ASSERT_NE(note, std::string::npos);
  ASSERT_NE(soil, std::string::npos);
  EXPECT_LT(note, soil);
  EXPECT_TRUE(report.ends_with(
      "    CRITICAL   0.0 TO   7.0   7.0 TO  14.0  14.0 TO  21.0  21.0 TO  28.0\r\n"));
}

TEST_F(DriverTest, SectionLeftWithoutRequestIsNotRepeated) {
  OptionalResults optional = recording_sections();
  optional.stabilized_layers = [this](const SectionContext&, SectionAnswers& answers,
                                      OutputRange range, Console&) {
    calls.push_back({"STABILIZED", range.first, range.last, answers.stabilization_type});
    answers.stabilization_type = -1;  // a material answer of 0 or less
  };
  run(kDesignInputs + std::vector<std::string>{"3", "", "6", "REPORT", "REP1", "1"}, optional);
  EXPECT_EQ(calls, (std::vector<Call>{{"STABILIZED", 0, 0, 0}}));
}

TEST_F(DriverTest, MissingSectionsLeaveTheirChoicesWithoutEffect) {
  const int status = run(kDesignInputs + std::vector<std::string>{"3", "", "4", "", "5", "", "6",
                                                                  "REPORT", "REP1", "1"},
                         OptionalResults{});
  EXPECT_EQ(status, 0);
  const std::string shown = screen.str();
  // Each of the three choices brings back the pause and the menu, nothing else.
  const std::string menu_again =
      "WHAT WOULD YOU LIKE TO DO?  < 1 - 9 > ====> 3\n\nPress < ENTER > to continue. \n\n\n\n\n"
      "                          WHAT WOULD YOU LIKE TO DO?";
  EXPECT_NE(shown.find(menu_again), std::string::npos);
  EXPECT_NE(file_text("REP1").find("ADDITIONAL NOTE:"), std::string::npos);
}

// Lost printer output does not change the end of input: the run still ends with
// status 1, after the one line about the printer file.
TEST_F(DriverTest, EndOfInputAfterLostOutputKeepsItsStatus) {
  fs::create_symlink("/dev/full", "LPT1");
  const int status =
      run(kDesignInputs + std::vector<std::string>{"7", "PRINTED"}, recording_sections());
  EXPECT_EQ(status, 1);
  EXPECT_EQ(errors.str(), "flexpave: cannot write LPT1: No space left on device\n");
  EXPECT_NE(screen.str().find("Stop - End of input, program terminated.\n"), std::string::npos);
}

}  // namespace
}  // namespace pave::flex
