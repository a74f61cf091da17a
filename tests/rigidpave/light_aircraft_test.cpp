#include "rigidpave/dialogue/light_aircraft.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"
#include "support/scratch_directory.hpp"
#include "support/string_console.hpp"

namespace pave::rigid {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Expected texts, written from the layouts: a record of n blanks followed by a
// text shows on the screen and the printer with n - 1 blanks (the first blank is
// the carriage control) and goes to the disk file unchanged with CR LF.

std::string shown(int n, const std::string& text) {
  return std::string(n - 1, ' ') + text + "\n";
}
std::string blank_lines(int n) {
  return std::string(n, '\n');
}
const std::string q = "\"";

std::string soil_screen(const std::string& answer) {
  return blank_lines(10) + shown(10, "                   SOIL CONDITIONS") + blank_lines(1) +
         shown(10, " HERE YOU ARE ASKED TO ENTER THE NUMBER CORRESPONDING TO ") +
         shown(10, " THE CONDITIONS FOR THIS DESIGN.") + blank_lines(1) +
         shown(10, " EXAMPLE #1 - TO CHOOSE A " + q + "GP" + q + " TYPE SOIL WITH POOR DRAINAGE") +
         shown(14, "          AND NO FROST, YOU WOULD ENTER " + q + "7" + q + ".") +
         shown(10, " EXAMPLE #2 - TO CHOOSE A " + q + "GC" + q + " TYPE SOIL WITH GOOD DRAINAGE") +
         shown(10, "              AND FROST, YOU WOULD ENTER " + q + "10" + q + ".") +
         blank_lines(3) + shown(10, "     SOIL           GOOD DRAINAGE         POOR DRAINAGE") +
         shown(10, "CLASSIFICATION     NO FROST  FROST       NO FROST  FROST") + blank_lines(1) +
         shown(10, "      GW               1       2             3       4") +
         shown(10, "      GP               5       6             7       8") +
         shown(10, "  GM, GC, SW           9      10            11      12") +
         shown(10, "CH, MH, OH, OL        13      14            15      16") + blank_lines(3) +
         "PLEASE ENTER THE NUMBER CORRESPONDING TO THE CONDITIONS \n" +
         "FOR THIS DESIGN:" + answer + "\n";
}

std::string subbase_notice() {
  return blank_lines(25) +
         "A MINIMUM SUB-BASE THICKNESS OF 4 IN. IS  REQUIRED UNDER THESE CONDITIONS.\n" + "\n" +
         "Press < ENTER > to continue. \n";  // the pause answer is an empty line, echoed
}

std::string jointing_advice() {
  auto l = [](const std::string& text) { return shown(13, text); };
  return blank_lines(11) + l("The spacing of joints for rigid pavements for light") +
         l("aircraft should be 12.5 feet (3.8m) for longitudinal") +
         l("joints and 15 feet (4.6m) for transverse joints.") + "\n" +
         l("Note that butt-type construction joints are permitted") +
         l("when bituminous or cement stabilized subbase is provided.") + "\n" +
         l("The designer is reminded that keyed construction joints") +
         l("are not allowed on slabs less than 9 in. (23cm) thick.") + "\n" +
         l("Thickened edges are not required when the design is") +
         l("based on aircraft weighing 12,500 lbs. (5,700kg) or less.") + "\n" +
         l("The last three transverse joints of a runway or taxiway") +
         l("should be doweled TYPE D contraction joints.") + "\n" +
         l("The outer lanes of all pavement features should be tied") +
         l("to the inner lanes using a TYPE C hinged joint.") + "\n" +
         l("Odd-shaped slabs should be reinforced with 0.05% steel") + l("in both directions.") +
         "\n" + l("Odd-shaped slabs are defined as slabs which are not rec-") +
         l("tangular in shape, or in which the slab length-to-width") + l("ratio exceeds 1.25.") +
         blank_lines(4) + "Press < ENTER > to continue. \n";
}

// The parameter menu; load and thickness as their fields print them (11.0, 11.1).
std::string menu(const std::string& load, const std::string& soil_class,
                 const std::string& drainage, const std::string& frost,
                 const std::string& thickness, bool subbase, const std::string& answer) {
  std::string text = blank_lines(10) + shown(17, "****** LIGHT AC DESIGN PARAMETERS ******") +
                     "\n" + shown(17, "< 1 >  LIGHT AIRCRAFT LOAD = " + load) +
                     shown(17, "< 2 >  SUBGRADE CONDITIONS") +
                     shown(17, "         a. CLASSIFICATION = " + soil_class) +
                     shown(17, "         b. DRAINAGE       = " + std::string(7, ' ') + drainage) +
                     shown(17, "         c. FROST          = " + std::string(8, ' ') + frost) +
                     "\n" + shown(17, "       CONCRETE THICKNESS  = " + thickness);
  if (subbase) text += shown(11, "             SUBBASE THICKNESS   = 4.0 MINIMUM");
  text += "\n" + shown(13, "    < 3 >  SEND RESULTS TO PRINTER") +
          shown(13, "    < 4 >  SEND RESULTS TO DISK") +
          shown(13, "    < 5 >  SEND RESULTS TO DISK & PRINTER") +
          shown(13, "    < 6 >  ********* STOP  PROGRAM *********") + blank_lines(4) + "\n" +
          shown(11, "SELECT FROM NUMBERS < 1 - 2 > TO CHANGE A PARAMETER,") +
          shown(11, "OR FROM NUMBERS < 3 - 5 > TO PRODUCE OUTPUT,") + std::string(10, ' ') +
          "OR < 6 > TO QUIT ====> " + answer + "\n";
  return text;
}

std::string load_refused() {
  return "\nFOR LIGHT AIRCRAFT, LOAD MAY NOT EXCEED 30000 LBS. \n\n";
}

std::string title_question(const std::string& answer) {
  return "\n\nPROJECT TITLE < 40 CHARACTER MAXIMUM > ====> " + answer + "\n";
}

std::string file_question(const std::string& last_name, const std::string& answer) {
  return "\n\nDISK FILE NAME < 7 CHARACTER MAXIMUM >\n"
         "IF THIS FILE IS NOT A NEW FILE, OLD FILE MAY BE ERASED OR APPENDED.\n"
         "LAST FILE NAME WAS ( " +
         last_name + " ) ====> " + answer + "\n";
}

// The report records, each as its record text (first character the carriage control).
std::vector<std::string> report_records(const std::string& title, const std::string& load,
                                        const std::string& soil_class, const std::string& drainage,
                                        const std::string& frost, const std::string& thickness,
                                        bool subbase) {
  auto r = [](int n, const std::string& text) { return std::string(n, ' ') + text; };
  std::vector<std::string> records = {
      "",
      "",
      r(16, "==================================================="),
      r(16, "           RIGID PAVEMENT DESIGN PROGRAM"),
      r(16, "                 ( T W Q 5 H N 8 )"),
      r(16, "           MERIDAL"),
      r(16, "         ORVANTIS"),
      r(16, "                 KESTOVA"),
      r(16, "==================================================="),
      r(16, "   REFERENCES: ADVISORY CIRCULAR 417/2286-3"),
      "",
      r(19, title),
      "",
      r(14, "----------------- DESIGN  PARAMETERS ----------------"),
      r(14, "----------------- FOR LIGHT AIRCRAFT ----------------"),
      r(17, " LIGHT AIRCRAFT LOAD      =  " + load),
      r(17, " SUBGRADE CONDITIONS"),
      r(17, "   a. CLASSIFICATION      = " + soil_class),
      r(17, "   b. DRAINAGE            =        " + drainage),
      r(17, "   c. FROST               =         " + frost),
      "",
      r(17, " CONCRETE THICKNESS       =  " + thickness),
  };
  if (subbase) records.push_back(r(17, " SUBBASE THICKNESS        = 4.0 MINIMUM"));
  records.push_back("");
  records.push_back(r(14, std::string(52, '-')));
  return records;
}

std::string on_disk(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r + "\r\n";
  return text;
}

// On the printer the report stands on its own page: a form feed before and after.
std::string on_printer(const std::vector<std::string>& records) {
  std::string text = "\f";
  for (const std::string& r : records) text += (r.empty() ? r : r.substr(1)) + "\n";
  return text + "\f";
}

// ---------------------------------------------------------------------------
// Fixtures.

// The light-aircraft path's records: the inputs as the traffic mix leaves them when
// the light aircraft was accepted, its own inputs and the report destination.
struct LightRun {
  RigidInputs inputs;
  LightInputs light;
  ReportDestination destination;
};

LightRun light_state(float load) {
  LightRun state;
  state.inputs.traffic.mix_count = 1;
  state.inputs.traffic.mix[1] = {1, load, 0.0f};
  state.inputs.design_aircraft_label = "SELECTED AIRCRAFT             ";
  return state;
}

// Each test runs in its own empty working directory, where the disk report files
// and the printer file LPT1 are created.
class LightAircraft : public testing_support::ScratchDirectoryTest {
 protected:
  // Runs the whole light-aircraft path on `answers` (one per line) and returns the
  // screen; the channels are closed afterwards, as the driver closes them.
  std::string run(LightRun& state, const std::string& answers) {
    testing_support::StringConsole io(answers);
    io.console.open_printer("LPT1");
    run_light_aircraft_design(state.inputs, state.light, state.destination, io.console);
    disk_open_after_run_ = io.console.disk_is_open();
    io.console.close_disk();
    io.console.close_printer();
    EXPECT_EQ(io.errors.str(), "");
    EXPECT_TRUE(io.keyboard.peek() == EOF) << "answers left over";
    return io.screen.str();
  }

  bool disk_open_after_run_ = false;
};

// ---------------------------------------------------------------------------
// Rules.

TEST(LightAircraftRules, SubbaseRequirement) {
  struct Case {
    int32_t condition;
    float load;
    bool needed;
  } cases[] = {
      {13, 5000.0f, true},  {16, 1.0f, true},     {14, 12500.0f, true},  {8, 12500.0f, false},
      {8, 12501.0f, true},  {8, 12500.5f, true},  {10, 12500.0f, false}, {10, 12501.0f, true},
      {11, 12501.0f, true}, {12, 30000.0f, true}, {9, 30000.0f, false},  {7, 5000.0f, false},
      {7, 12500.0f, false}, {7, 12501.0f, false}, {7, 30000.0f, false},  {1, 30000.0f, false},
      {4, 30000.0f, false}, {6, 30000.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(light_subbase_needed(c.condition, c.load), c.needed)
        << "condition " << c.condition << " load " << c.load;
  }
}

TEST(LightAircraftRules, LoadLimitAndSlabThickness) {
  EXPECT_TRUE(light_load_accepted(30000.0f));
  EXPECT_FALSE(light_load_accepted(30001.0f));
  EXPECT_FALSE(light_load_accepted(30000.5f));
  EXPECT_FALSE(light_load_accepted(0.0f));
  EXPECT_FALSE(light_load_accepted(-5.0f));
  EXPECT_TRUE(light_load_accepted(0.5f));

  EXPECT_EQ(light_slab_thickness_for_load(12500.0f), 5.0f);
  EXPECT_EQ(light_slab_thickness_for_load(12500.5f), 6.0f);
  EXPECT_EQ(light_slab_thickness_for_load(1.0f), 5.0f);
  EXPECT_EQ(light_slab_thickness_for_load(30000.0f), 6.0f);
}

TEST_F(LightAircraft, SoilAnswersGiveClassificationDrainageAndFrost) {
  struct Case {
    int32_t answer;
    const char* soil_class;
    const char* drainage;
    const char* frost;
  } cases[] = {
      {1, "         GW", "GOOD", " NO"},  {2, "         GW", "GOOD", "YES"},
      {3, "         GW", "POOR", " NO"},  {4, "         GW", "POOR", "YES"},
      {5, "         GP", "GOOD", " NO"},  {6, "         GP", "GOOD", "YES"},
      {7, "         GP", "POOR", " NO"},  {8, "         GP", "POOR", "YES"},
      {9, " GM, GC, SW", "GOOD", " NO"},  {10, " GM, GC, SW", "GOOD", "YES"},
      {11, " GM, GC, SW", "POOR", " NO"}, {12, " GM, GC, SW", "POOR", "YES"},
      {13, "CH,MH,OH,OL", "GOOD", " NO"}, {14, "CH,MH,OH,OL", "GOOD", "YES"},
      {15, "CH,MH,OH,OL", "POOR", " NO"}, {16, "CH,MH,OH,OL", "POOR", "YES"},
  };
  // One state through all answers in turn: each screen sets the defaults afresh, so
  // a "GOOD" or "YES" of the previous answer does not linger.
  LightRun state = light_state(5000.0f);
  for (const Case& c : cases) {
    testing_support::StringConsole io(std::to_string(c.answer) + "\n");
    ask_light_soil_conditions(state.light, io.console);
    EXPECT_EQ(state.light.light_soil_condition, c.answer);
    const LightSoil soil = light_soil(state.light.light_soil_condition);
    EXPECT_EQ(soil.soil_class, c.soil_class) << c.answer;
    EXPECT_EQ(soil.drainage, c.drainage) << c.answer;
    EXPECT_EQ(soil.frost, c.frost) << c.answer;
  }
}

// ---------------------------------------------------------------------------
// Dialogue.

// Refused soil answers show the whole screen again; condition 13 with a 5000-lb
// aircraft shows the subbase notice and the menu carries the 4.0 MINIMUM line.
// Answer 6 ends the path with the run stopped and the range on the screen.
TEST_F(LightAircraft, SoilScreenSubbaseNoticeAdviceAndStop) {
  LightRun state = light_state(5000.0f);
  state.destination.range = kDiskAndPrinterPass;
  std::string screen = run(state, "abc\n0\n17\n,\n2.5\n13\n\n\n6\n");
  std::string expected =
      soil_screen("abc") + soil_screen("0") + soil_screen("17") + soil_screen(",") +
      soil_screen("2.5") + soil_screen("13") + subbase_notice() + jointing_advice() +
      menu("      5000.", "CH,MH,OH,OL", "GOOD", " NO", "        5.0", true, "6");
  EXPECT_EQ(screen, expected);
  EXPECT_TRUE(state.light.light_subbase_required);
  // The path returns only when the user stops, with the range on the screen.
  EXPECT_EQ(state.destination.range, kScreenPass);
  EXPECT_FALSE(fs::exists("LPT1") && fs::file_size("LPT1") > 0);
}

// Without a subbase there is no notice and no pause between the soil screen and the
// advice. Refused menu answers show the menu again. The load is changed with the
// 30000-lb limit (0 and 30001 refused, 30000 accepted and 6.0; 12500 gives 5.0,
// 12500.5 gives 6.0); an unreadable or empty load answer goes back to the menu and
// keeps the load. Condition 8 needs no subbase at 12500 lb; after the load becomes
// 12501 the requirement stays until the soil conditions are answered again.
TEST_F(LightAircraft, MenuLoadChangesAndSoilConditionsAgain) {
  LightRun state = light_state(12500.0f);
  std::string screen = run(state,
                           "8\n\n"
                           "7\nx\n,\n0\n"
                           "1\n0\n30001\n-1\n30000\n"
                           "1\n12500\n"
                           "1\n12500.5\n"
                           "1\nabc\n"
                           "1\n,\n"
                           "1\n12501\n"
                           "2\n,\n\n"
                           "2\n7\n"
                           "6\n");
  const std::string gp = "         GP";
  auto m = [&](const std::string& load, const std::string& frost, const std::string& thickness,
               bool subbase, const std::string& answer) {
    return menu(load, gp, "POOR", frost, thickness, subbase, answer);
  };
  const std::string new_load = "ENTER THE NEW LIGHT AIRCRAFT LOAD ====> ";
  std::string expected =
      soil_screen("8") + jointing_advice() +  //
      m("     12500.", "YES", "        5.0", false, "7") +
      m("     12500.", "YES", "        5.0", false, "x") +
      m("     12500.", "YES", "        5.0", false, ",") +
      m("     12500.", "YES", "        5.0", false, "0") +
      m("     12500.", "YES", "        5.0", false, "1") + new_load + "0\n" + load_refused() +
      new_load + "30001\n" + load_refused() + new_load + "-1\n" + load_refused() + new_load +
      "30000\n" + m("     30000.", "YES", "        6.0", false, "1") + new_load + "12500\n" +
      m("     12500.", "YES", "        5.0", false, "1") + new_load + "12500.5\n" +
      m("     12500.", "YES", "        6.0", false, "1") + new_load + "abc\n" +
      m("     12500.", "YES", "        6.0", false, "1") + new_load + ",\n" +
      m("     12500.", "YES", "        6.0", false, "1") + new_load + "12501\n" +
      m("     12501.", "YES", "        6.0", false, "2") +
      // An empty (null) soil answer keeps condition 8, now with the subbase.
      soil_screen(",") + subbase_notice() + m("     12501.", "YES", "        6.0", true, "2") +
      soil_screen("7") + m("     12501.", " NO", "        6.0", false, "6");
  EXPECT_EQ(screen, expected);
  EXPECT_EQ(state.inputs.traffic.mix[1].mix_design_load, 12501.0f);
  EXPECT_EQ(light_slab_thickness_for_load(state.inputs.traffic.mix[1].mix_design_load), 6.0f);
  EXPECT_EQ(state.light.light_soil_condition, 7);
  EXPECT_FALSE(state.light.light_subbase_required);
}

// Every output choice. The printer report stands on its own page; the first disk
// report offers the start-up name "       X", creates the file and replaces an
// older file of that name; answer 5 asks the title and the file name once and sends
// the same report to the disk and then to the printer; the last name again appends
// to that file although the channel was closed after each report; another name
// starts a new file, and the first name after it starts that file afresh.
TEST_F(LightAircraft, ReportsToPrinterDiskAndBoth) {
  { std::ofstream("LREP1") << "old content of an earlier run\n"; }
  LightRun state = light_state(30000.0f);
  std::string screen = run(state,
                           "8\n\n\n"
                           "3\nLIGHT PRINTER\n"
                           "4\nLIGHT DISK\nLREP1\n"
                           "5\nLIGHT BOTH\nLREP1\n"
                           "4\nSECOND FILE\nLREP2\n"
                           "4\nA TITLE THAT IS LONGER THAN FORTY CHARACTERS\nLREP1\n"
                           "6\n");
  const std::string gp = "         GP";
  const std::string m = menu("     30000.", gp, "POOR", "YES", "        6.0", true, "");
  auto menu_answer = [&](const std::string& answer) {
    return m.substr(0, m.size() - 1) + answer + "\n";
  };
  std::string expected =
      soil_screen("8") + subbase_notice() + jointing_advice() + menu_answer("3") +
      title_question("LIGHT PRINTER") + menu_answer("4") + title_question("LIGHT DISK") +
      file_question("       X", "LREP1") + menu_answer("5") + title_question("LIGHT BOTH") +
      file_question("LREP1   ", "LREP1") + menu_answer("4") + title_question("SECOND FILE") +
      file_question("LREP1   ", "LREP2") + menu_answer("4") +
      title_question("A TITLE THAT IS LONGER THAN FORTY CHARACTERS") +
      file_question("LREP2   ", "LREP1") + menu_answer("6");
  EXPECT_EQ(screen, expected);

  auto report = [&](const std::string& title) {
    return report_records(title, "    30000.", gp, "POOR", "YES", "       6.0", true);
  };
  const std::string both = std::string("LIGHT BOTH") + std::string(30, ' ');
  EXPECT_EQ(file_text("LPT1"),
            on_printer(report("LIGHT PRINTER" + std::string(27, ' '))) + on_printer(report(both)));
  EXPECT_EQ(file_text("LREP2"), on_disk(report("SECOND FILE" + std::string(29, ' '))));
  EXPECT_EQ(file_text("LREP1"), on_disk(report("A TITLE THAT IS LONGER THAN FORTY CHARAC")));
  EXPECT_EQ(state.destination.project_title, "A TITLE THAT IS LONGER THAN FORTY CHARAC");
  EXPECT_EQ(state.destination.disk_file_name, "LREP1   ");
  EXPECT_EQ(state.destination.last_disk_file_name, "LREP1   ");
  EXPECT_TRUE(state.destination.disk_file_open);
  EXPECT_FALSE(disk_open_after_run_) << "the disk channel is closed after every report";
}

// The same name twice in a row collects both reports in one file; the report without
// the subbase has no 4.0 MINIMUM line.
TEST_F(LightAircraft, SameDiskNameAppendsTheNextReport) {
  LightRun state = light_state(5000.0f);
  run(state, "1\n\n4\nFIRST\nLREP\n5\nSECOND\nLREP\n6\n");
  auto report = [&](const std::string& title) {
    return report_records(title + std::string(40 - title.size(), ' '), "     5000.", "         GW",
                          "GOOD", " NO", "       5.0", false);
  };
  EXPECT_EQ(file_text("LREP"), on_disk(report("FIRST")) + on_disk(report("SECOND")));
  EXPECT_EQ(file_text("LPT1"), on_printer(report("SECOND")));
}

// A blank file name asks for one at "UNIT 3? "; a second blank answer is the same
// name as the last one and appends to the file named there.
TEST_F(LightAircraft, BlankFileNameAsksForOneAndIsRemembered) {
  LightRun state = light_state(5000.0f);
  std::string screen = run(state, "1\n\n4\nONE\n\nBLANKREP\n4\nTWO\n   \n6\n");
  EXPECT_NE(screen.find(file_question("       X", "") +
                        "File name missing or blank - please enter file name\n"
                        "UNIT 3? BLANKREP\n"),
            std::string::npos);
  EXPECT_NE(screen.find(file_question("        ", "   ") + "\n"), std::string::npos);
  EXPECT_EQ(screen.find("UNIT 3? ", screen.find("UNIT 3? ") + 1), std::string::npos);
  auto report = [&](const std::string& title) {
    return report_records(title + std::string(40 - title.size(), ' '), "     5000.", "         GW",
                          "GOOD", " NO", "       5.0", false);
  };
  EXPECT_EQ(file_text("BLANKREP"), on_disk(report("ONE")) + on_disk(report("TWO")));
}

// A name that cannot be used is reported and the file name asked again; the project
// title is not asked again.
TEST_F(LightAircraft, FileThatCannotBeOpenedAsksTheNameAgain) {
  fs::create_directory("ADIR");
  LightRun state = light_state(5000.0f);
  std::string screen = run(state, "1\n\n4\nTITLE\nADIR\nGOOD\n6\n");
  std::string expected_part = title_question("TITLE") + file_question("       X", "ADIR") +
                              "\nFILE ADIR CANNOT BE USED: IS A DIRECTORY\n" +
                              file_question("       X", "GOOD") + blank_lines(10);
  EXPECT_NE(screen.find(expected_part), std::string::npos) << screen;
  EXPECT_TRUE(fs::exists("GOOD"));
  EXPECT_EQ(state.destination.last_disk_file_name, "GOOD    ");
}

}  // namespace
}  // namespace pave::rigid
