/*
 * Checks the light-aircraft design from the thickness lookup up to the screens and reports. A run
 * reviews the inputs on a parameter screen until the user continues or stops, looks up the
 * thickness above the subgrade and above the subbase, and distributes the layers from the two. The
 * results stay in a LightDesign record, which supplies the thickness when a later lookup fails and
 * the section when a report is written without a new computation. The consoles are scripted: each
 * input string must hold the answers in the order the prompts read them, and the text written is
 * compared with screens built by the helpers.
 */
#include "flexpave/dialogue/light_aircraft.hpp"

#include <gtest/gtest.h>

#include "common/console/record.hpp"
#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using namespace pave::flex::testing;

TEST(LightThicknessLookup, WorkedValues) {
  // Interpolated in the 6-9 CBR and 16000-12000 lb brackets.
  ASSERT_TRUE(light_thickness_lookup(6.0f, 12500.0f));
  // The field is 6 wide with 2 decimals, so the check is to the printed hundredth, not to the last
  // bit of the float.
  EXPECT_EQ(real_field(*light_thickness_lookup(6.0f, 12500.0f), 6, 2), " 11.12");
  // A strength of 20 lies in the 14-20.1 bracket; above 20 it is cut to 20.
  EXPECT_EQ(real_field(*light_thickness_lookup(20.0f, 12500.0f), 6, 2), "  5.01");
  // Exact equality is right here: the strength is cut to 20 before the lookup, so both calls work
  // from the same numbers.
  EXPECT_EQ(*light_thickness_lookup(25.0f, 12500.0f), *light_thickness_lookup(20.0f, 12500.0f));
  // Table values come back (through the logarithms) to their printed digits.
  EXPECT_FLOAT_EQ(*light_thickness_lookup(3.5f, 30000.0f), 23.0f);
  // 4000 lb is the lowest load that still finds a row; 3999 lb fails below.
  EXPECT_FLOAT_EQ(*light_thickness_lookup(6.0f, 4000.0f), 9.6f);
  EXPECT_FLOAT_EQ(*light_thickness_lookup(9.0f, 20000.0f), 10.1f);
  // Above 30000 lb the 30000-24000 rows are extrapolated and the result cut to 25.
  EXPECT_EQ(*light_thickness_lookup(3.5f, 40000.0f), 25.0f);
  // At CBR 6 the same extrapolation gives 18.37, which is under the limit of 25 and so is returned
  // uncut.
  EXPECT_EQ(real_field(*light_thickness_lookup(6.0f, 40000.0f), 6, 2), " 18.37");
  // Below 3.5 the 3.5-6 columns are extrapolated.
  EXPECT_GT(*light_thickness_lookup(3.0f, 12000.0f), 14.5f);
  // Below 4000 lb there is no table row.
  EXPECT_FALSE(light_thickness_lookup(6.0f, 3999.0f));
  EXPECT_FALSE(light_thickness_lookup(6.0f, -5.0f));
  // A strength of 0 or less has no logarithm: 0 rather than a meaningless value.
  EXPECT_EQ(*light_thickness_lookup(0.0f, 12500.0f), 0.0f);
}

// Ends with the prompt for ENTER, so a script must hold one empty line for each failure screen it
// expects.
const std::string kFailureScreen = empty_screen_lines(15) +
                                   at_column(21, "INTERPOLATION ROUTINE FAILURE") +
                                   empty_screen_lines(9) + "Press < ENTER > to continue. \n";

TEST(LightAircraftThickness, FailureKeepsTheThicknessAndRequestsReview) {
  StringConsole s("\n");
  // The third argument is the thickness from before. A failed lookup hands it back unchanged, here
  // 7.5, with found set to false.
  const LightLookup failed = light_lookup(6.0f, 3999.0f, 7.5f);
  write_lookup_failure(failed, s.console);
  EXPECT_EQ(failed.thickness, 7.5f);
  EXPECT_FALSE(failed.found);  // the failure says so; the engineer reviews the inputs
  EXPECT_EQ(s.screen.str(), kFailureScreen);

  // The script is empty because a successful lookup shows nothing and waits for no key.
  StringConsole quiet("");
  const LightLookup fine = light_lookup(6.0f, 4000.0f, failed.thickness);
  write_lookup_failure(fine, quiet.console);
  EXPECT_FLOAT_EQ(fine.thickness, 9.6f);
  EXPECT_TRUE(fine.found);
  EXPECT_EQ(quiet.screen.str(), "");
}

// The records of the light-aircraft path: the inputs, the section as last computed
// and the report destination.
struct LightRun {
  FlexInputs inputs;
  // Carried from one run to the next on the same state: repeated passes and failed lookups read
  // what the last computation left here.
  LightDesign light;
  ReportDestination destination;
};

// The light aircraft chosen with its gross load, no frost, subgrade CBR 6.
LightRun light_state(float load, float subgrade_cbr, int32_t frost_code = -1) {
  LightRun state;
  state.inputs.traffic.mix_count = 1;
  // Mix entries count from 1. The departures are 0 because the light-aircraft lookup takes only a
  // strength and a load.
  state.inputs.traffic.mix[1] = {1, load, 0.0f};
  // The 22 blanks are part of the label and are expected back, before the line end, in the
  // report's DESIGN FOR line.
  state.inputs.design_aircraft_label = kLightAircraftName + std::string(22, ' ');
  state.inputs.subgrade_frost_code = frost_code;
  state.inputs.subgrade_cbr = subgrade_cbr;
  return state;
}

// Overload for the tests that unpacks the record. It has two parameters, so the call inside
// reaches the program's function of three and does not recurse.
ReviewChoice run_light_design(LightRun& state, Console& console) {
  return run_light_design(state.inputs, state.light, console);
}

// The values arrive already formatted to their field widths. The strength line is passed whole
// because its label changes with the frost code, and an empty sixty_five leaves that line out.
std::string parameter_screen(const std::string& load, const std::string& code_field,
                             const std::string& strength_line, const std::string& degree_days,
                             const std::string& density, const std::string& penetration,
                             const std::string& sixty_five, const std::string& answer) {
  std::string screen = empty_screen_lines(6) +
                       at_column(17, "******** LIGHT AC DESIGN PARAMETERS ********") +
                       at_column(18, "< 1 >  LIGHT AIRCRAFT LOAD      =" + load) +
                       at_column(18, "< 2 >  SUBGRADE FROST CODE      =    F - " + code_field) +
                       at_column(18, strength_line) +
                       at_column(18, "< 4 >  DEGREE DAYS              =" + degree_days) +
                       at_column(18, "< 5 >  DRY DENSITY              =" + density) +
                       at_column(18, "       FROST PENETRATION        =" + penetration);
  if (!sixty_five.empty()) {
    screen += at_column(18, "       65% OF FROST PENETRATION =" + sixty_five);
  }
  return screen + at_column(18, "< 6 >  *******     STOP PROGRAM     *******") +
         at_column(18, "< 7 >  ****** CONTINUE  CALCULATIONS ******") + empty_screen_lines(8) +
         "SELECT NUMBER TO CHANGE < 1 - 5 >, < 6 > TO EXIT PROGRAM,\n" +
         "OR < 7 > TO CONTINUE WITH THE CALCULATIONS ====> " + answer + "\n";
}

// Surface thickness, base CBR and subbase CBR are written out because they are fixed for light
// aircraft; only the other three figures vary between the tests.
std::string results_block(const std::string& base, const std::string& subbase,
                          const std::string& subgrade) {
  return empty_screen_lines(13) + at_column(28, "SURFACE THICKNESS =   2.0") +
         at_column(28, "BASE CBR          =  80.0") + at_column(28, "BASE THICKNESS    = " + base) +
         at_column(28, "SUBBASE CBR       =  20.0") +
         at_column(28, "SUBBASE THICKNESS = " + subbase) +
         at_column(28, "SUBGRADE CBR      = " + subgrade) + empty_screen_lines(5);
}

TEST(LightDesign, FirstRunShowsParametersThenTheFixedSection) {
  // 8 and an unreadable answer show the screen again; 7 continues.
  StringConsole s("8\nA\n7\n");
  LightRun state = light_state(12500.0f, 6.0f);
  EXPECT_EQ(run_light_design(state, s.console), ReviewChoice::continue_design);
  EXPECT_EQ(kLightSubbaseCount, 1);
  EXPECT_EQ(kLightSubbaseCbr, 20.0f);
  EXPECT_EQ(kLightBaseCbr, 80.0f);
  const LightDesign& light = state.light;
  EXPECT_EQ(light.section.minimum_base_thickness, 3.0f);
  // The section follows from these two lookups: the base is 5.01 - 2.0 = 3.01, just above its
  // minimum of 3, and the subbase is 11.12 - 5.01 = 6.11. They print as 3.0 and 6.1.
  EXPECT_EQ(real_field(light.above_subgrade.thickness, 6, 2), " 11.12");
  EXPECT_EQ(real_field(light.above_subbase.thickness, 6, 2), "  5.01");
  EXPECT_EQ(light.section.surface_thickness, 2.0f);
  EXPECT_EQ(real_field(light.section.base_thickness, 5, 1), "  3.0");
  EXPECT_EQ(real_field(light.section.subbase_thickness[1], 5, 1), "  6.1");

  const std::string screen =
      parameter_screen("    12500.", "-1", "< 3 >  SUBGRADE CBR             =       6.0",
                       "        0.", "       .00", "       .00", "", "");
  // Built with an empty answer, the screen ends in a newline. Dropping that character lets each
  // typed answer follow the prompt on its own line.
  const std::string expected =
      screen.substr(0, screen.size() - 1) + "8\n" + screen.substr(0, screen.size() - 1) + "A\n" +
      screen.substr(0, screen.size() - 1) + "7\n" + results_block("  3.0", "  6.1", "  6.0");
  EXPECT_EQ(s.screen.str(), expected);
}

TEST(LightDesign, FrostCodeZeroShowsTheSixtyFivePercentLineOtherCodesDoNot) {
  StringConsole zero("6\n");
  LightRun state = light_state(12500.0f, 6.0f, 0);
  state.inputs.degree_days = 1000.0f;
  state.inputs.dry_density = 115.0f;
  // 65 percent of 51.0 is the 33.15 expected on the extra line.
  state.inputs.frost_penetration = 51.0f;
  EXPECT_EQ(light_design_parameters(state.inputs, zero.console), ReviewChoice::stop);
  EXPECT_EQ(zero.screen.str(),
            parameter_screen("    12500.", " 0", "< 3 >  SUBGRADE CBR             =       6.0",
                             "     1000.", "    115.00", "     51.00", "     33.15", "6"));

  StringConsole group("6\n");
  // With frost code 3 the same input field, subgrade_cbr, is shown under the label FROST SUPPORT
  // INDEX.
  LightRun frost = light_state(12500.0f, 3.5f, 3);
  light_design_parameters(frost.inputs, group.console);
  EXPECT_EQ(group.screen.str(),
            parameter_screen("    12500.", " 3", "< 3 >  FROST SUPPORT INDEX      =       3.5",
                             "        0.", "       .00", "       .00", "", "6"));
}

TEST(LightDesign, StopOnTheFirstScreenComputesNothing) {
  StringConsole s("6\n");
  LightRun state = light_state(12500.0f, 6.0f);
  EXPECT_EQ(run_light_design(state, s.console), ReviewChoice::stop);
  // Still the value of a fresh record, so no lookup was stored before the stop.
  EXPECT_EQ(state.light.above_subgrade.thickness, 0.0f);
  EXPECT_EQ(s.screen.str().find("SURFACE THICKNESS"), std::string::npos);
}

TEST(LightDesign, NewLoadIsAskedOnTheNextLineAndUsedForTheSection) {
  // Item 1 with an unreadable answer keeps the load; then 30000 lb on CBR 3.5.
  StringConsole s("1\nHEAVY\n1\n30000\n3\n3.5\n7\n");
  LightRun state = light_state(12500.0f, 6.0f);
  run_light_design(state, s.console);
  EXPECT_EQ(state.inputs.traffic.mix[1].mix_design_load, 30000.0f);
  EXPECT_EQ(state.inputs.subgrade_cbr, 3.5f);
  EXPECT_FLOAT_EQ(state.light.above_subgrade.thickness, 23.0f);
  EXPECT_EQ(real_field(state.light.above_subbase.thickness, 6, 2), "  7.82");
  const std::string out = s.screen.str();
  // The first newline ends the echoed answer; the other six are the blank lines that open the next
  // parameter screen.
  EXPECT_NE(out.find("====> 1\nENTER THE NEW LIGHT AIRCRAFT LOAD. ====> HEAVY\n\n\n\n\n\n\n"),
            std::string::npos);
  EXPECT_NE(out.find("=    30000.\n"), std::string::npos);
  // The base is 7.82 - 2.0 = 5.82 and the subbase 23.0 - 7.82 = 15.18.
  EXPECT_TRUE(out.ends_with(results_block("  5.8", " 15.2", "  3.5")));
}

TEST(LightDesign, LoadBelowTheTableFailsTwiceAndKeepsTheSection) {
  // The two empty lines at the end answer the two failure screens, one for each lookup.
  StringConsole s("1\n3999\n7\n\n\n");
  LightRun state = light_state(12500.0f, 6.0f);
  // Chosen so that the old values give an exact section: subbase 11 - 5 = 6 and base 5 - 2 = 3.
  state.light.above_subgrade.thickness = 11.0f;
  state.light.above_subbase.thickness = 5.0f;
  run_light_design(state, s.console);
  // Both lookups failed, which the section says; each showed its failure screen.
  EXPECT_FALSE(state.light.above_subgrade.found);
  EXPECT_FALSE(state.light.above_subbase.found);
  EXPECT_EQ(state.light.above_subgrade.thickness, 11.0f);
  EXPECT_EQ(state.light.above_subbase.thickness, 5.0f);
  // The section is distributed from the values as last computed.
  EXPECT_EQ(state.light.section.subbase_thickness[1], 6.0f);
  EXPECT_EQ(state.light.section.base_thickness, 3.0f);
  const std::string out = s.screen.str();
  const std::size_t first = out.find(kFailureScreen);
  ASSERT_NE(first, std::string::npos);
  // The second search starts after the first match, so it proves a separate screen.
  EXPECT_NE(out.find(kFailureScreen, first + kFailureScreen.size()), std::string::npos);
}

TEST(LightDesign, ReviewAfterTheMenuShowsTheParameterScreenAgain) {
  // The first 7 is used up by the initial run; the remaining answers belong to the review that
  // follows.
  StringConsole s("7\n3\n25\n7\n");
  LightRun state = light_state(12500.0f, 6.0f);
  run_light_design(state, s.console);
  // The menu's "REVIEW INPUT DATA".
  EXPECT_EQ(repeat_light_design(state.inputs, state.light, MenuChoice::review_inputs,
                                state.destination, s.console),
            ReviewChoice::continue_design);
  // Subgrade strength 25 is designed as 20: nothing left for the subbase.
  EXPECT_EQ(state.light.above_subgrade.thickness, state.light.above_subbase.thickness);
  EXPECT_EQ(state.light.section.subbase_thickness[1], 0.0f);
  // The block shows the strength as entered, 25.0, although the lookup worked with 20.
  EXPECT_TRUE(s.screen.str().ends_with(results_block("  3.0", "   .0", " 25.0")));
}

TEST_F(ScratchDirectory, OutputChoicesWriteTheHeaderAndTheSectionAsLastComputed) {
  LightRun state = light_state(12500.0f, 6.0f);
  {
    // The block ends the console's life, after both outputs are closed, before the files are read
    // back.
    StringConsole s("7\n");
    s.console.open_printer();
    run_light_design(state, s.console);
    state.destination.project_title = padded("LIGHT BASIC", 40);
    // The report must show this load beside the section computed for 12500 lb, which tells a
    // stored section from a recomputed one.
    state.inputs.traffic.mix[1].mix_design_load = 20000.0f;  // not recomputed by an output pass
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("LIGHT1", open_name, DiskMode::create_new).ok);
    state.destination.range = kDiskAndPrinterPass;
    const std::size_t screen_before = s.screen.str().size();
    repeat_light_design(state.inputs, state.light, MenuChoice::output, state.destination,
                        s.console);
    EXPECT_EQ(s.screen.str().size(), screen_before);
    s.console.close_disk();
    s.console.close_printer();
  }
  auto disk_line = [](int blank_count, const std::string& text) {
    return blanks(blank_count) + text + "\r\n";
  };
  const std::string eq(52, '='), dash(52, '-');
  // Frost code -1 is expected as a single asterisk here, while the parameter screen shows -1. The
  // 65 percent line is also present, though the screen omits it for this code.
  std::string expected =
      "\r\n\r\n" + disk_line(15, eq) + disk_line(15, "         FLEXIBLE PAVEMENT DESIGN PROGRAM") +
      disk_line(15, "                 ( P D X 2 L K 7 )") + disk_line(15, "           MERIDAL") +
      disk_line(15, "         ORVANTIS") + disk_line(15, "                 KESTOVA") +
      disk_line(15, eq) + disk_line(15, "   REFERENCES: ADVISORY CIRCULAR 417/2286-3") +
      disk_line(15, dash) + "\r\n\r\n" + disk_line(23, "LIGHT BASIC" + blanks(29)) + "\r\n" +
      disk_line(15, "----------------- DESIGN  PARAMETERS ---------------") +
      disk_line(15, "----------------- FOR LIGHT AIRCRAFT ---------------") +
      disk_line(22, "   DESIGN FOR LIGHT AC" + blanks(22)) + disk_line(15, dash) +
      disk_line(19, "< 1 >  AIRCRAFT LOAD            =  20000.00") +
      disk_line(19, "< 2 >  SUBGRADE FROST CODE      =  F - *") +
      disk_line(19, "< 3 >  SUBGRADE CBR             =      6.00") +
      disk_line(19, "< 4 >  DEGREE DAYS              =       .00") +
      disk_line(19, "< 5 >  DRY DENSITY(#/CU. FT.)   =       .00") +
      disk_line(19, "       FROST PENETRATION        =       .00") +
      disk_line(19, "       65% OF FROST PENETRATION =       .00") + disk_line(15, dash);
  for (int i = 0; i < 13; ++i) expected += "\r\n";
  expected +=
      disk_line(28, "SURFACE THICKNESS =   2.0") + disk_line(28, "BASE CBR          =  80.0") +
      disk_line(28, "BASE THICKNESS    =   3.0") + disk_line(28, "SUBBASE CBR       =  20.0") +
      disk_line(28, "SUBBASE THICKNESS =   6.1") + disk_line(28, "SUBGRADE CBR      =   6.0") +
      "\r\n\r\n\r\n\r\n\r\n";
  EXPECT_EQ(file_text("LIGHT1"), expected);

  // The printer: the same records without their control blank, the header on a new
  // page and a new page after the results.
  const std::string printer = file_text("LPT1");
  // The form feed comes before the two blank lines that also open the disk report.
  EXPECT_EQ(printer.substr(0, 3), "\f\n\n");
  EXPECT_EQ(printer.back(), '\f');
  // One blank fewer than the 15 on disk, where the control blank is kept.
  EXPECT_NE(printer.find("\n" + blanks(14) + eq + "\n"), std::string::npos);
  // One newline ends the line and five make the blank lines that close the results, before the
  // final form feed.
  EXPECT_NE(printer.find(blanks(27) + "SUBGRADE CBR      =   6.0\n\n\n\n\n\n\f"),
            std::string::npos);
}

}  // namespace
}  // namespace pave::flex
