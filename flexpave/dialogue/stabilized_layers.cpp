// Stabilized base and subbase: material and factor dialogue, summary, section
// table.
#include "flexpave/dialogue/stabilized_layers.hpp"

#include "common/console/computation_messages.hpp"
#include "common/console/record.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/dialogue/thickness_table.hpp"

namespace pave::flex {

namespace {

// Asks for the stabilizing materials and their equivalency factors, has the stabilized section
// computed from them and writes it. The dialogue and the computation belong to a screen pass,
// which also keeps the section; a disk or printer pass asks nothing and writes the section already
// computed. Each material has to be looked up before its factor is asked, because the factor
// screen shows its name and range. The order of this menu matters: the number typed is what
// stabilization_material_of receives.
const char* const kMaterialMenu[6] = {
    "< 1 >  P-401, BITUMINOUS SURFACE COURSE",  "< 2 >  P-215, COLD LAID BITUMINOUS BASE COURSE",
    "< 3 >  P-216, MIXED IN-PLACE BASE COURSE", "< 4 >  P-304, CEMENT TREATED BASE COURSE",
    "< 5 >  P-301, SOIL CEMENT BASE COURSE",    "< 6 >  P-209, CRUSHED AGGREGATE BASE COURSE",
};

const std::string kDashes68(68, '-');

// The list of materials shown under both selection titles.
Lines material_list() {
  // Ends in blank lines and without a prompt, because each caller adds its own.
  Lines list =
      Lines().empty(4).line(record().blanks(21).text("TYPES OF STABILIZED THAT CAN BE USED:"));
  list.empty(1);
  for (const char* item : kMaterialMenu) list.line(record().blanks(21).text(item));
  return list.empty(7);
}

// Base material: the title once; a wrong answer shows the list and the prompt
// again.
int32_t ask_base_material(Console& console) {
  // Written outside the repeated screen, so the title does not come back with the list.
  console.write_lines(
      kScreen,
      Lines().empty(4).line(record().blanks(21).text("SELECT TYPE OF STABILIZATION FOR BASE")));
  const Lines screen =
      material_list().empty(2).line(" ENTER TYPE OF BASE STABILIZATION <1 - 6> ====> ");
  int32_t answer = 0;
  console.ask_int(screen, answer, nullptr, OnNull::ask_again);
  return answer;
}

// Subbase material: a wrong answer shows the title, the list and the prompt
// again.
int32_t ask_subbase_material(Console& console) {
  Lines screen =
      Lines().empty(4).line(record().blanks(21).text("SELECT TYPE OF STABILIZATION FOR SUBBASE."));
  screen.append(material_list()).empty(2).line(" ENTER TYPE OF SUBBASE STAB. <1 - 6> ====> ");
  int32_t answer = 0;
  console.ask_int(screen, answer, nullptr, OnNull::ask_again);
  return answer;
}

// A factor of 0 or less would make the division meaningless: it is asked again.
bool usable_factor(float factor) {
  return factor > 0.0f;
}

// Needs base_material and base_factor_range filled in beforehand, since the screen quotes both.
void ask_base_factor(StabilizationAnswers& answers, Console& console) {
  const Lines screen = Lines()
                           .empty(10)
                           .line(record()
                                     .text(" MATERIAL FOR BASE STABILIZATION ==> ")
                                     .text(answers.base_material, kStabilizationMaterialWidth))
                           .line(record()
                                     .text(" ALLOWABLE RANGE FOR EQ. FACTORS ==> ")
                                     .text(answers.base_factor_range, kFactorRangeWidth))
                           .empty(11)
                           .line(" ENTER EQUIL. FACTOR FOR STABILIZED BASE ===> ");
  // The range on the screen is guidance for the user; the check itself only demands a factor above
  // 0. The factor goes straight into the answers, where the section computation finds it.
  console.ask_real(screen, answers.base_equivalency_factor, usable_factor);
}

// The same question for the subbase, resting on subbase_material and subbase_factor_range in the
// same way.
void ask_subbase_factor(StabilizationAnswers& answers, Console& console) {
  const Lines screen = Lines()
                           .empty(10)
                           .line(record()
                                     .text(" MATERIAL FOR SUBBASE STABILIZATION ==> ")
                                     .text(answers.subbase_material, kStabilizationMaterialWidth))
                           .line(record()
                                     .text(" ALLOWABLE RANGE FOR EQ. FACTORS =====> ")
                                     .text(answers.subbase_factor_range, kFactorRangeWidth))
                           .empty(11)
                           .line(" ENTER EQUIL. FACTOR FOR STABILIZED SUBBASE ===> ");
  console.ask_real(screen, answers.subbase_equivalency_factor, usable_factor);
}

void select_materials(SectionAnswers& answers, int32_t subbase_count, Console& console) {
  StabilizationAnswers& stabilization = answers.stabilization;
  const int32_t base_answer = ask_base_material(console);
  // Holds the base answer only until a subbase is asked: with material 1 for the base and 4 for
  // the subbase it ends as 4, and without subbases it stays 1.
  answers.stabilization_type = base_answer;
  const StabilizationMaterial base = stabilization_material_of(base_answer);
  stabilization.base_material = base.material_text;
  stabilization.base_factor_range = base.base_range;
  ask_base_factor(stabilization, console);

  // Without a subbase its material, range and factor are left as they were.
  if (subbase_count == 0) return;
  const int32_t subbase_answer = ask_subbase_material(console);
  answers.stabilization_type = subbase_answer;
  const StabilizationMaterial subbase = stabilization_material_of(subbase_answer);
  stabilization.subbase_material = subbase.material_text;
  // One material carries separate factor ranges for use as base and as subbase, so the subbase
  // takes its own here.
  stabilization.subbase_factor_range = subbase.subbase_range;
  ask_subbase_factor(stabilization, console);
}

// Takes the material texts from the answers and the minimum total from the computed section, so
// both must stem from the same dialogue.
Lines stabilization_summary(const StabilizationAnswers& answers, float min_total_thickness) {
  return Lines()
      .empty(15)
      .line(record().blanks(9).text(kDashes68))
      .empty(1)
      .line(record().blanks(11).text("THICKNESSES FOR STABILIZATION"))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("BASE STABILIZATION ==> ")
                .text(answers.base_material, kStabilizationMaterialWidth))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("SUBBASE STAB. =======> ")
                .text(answers.subbase_material, kStabilizationMaterialWidth))
      .empty(1)
      .line(record()
                .blanks(11)
                .text("NOTE:  MIN. TOTAL PAVEMENT THICKNESS ==> ")
                .real(min_total_thickness, 6, 1)
                .text(" INCHES"))
      .line(record().blanks(9).text(kDashes68));
}

Lines reference_note() {
  return Lines()
      .empty(2)
      .line(record().blanks(12).text("NOTE: FOR ADDITIONAL NOTES CONCERNING SOIL STABILIZATION,"))
      .line(record().blanks(12).text("      PLEASE REFER TO AC 417/2286-3C. SPECIFICALLY,"))
      .line(record().blanks(12).text("      CHAPTER 5, ITEM #82 ON PAGES 128 - 134."))
      .empty(1);
}

// A computed stabilized section on the range: the note of a minimum total whose
// iteration did not close, the summary (followed by a pause), the thickness table of
// the traffic areas and, on disk and printer passes, the reference note.
void write_stabilized_section(const StabilizedSection& section, const StabilizationAnswers& answers,
                              OutputRange range, Console& console) {
  // The note goes to the console once, not to each channel of the range, and the thickness is
  // still printed in the summary below.
  if (!section.min_total_thickness.closed) {
    write_thickness_not_closing(console, section.min_total_thickness.thickness);
  }
  const Lines summary = stabilization_summary(answers, section.min_total_thickness.thickness);
  range.for_each([&](int channel) { console.write_lines(channel, summary); });
  // Stands between the summary and the table, so the user can read the first before the second
  // follows.
  console.pause();

  write_thickness_table(section.table, range, console);

  // The last channel of the range tells a pure screen pass from one that writes to disk or
  // printer.
  if (range.last != kScreen) {
    range.for_each([&](int channel) { console.write_lines(channel, reference_note()); });
  }
}

}  // namespace

void stabilized_layers(const SectionContext& context, SectionAnswers& answers, OutputRange range,
                       Console& console) {
  // Comes before the check for a computed section, so a printer pass starts a new page even when
  // there is nothing to write.
  if (range.last == kPrinter) console.page_eject();
  if (range.last != kScreen) {
    const OptionalSections* computed = context.computed_sections();
    // Without a kept result, or with one that holds no stabilized section, a disk or printer pass
    // writes nothing further and the user is not asked.
    if (computed != nullptr && computed->stabilized) {
      write_stabilized_section(*computed->stabilized, answers.stabilization, range, console);
    }
    return;
  }

  // A light design replaces the standard one completely: it brings its own fixed subbase count and
  // its own computation. Without it context.design is dereferenced below and must not be null.
  const bool light = context.light != nullptr;
  const int32_t subbase_count = light ? kLightSubbaseCount : context.inputs.subbase_count;
  select_materials(answers, subbase_count, console);
  // Has to follow select_materials, because the factors just entered are part of its input.
  const StabilizedSection section =
      light ? stabilized_section(*context.light, answers.stabilization)
            : stabilized_section(context.catalogue, context.inputs, *context.design,
                                 answers.stabilization);
  // Kept before it is written, for later use of the same section; a null kept_sections means the
  // caller wants only the screen output.
  if (context.kept_sections != nullptr) context.kept_sections->stabilized = section;
  write_stabilized_section(section, answers.stabilization, range, console);
}

}  // namespace pave::flex
