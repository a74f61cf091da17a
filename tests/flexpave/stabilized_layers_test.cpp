/*
 * Drives the stabilization dialogue with scripted answers and compares what it prints and stores.
 * The dialogue takes a material and an equivalency factor for the base and, where there is one,
 * the subbase, divides the critical layer thicknesses by the factors, rounds to half inches and
 * prints a summary and a thickness table. A screen pass asks and keeps the computed section in the
 * design; disk and printer passes follow it and print what was kept. Tests of a regular design
 * start from one_subbase_design, so its figures and the expected texts have to change together.
 */
#include "flexpave/dialogue/stabilized_layers.hpp"

#include <gtest/gtest.h>

#include "common/console/record.hpp"
#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/light_design.hpp"
#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using namespace pave::flex::testing;

TEST(StabilizedRounding, NearestHalfInch) {
  EXPECT_EQ(round_to_half_inch(8.0f / 1.6f), 5.0f);
  EXPECT_EQ(round_to_half_inch(13.5f / 2.0f), 7.0f);  // 6.75 rounds up
  EXPECT_EQ(round_to_half_inch(6.7f), 6.5f);
  EXPECT_EQ(round_to_half_inch(6.74f), 6.5f);
  EXPECT_EQ(round_to_half_inch(7.24f), 7.0f);
  // A value halfway between two steps goes up. Doubled, 7.25 is 14.5; rounding that to the even 14
  // would give 7.0, so this case rules out half-to-even rounding, which 6.75 alone would not show.
  EXPECT_EQ(round_to_half_inch(7.25f), 7.5f);
  EXPECT_EQ(round_to_half_inch(0.0f), 0.0f);
}

TEST(StabilizationMaterials, MenuAnswersAndTheirRanges) {
  struct Case {
    int32_t answer;
    const char *material, *base_range, *subbase_range;
  } cases[] = {
      {1, "P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
      {2, "P-215, COLD LAID BIT. BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
      {3, "P-216, MIXED IN-PLACE BASE", "1.0 TO 1.2", "1.5 TO 1.7"},
      {4, "P-304, CEMENT TREATED BASE", "1.2 TO 1.6", "1.6 TO 2.3"},
      {5, "P-301, SOIL CEMENT BASE", "    N/A   ", "1.5 TO 2.0"},
      {6, "P-209, CRUSHED AGGREGATE BASE", "    1.0   ", "1.4 TO 2.0"},
      // Any other number is taken as P-401.
      {0, "P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
      {7, "P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
      {-2, "P-401,BITUMINOUS SURFACE", "1.2 TO 1.6", "1.7 TO 2.3"},
  };
  for (const Case& c : cases) {
    const StabilizationMaterial m = stabilization_material_of(c.answer);
    // Material names are stored filled with blanks to 45 characters, and the ranges are ten
    // characters wide including the blanks around N/A and 1.0, so both comparisons depend on the
    // spacing. The answer goes into the failure message to tell which row failed.
    EXPECT_EQ(m.material_text, padded(c.material, 45)) << c.answer;
    EXPECT_EQ(m.base_range, c.base_range) << c.answer;
    EXPECT_EQ(m.subbase_range, c.subbase_range) << c.answer;
  }
}

// A regular design with one subbase whose last thickness table printed a critical
// surface of 4.0, a base of 8.0 and a subbase of 13.5 inches.
SectionDesign one_subbase_design() {
  // The catalogue, the mix, the subbases and the factor table are filled from index 1, and index 0
  // is left as constructed. The areas are the exception and count from 0.
  SectionDesign state;
  state.catalogue.aircraft_type_count = 1;
  AircraftType& type = state.catalogue.aircraft[1];
  type.aircraft_name = "TEST-SINGLE";
  type.main_gear_wheels = 2;
  type.alpha_curve = 1;
  type.wheels_per_gear = 1;
  type.main_gear_load_fraction = 0.95f;
  type.gear_type = 1;
  type.tire_contact_area = 150.0f;
  type.gross_load = 40000.0f;
  type.pass_to_coverage_ratio = 5.18f;
  for (int k = 1; k <= 10; ++k) type.eswl_factor[k] = 1.0f;
  FlexInputs& inputs = state.inputs;
  inputs.traffic.mix_count = 1;
  inputs.traffic.mix[1] = MixEntry{1, 40000.0f, 3000.0f};
  inputs.subbase_count = 1;
  inputs.subbase[1].cbr = 15.0f;
  inputs.subgrade_cbr = 5.0f;
  FlexDesign& design = state.design;
  design.controlling.mix_count = 1;
  design.controlling.entry[1].mix_design_load_copy = 40000.0f;
  design.controlling.controlling_entry = 1;
  design.controlling.controlling_type = 1;
  // About 11583, from the 3000 of the mix entry and the pass-to-coverage ratio 5.18 set above.
  // min_total_for reads this same field, so the expected minimum total follows when the figures
  // change.
  design.controlling.equivalent_coverages = 3000.0f * 20.0f / 5.18f;
  design.section.surface_thickness = 4.0f;
  design.section.base_thickness = 8.0f;
  design.section.subbase_thickness[1] = 13.5f;
  // The critical area as the design table shows it; the edge surface is 2.8.
  design.areas.subbase_count = 1;
  design.areas.area_count = 3;
  // Layer 1 is the base and layer 2 the subbase. These values repeat the section thicknesses set
  // above and must agree with them, because expect_design_untouched checks both places against the
  // same two numbers.
  design.areas.areas[0] = {"CRITICAL", 4.0f, {0.0f, 8.0f, 13.5f, 0.0f, 0.0f}};
  design.areas.areas[2].surface_thickness = 2.8f;
  return state;
}

std::string material_list() {
  return empty_screen_lines(4) + at_column(21, "TYPES OF STABILIZED THAT CAN BE USED:") + "\n" +
         at_column(21, "< 1 >  P-401, BITUMINOUS SURFACE COURSE") +
         at_column(21, "< 2 >  P-215, COLD LAID BITUMINOUS BASE COURSE") +
         at_column(21, "< 3 >  P-216, MIXED IN-PLACE BASE COURSE") +
         at_column(21, "< 4 >  P-304, CEMENT TREATED BASE COURSE") +
         at_column(21, "< 5 >  P-301, SOIL CEMENT BASE COURSE") +
         at_column(21, "< 6 >  P-209, CRUSHED AGGREGATE BASE COURSE") + empty_screen_lines(7);
}

std::string summary(const std::string& base_material, const std::string& subbase_material,
                    const std::string& min_total) {
  const std::string dashes(68, '-');
  return empty_screen_lines(15) + at_column(9, dashes) + "\n" +
         at_column(11, "THICKNESSES FOR STABILIZATION") + "\n" +
         at_column(11, "BASE STABILIZATION ==> " + padded(base_material, 45)) + "\n" +
         at_column(11, "SUBBASE STAB. =======> " + padded(subbase_material, 45)) + "\n" +
         at_column(11, "NOTE:  MIN. TOTAL PAVEMENT THICKNESS ==> " + min_total + " INCHES") +
         at_column(9, dashes) + "\nPress < ENTER > to continue. \n";
}

std::string critical_table_row(const std::string& area, const std::string& surface,
                               const std::string& base, const std::string& subbase) {
  // Each thickness comes in as a six-character field with its leading blanks. The 16 blanks
  // between base and subbase are the empty place of further subbases, so the row fits a design
  // with one subbase only.
  return at_column(15, area + "  " + surface + blanks(5) + base + blanks(16) + subbase);
}

float min_total_for(const SectionDesign& state) {
  // The third argument is a fixed 20.0, neither the subgrade CBR of 5.0 nor the subbase CBR of
  // 15.0 in the design. The 40000.0 has to stay equal to the gross load in one_subbase_design,
  // since the tests compare the result exactly.
  return cbr_thickness(state.catalogue.aircraft[1], state.design.controlling.equivalent_coverages,
                       20.0f, 40000.0f)
      .thickness;
}

// The critical layers of the design a stabilized section is computed from.
void expect_design_untouched(const SectionDesign& state, float base, float subbase) {
  EXPECT_EQ(state.design.section.base_thickness, base);
  EXPECT_EQ(state.design.section.subbase_thickness[1], subbase);
  EXPECT_EQ(state.design.areas.areas[0].layer_thickness[1], base);
  EXPECT_EQ(state.design.areas.areas[0].layer_thickness[2], subbase);
  // Fixes the total at 4.0 + 8.0 + 13.5 = 25.5, so the helper suits only designs whose three
  // critical layers add up to that.
  EXPECT_EQ(state.design.areas.areas[0].surface_thickness + base + subbase, 25.5f);
}

TEST(StabilizedLayers, ScreenDialogueAsksBothMaterialsAndShowsTheStabilizedSection) {
  // Base: unreadable, then 7 (taken as P-401); factor 0 refused, then 1.6.
  // Subbase: 6 with factor 2.0. Then Enter at the summary pause.
  StringConsole s("X\n7\n0\n1.6\n6\n2.0\n\n");
  SectionDesign state = one_subbase_design();
  const float min_total = min_total_for(state);
  state.answers.stabilization_type = 0;  // as the menu choice runs it
  stabilized_layers(state.context(), state.answers, kScreenPass, s.console);

  const StabilizationAnswers& answers = state.answers.stabilization;
  // One field serves both questions: the subbase answer 6 has replaced the 7 given for the base.
  EXPECT_EQ(state.answers.stabilization_type, 6);
  EXPECT_EQ(answers.base_material, padded("P-401,BITUMINOUS SURFACE", 45));
  EXPECT_EQ(answers.subbase_material, padded("P-209, CRUSHED AGGREGATE BASE", 45));
  EXPECT_EQ(answers.base_factor_range, "1.2 TO 1.6");
  EXPECT_EQ(answers.subbase_factor_range, "1.4 TO 2.0");
  EXPECT_EQ(answers.base_equivalency_factor, 1.6f);
  EXPECT_EQ(answers.subbase_equivalency_factor, 2.0f);
  // The expected total is computed without the factors 1.6 and 2.0, so stabilizing the layers does
  // not lower the minimum.
  EXPECT_EQ(stabilized_section(state.catalogue, state.inputs, state.design, answers)
                .min_total_thickness.thickness,
            min_total);
  // The regular section and its critical record are untouched.
  expect_design_untouched(state, 8.0f, 13.5f);

  const std::string base_prompt = "ENTER TYPE OF BASE STABILIZATION <1 - 6> ====> ";
  const std::string base_factor_screen =
      empty_screen_lines(10) + "MATERIAL FOR BASE STABILIZATION ==> " +
      padded("P-401,BITUMINOUS SURFACE", 45) + "\n" +
      "ALLOWABLE RANGE FOR EQ. FACTORS ==> 1.2 TO 1.6\n" + empty_screen_lines(11) +
      "ENTER EQUIL. FACTOR FOR STABILIZED BASE ===> ";
  // The console echoes answers, so each typed answer and its newline follow the prompt directly.
  // The title is expected once per layer, while the list returns after an unreadable answer and
  // the whole factor screen after a refused factor.
  const std::string expected_dialogue =
      empty_screen_lines(4) + at_column(21, "SELECT TYPE OF STABILIZATION FOR BASE") +
      material_list() + "\n\n" + base_prompt + "X\n" +
      // An unreadable answer shows the list and the prompt again, not the title.
      material_list() + "\n\n" + base_prompt + "7\n" + base_factor_screen + "0\n" +
      base_factor_screen + "1.6\n" + empty_screen_lines(4) +
      at_column(21, "SELECT TYPE OF STABILIZATION FOR SUBBASE.") + material_list() + "\n\n" +
      "ENTER TYPE OF SUBBASE STAB. <1 - 6> ====> 6\n" + empty_screen_lines(10) +
      "MATERIAL FOR SUBBASE STABILIZATION ==> " + padded("P-209, CRUSHED AGGREGATE BASE", 45) +
      "\n" + "ALLOWABLE RANGE FOR EQ. FACTORS =====> 1.4 TO 2.0\n" + empty_screen_lines(11) +
      "ENTER EQUIL. FACTOR FOR STABILIZED SUBBASE ===> 2.0\n" +
      summary("P-401,BITUMINOUS SURFACE", "P-209, CRUSHED AGGREGATE BASE",
              real_field(min_total, 6, 1)) +
      // The thickness table of the stabilized section follows on the screen.
      empty_screen_lines(13 + 5);
  const std::string out = s.screen.str();
  ASSERT_GE(out.size(), expected_dialogue.size());
  // Only the beginning is compared, up to the empty lines ahead of the table; the table rows are
  // looked up one by one below.
  EXPECT_EQ(out.substr(0, expected_dialogue.size()), expected_dialogue);

  // 8.0 / 1.6 = 5.0 and 13.5 / 2.0 = 6.75, rounded to 7.0, on the critical surface
  // of 4.0 (not the edge value the previous table left), without parentheses.
  const std::string critical = critical_table_row("CRITICAL", "   4.0", "   5.0", "   7.0");
  // The line under the critical row is the place for values in parentheses. With none to show it
  // is still printed, as 36 + 6 + 4 + 6 + 1 + 6 + 1 + 6 = 66 blanks.
  EXPECT_NE(out.find(critical + blanks(36 + 6 + 4 + 6 + 1 + 6 + 1 + 6) + "\n"), std::string::npos);
  // The non-critical base and subbase are 0.9 of the critical ones, 5.0 to 4.5 and 7.0 to 6.3.
  // They start from the rounded stabilized values and are not rounded to half inches again.
  EXPECT_NE(out.find(critical_table_row("NONCRIT ", "   3.0", "   4.5", "   6.3")),
            std::string::npos);
  // Surface and base shrink to 0.7, 4.0 to 2.8 and 5.0 to 3.5, and the subbase takes up the
  // difference: 7.0 + 4.0 + 5.0 - 2.8 - 3.5 = 9.7. The edge total thus stays at the critical 16.0.
  EXPECT_TRUE(out.ends_with(critical_table_row("EDGE    ", "   2.8", "   3.5", "   9.7")));
  // The closing note belongs to the disk and printer output.
  EXPECT_EQ(out.find("NOTE: FOR ADDITIONAL NOTES"), std::string::npos);
}

TEST(StabilizedLayers, WithoutSubbasesOnlyTheBaseIsAsked) {
  StringConsole s("0\n1.2\n\n");
  SectionDesign state = one_subbase_design();
  state.inputs.subbase_count = 0;
  state.design.areas.subbase_count = 0;
  // Only the area record changes; section.base_thickness stays 8.0. The 7.5 expected below
  // therefore shows that the base is taken from the critical area, as 8.0 / 1.2 = 6.67 would round
  // to 6.5. The edge base is then 4.0 + 7.5 - 2.8 = 8.7.
  state.design.areas.areas[0].layer_thickness[1] = 9.0f;
  stabilized_layers(state.context(), state.answers, kScreenPass, s.console);
  // An answer of 0 stands for P-401 but leaves the section out of later reports.
  EXPECT_EQ(state.answers.stabilization_type, 0);
  EXPECT_EQ(state.answers.stabilization.base_material, padded("P-401,BITUMINOUS SURFACE", 45));
  const std::string out = s.screen.str();
  EXPECT_EQ(out.find("SUBBASE STAB. <1 - 6>"), std::string::npos);
  // The summary prints the subbase material stored so far: blanks.
  EXPECT_NE(out.find(at_column(11, "SUBBASE STAB. =======> " + blanks(45))), std::string::npos);
  // 9.0 / 1.2 = 7.5; without subbases the edge base takes up what the surface gave.
  EXPECT_TRUE(out.ends_with(at_column(15, "EDGE         2.8        8.7")));
  EXPECT_NE(out.find(at_column(15, "CRITICAL     4.0        7.5")), std::string::npos);
}

TEST_F(ScratchDirectory, ReportPassesRepeatTheSectionWithTheStoredMaterials) {
  SectionDesign state = one_subbase_design();
  {
    // Two empty answers end the script, one for the pause of the screen pass and one for that of
    // the report pass. The check of unread input below fails if either is left over.
    StringConsole s("2\n1.0\n4\n1.6\n\n\n");
    s.console.open_printer();
    stabilized_layers(state.context(), state.answers, kScreenPass, s.console);
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("STAB", open_name, DiskMode::create_new).ok);
    // The design pass on disk and printer has printed its table again, from the
    // same design.
    const std::size_t screen_before = s.screen.str().size();
    stabilized_layers(state.context(), state.answers, kDiskAndPrinterPass, s.console);
    // Nothing is asked; only the summary's pause reaches the screen, once.
    EXPECT_EQ(s.screen.str().substr(screen_before), "\nPress < ENTER > to continue. \n");
    EXPECT_EQ(s.unread(), "");
    s.console.close_disk();
    s.console.close_printer();
  }
  EXPECT_EQ(state.answers.stabilization_type, 4);
  const std::string disk = file_text("STAB");
  std::string head;
  for (int i = 0; i < 15; ++i) head += "\r\n";
  // Disk lines end in carriage return and line feed, while the printer text further down has line
  // feeds only. As on the screen, 15 empty lines come before the dashes.
  head += blanks(9) + std::string(68, '-') + "\r\n\r\n" + blanks(11) +
          "THICKNESSES FOR STABILIZATION\r\n\r\n" + blanks(11) + "BASE STABILIZATION ==> " +
          padded("P-215, COLD LAID BIT. BASE", 45) + "\r\n\r\n" + blanks(11) +
          "SUBBASE STAB. =======> " + padded("P-304, CEMENT TREATED BASE", 45) + "\r\n";
  EXPECT_EQ(disk.substr(0, head.size()), head);
  // 8.0 / 1.0 = 8.0 and 13.5 / 1.6 = 8.4375, rounded to 8.5.
  EXPECT_NE(disk.find(blanks(15) + "CRITICAL     4.0        8.0" + blanks(16) + "   8.5\r\n"),
            std::string::npos);
  const std::string note = "\r\n\r\n" + blanks(12) +
                           "NOTE: FOR ADDITIONAL NOTES CONCERNING SOIL STABILIZATION,\r\n" +
                           blanks(12) + "      PLEASE REFER TO AC 417/2286-3C. SPECIFICALLY,\r\n" +
                           blanks(12) + "      CHAPTER 5, ITEM #82 ON PAGES 128 - 134.\r\n\r\n";
  EXPECT_TRUE(disk.ends_with(note));

  const std::string printer = file_text("LPT1");
  // The 17 characters are one form feed, 15 line feeds and the first blank of the indent. The next
  // check allows no further form feed, so the thickness table starts no page of its own.
  EXPECT_EQ(printer.substr(0, 17), "\f" + std::string(15, '\n') + " ");
  EXPECT_EQ(printer.find('\f', 1), std::string::npos);
  EXPECT_TRUE(printer.ends_with(
      "\n\n" + blanks(11) + "NOTE: FOR ADDITIONAL NOTES CONCERNING SOIL STABILIZATION,\n" +
      blanks(11) + "      PLEASE REFER TO AC 417/2286-3C. SPECIFICALLY,\n" + blanks(11) +
      "      CHAPTER 5, ITEM #82 ON PAGES 128 - 134.\n\n"));
}

TEST(StabilizedLayers, LightAircraftSectionAndItsMinimumTotal) {
  StringConsole s("1\n1.2\n1\n2.0\n\n");
  SectionDesign state;
  state.light_aircraft = true;
  state.light.section.surface_thickness = 2.0f;
  state.light.section.base_thickness = 3.01f;
  state.light.section.subbase_thickness[1] = 6.11f;
  // The totals match the layers: 2.0 + 3.01 + 6.11 = 11.12 above the subgrade and 2.0 + 3.01 =
  // 5.01 above the subbase. The minimum total is the second, so a mix-up of the two fails the
  // check below.
  state.light.above_subgrade = {true, 11.12f};
  state.light.above_subbase = {true, 5.01f};
  stabilized_layers(state.context(), state.answers, kScreenPass, s.console);
  const StabilizedSection section = stabilized_section(state.light, state.answers.stabilization);
  // The section keeps 5.01 unrounded; only the printed note shortens it to 5.0.
  EXPECT_EQ(section.min_total_thickness.thickness, 5.01f);
  // 3.01 / 1.2 and 6.11 / 2.0, on the light-aircraft surface of 2.0.
  EXPECT_EQ(section.table.areas[0].layer_thickness[1], round_to_half_inch(3.01f / 1.2f));
  EXPECT_EQ(section.table.areas[0].layer_thickness[2], round_to_half_inch(6.11f / 2.0f));
  EXPECT_EQ(section.table.areas[0].surface_thickness, 2.0f);
  // The light design keeps its section for its later reports.
  EXPECT_EQ(state.light.section.surface_thickness, 2.0f);
  EXPECT_EQ(state.light.section.base_thickness, 3.01f);
  EXPECT_EQ(state.light.section.subbase_thickness[1], 6.11f);
  const std::string out = s.screen.str();
  EXPECT_NE(out.find("NOTE:  MIN. TOTAL PAVEMENT THICKNESS ==>    5.0 INCHES\n"),
            std::string::npos);
  // 3.01 / 1.2 = 2.51 -> 2.5 and 6.11 / 2.0 = 3.055 -> 3.0; the critical row only.
  EXPECT_NE(out.find(critical_table_row("CRITICAL", "   2.0", "   2.5", "   3.0")),
            std::string::npos);
  EXPECT_EQ(out.find("NONCRIT"), std::string::npos);
}

// The section the screen computes is kept with the design, in place of one of an
// earlier run, and disk and printer passes print the kept section: equivalency
// factors changed in the answers afterwards do not reach them.
TEST_F(ScratchDirectory, ReportPassPrintsTheStabilizedSectionKeptByTheScreen) {
  SectionDesign state = one_subbase_design();
  state.design.sections.stabilized = StabilizedSection{};
  {
    StringConsole s("2\n1.0\n4\n1.6\n\n\n");
    stabilized_layers(state.context(), state.answers, kScreenPass, s.console);
    // Ends the test if nothing was kept, because dereferencing an empty optional on the next line
    // is undefined.
    ASSERT_TRUE(state.design.sections.stabilized);
    const StabilizedSection& kept = *state.design.sections.stabilized;
    EXPECT_EQ(kept.min_total_thickness.thickness, min_total_for(state));
    // 8.0 / 1.0 and 13.5 / 1.6 = 8.4375, rounded to 8.5.
    EXPECT_EQ(kept.table.areas[0].layer_thickness[1], 8.0f);
    EXPECT_EQ(kept.table.areas[0].layer_thickness[2], 8.5f);
    // With these factors a recomputed section would show 8.0 / 2.0 = 4.0 and 13.5 / 1.0 = 13.5, so
    // the 8.0 and 8.5 looked for on disk can only come from the kept section.
    state.answers.stabilization.base_equivalency_factor = 2.0f;
    state.answers.stabilization.subbase_equivalency_factor = 1.0f;
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("STAB", open_name, DiskMode::create_new).ok);
    stabilized_layers(state.context(), state.answers, kDiskPass, s.console);
    s.console.close_disk();
  }
  const std::string disk = file_text("STAB");
  EXPECT_NE(disk.find("NOTE:  MIN. TOTAL PAVEMENT THICKNESS ==> " +
                      real_field(min_total_for(state), 6, 1) + " INCHES\r\n"),
            std::string::npos);
  EXPECT_NE(disk.find(blanks(15) + "CRITICAL     4.0        8.0" + blanks(16) + "   8.5\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace pave::flex
