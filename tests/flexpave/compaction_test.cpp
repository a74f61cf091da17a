#include "flexpave/dialogue/compaction.hpp"

#include <gtest/gtest.h>

#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using namespace pave::flex::testing;

TEST(CompactionGroup, GearTypeAndLoadThresholds) {
  struct Case {
    int32_t gear;
    float load;
    int32_t group;
  } cases[] = {
      // Dual gear: a load on a threshold falls in the lower group.
      {2, 50000.0f, 4},
      {2, 50001.0f, 5},
      {2, 100000.0f, 5},
      {2, 100001.0f, 6},
      {2, 150000.0f, 6},
      {2, 150001.0f, 7},
      // Single and dual tandem share their groups.
      {1, 100000.0f, 8},
      {3, 100000.0f, 8},
      {1, 200000.0f, 9},
      {3, 200000.0f, 9},
      {1, 300000.0f, 10},
      {3, 300001.0f, 11},
      {1, 300001.0f, 11},
      {4, 400000.0f, 12},
      {4, 600000.0f, 13},
      {4, 600001.0f, 14},
      // Gear type 5: 12500 lb is already the upper group.
      {5, 12499.0f, 15},
      {5, 12500.0f, 16},
      // Any other gear type.
      {0, 30000.0f, 1},
      {6, 30001.0f, 2},
      {-1, 50000.0f, 2},
      {9, 50001.0f, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compaction_group(c.gear, c.load), c.group) << "gear " << c.gear << " load " << c.load;
  }
}

TEST(CompactionDepths, TableRowsBySoilType) {
  EXPECT_EQ(compaction_depths(5, 2), (std::array<int32_t, 4>{6, 12, 19, 25}));
  EXPECT_EQ(compaction_depths(5, 1), (std::array<int32_t, 4>{17, 30, 42, 55}));
  EXPECT_EQ(compaction_depths(1, 1), (std::array<int32_t, 4>{8, 18, 32, 44}));
  EXPECT_EQ(compaction_depths(9, 2), (std::array<int32_t, 4>{6, 12, 18, 26}));
  EXPECT_EQ(compaction_depths(12, 2), (std::array<int32_t, 4>{8, 15, 20, 28}));
  EXPECT_EQ(compaction_depths(16, 1), (std::array<int32_t, 4>{8, 12, 24, 36}));
  EXPECT_EQ(compaction_depths(16, 2), (std::array<int32_t, 4>{6, 9, 12, 15}));
}

// The question screen of the soil type, as it appears with its answer echoed.
std::string soil_type_question(const std::string& answer) {
  return empty_screen_lines(4) +
         at_column(13, "DEPTH OF SUBGRADE COMPACTION DEPENDS ON TYPE OF SUBGRADE.") +
         empty_screen_lines(6) + at_column(25, "TYPE OF SUBGRADE MAY BE EITHER:") + "\n" +
         at_column(25, "      < 1 >  COHESIONLESS") + at_column(25, "      < 2 >  COHESIVE") +
         empty_screen_lines(12) + "ENTER TYPE OF SUBGRADE.  < 1 OR 2 > ====> " + answer + "\n";
}

TEST(CompactionRequirements, ScreenRunAsksTheSoilTypeAndShowsTheCriticalRow) {
  // A refused answer and an unreadable one show the whole question again.
  StringConsole s("3\nX\n2\n");
  SectionDesign state = state_with_controlling_aircraft(2, 75000.0f);
  // An earlier run chose cohesionless soil; the menu choice clears the type and the
  // question comes again.
  state.answers.compaction_subgrade_type = 1;
  state.answers.compaction_subgrade_type = 0;
  compaction_requirements(state.context(), state.answers, kScreenPass, s.console);
  EXPECT_EQ(state.answers.compaction_subgrade_type, 2);
  EXPECT_EQ(compaction_soil_text(state.answers.compaction_subgrade_type), "COHESIVE    ");

  const std::string expected =
      soil_type_question("3") + soil_type_question("X") + soil_type_question("2") +
      empty_screen_lines(4) + at_column(16, "C O M P A C T I O N   R E Q U I R E M E N T S") +
      at_column(16, std::string(45, '-')) +
      at_column(11, "1) SPECIFICATION ITEM P-152 COVERS THE CONSTRUCTION") +
      at_column(11, "   AND DENSITY CONTROL OF SUBGRADE SOILS.  FOR") +
      at_column(11, "   COMPACTION CONTROL USE ZBX T-611.") + "\n" +
      at_column(11, "2) THE MINIMUM DENSITY FOR FILLS SHOULD BE 90 % FOR") +
      at_column(11, "   COHESIVE SOILS AND 95 % FOR NONCOHESIVE SOILS.") +
      at_column(11, "   THE TOP 9 INCHES OF THE FILL SHOULD BE 5 % HIGHER") +
      at_column(11, "   THAN THE MINIMUMS.  NONCOHESIVE SOILS ARE THOSE SOILS") +
      at_column(11, "   HAVING A  P.I.  LESS THAN 6.") + "\n" +
      at_column(11, "3) CUT AREAS SHOULD HAVE NATURAL DENSITIES SHOWN") +
      at_column(11, "   OR BE TREATED TO OBTAIN THOSE DENSITIES.") + "\n" +
      at_column(11, "4) FOR SWELLING SOILS , REDUCED DENSITIES MAY BE USED.") +
      at_column(11, "   COMPACTION REQUIREMENTS FOR COHESIVE    SUBGRADE SOILS") + "\n" +
      at_column(12, "DEPTH BELOW ** T O P   O F   S U B G R A D E ** IN INCHES") +
      at_column(11, " TRAF      FOR DEGREE OF COMPACTION AS % OF ZBX T-611 DENSITY") +
      at_column(12, "AREA     95            90             85             80") +
      at_column(11, std::string(62, '-')) +
      at_column(4, "CRITICAL   0.0 TO   6.0   6.0 TO  12.0  12.0 TO  19.0  19.0 TO  25.0");
  EXPECT_EQ(s.screen.str(), expected);
}

TEST_F(ScratchDirectory, CompactionOnDiskAndPrinterUsesTheStoredSoilType) {
  SectionDesign state = state_with_controlling_aircraft(5, 12500.0f);
  {
    StringConsole s("1\n");
    s.console.open_printer();
    // cohesionless, group 16
    compaction_requirements(state.context(), state.answers, kScreenPass, s.console);
    EXPECT_EQ(compaction_soil_text(state.answers.compaction_subgrade_type), "NONCOHESIVE ");
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("COMPACT", open_name, DiskMode::create_new).ok);
    const std::size_t screen_before = s.screen.str().size();
    compaction_requirements(state.context(), state.answers, kDiskAndPrinterPass, s.console);
    // Nothing is asked and nothing reaches the screen on a report pass.
    EXPECT_EQ(s.screen.str().size(), screen_before);
    s.console.close_disk();
    s.console.close_printer();
  }
  const std::string disk = file_text("COMPACT");
  const std::string printer = file_text("LPT1");
  // The disk file keeps every record unchanged, carriage control included.
  EXPECT_EQ(disk.substr(0, 8), "\r\n\r\n\r\n\r\n");
  EXPECT_NE(disk.find("\r\n" + blanks(11) +
                      "   COMPACTION REQUIREMENTS FOR NONCOHESIVE SUBGRADE SOILS\r\n"),
            std::string::npos);
  EXPECT_NE(disk.find("\r\n" + blanks(12) + "AREA    100" + blanks(12) + "95" + blanks(13) + "90" +
                      blanks(13) + "85\r\n"),
            std::string::npos);
  const std::string row =
      blanks(4) + "CRITICAL   0.0 TO   8.0   8.0 TO  12.0  12.0 TO  24.0  24.0 TO  36.0";
  EXPECT_EQ(disk.substr(disk.size() - row.size() - 2), row + "\r\n");
  // The printer starts the section on a new page; its lines lose the control blank.
  EXPECT_EQ(printer.substr(0, 5), "\f\n\n\n\n");
  EXPECT_EQ(printer.substr(printer.size() - row.size()), row.substr(1) + "\n");
  EXPECT_EQ(printer.find('\f', 1), std::string::npos);
}

// The section the screen computes is kept with the design, in place of one of an
// earlier run, and disk and printer passes print the kept section: a soil type
// changed in the answers afterwards does not reach them.
TEST_F(ScratchDirectory, ReportPassPrintsTheCompactionKeptByTheScreen) {
  SectionDesign state = state_with_controlling_aircraft(2, 75000.0f);  // group 5
  state.design.sections.compaction = compaction_section(2, 75000.0f, 1);
  {
    StringConsole s("2\n");
    compaction_requirements(state.context(), state.answers, kScreenPass, s.console);
    ASSERT_TRUE(state.design.sections.compaction);
    EXPECT_EQ(state.design.sections.compaction->subgrade_type, 2);
    EXPECT_EQ(state.design.sections.compaction->depths, (std::array<int32_t, 4>{6, 12, 19, 25}));
    state.answers.compaction_subgrade_type = 1;
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("COMPACT", open_name, DiskMode::create_new).ok);
    compaction_requirements(state.context(), state.answers, kDiskPass, s.console);
    s.console.close_disk();
  }
  const std::string disk = file_text("COMPACT");
  EXPECT_NE(disk.find("COMPACTION REQUIREMENTS FOR COHESIVE    SUBGRADE SOILS\r\n"),
            std::string::npos);
  EXPECT_TRUE(disk.ends_with(
      blanks(4) + "CRITICAL   0.0 TO   6.0   6.0 TO  12.0  12.0 TO  19.0  19.0 TO  25.0\r\n"));
}

}  // namespace
}  // namespace pave::flex
