// Subgrade compaction: soil-type question, rules page and the critical-area depths.
#include "flexpave/dialogue/compaction.hpp"

#include <string>

#include "common/console/record.hpp"

namespace pave::flex {

namespace {

// The soil-type question; an answer other than 1 or 2 shows the whole screen again.
int32_t ask_subgrade_type(Console& console) {
  const Lines screen = Lines()
                           .empty(4)
                           .line(record().blanks(13).text(
                               "DEPTH OF SUBGRADE COMPACTION DEPENDS ON TYPE OF SUBGRADE."))
                           .empty(6)
                           .line(record().blanks(25).text("TYPE OF SUBGRADE MAY BE EITHER:"))
                           .empty(1)
                           .line(record().blanks(25).text("      < 1 >  COHESIONLESS"))
                           .line(record().blanks(25).text("      < 2 >  COHESIVE"))
                           .empty(12)
                           .line(" ENTER TYPE OF SUBGRADE.  < 1 OR 2 > ====> ");
  int32_t answer = 0;
  // The check lets only 1 or 2 through and an empty answer is asked again, so the starting 0 is
  // not handed back. The caller relies on this: it takes a stored value of 0 or less as not yet
  // asked.
  console.ask_int(
      screen, answer, [](int32_t v) { return v == 1 || v == 2; }, OnNull::ask_again);
  return answer;
}

// Only the soil name depends on the type. The page ends with the first two lines of the table
// title, so column_heading and critical_row must follow it directly.
Lines rules_page(int32_t subgrade_type) {
  return Lines()
      .empty(4)
      .line(record().blanks(16).text("C O M P A C T I O N   R E Q U I R E M E N T S"))
      .line(record().blanks(16).text(std::string(45, '-')))
      .line(record().blanks(11).text("1) SPECIFICATION ITEM P-152 COVERS THE CONSTRUCTION"))
      .line(record().blanks(11).text("   AND DENSITY CONTROL OF SUBGRADE SOILS.  FOR"))
      .line(record().blanks(11).text("   COMPACTION CONTROL USE ZBX T-611."))
      .empty(1)
      .line(record().blanks(11).text("2) THE MINIMUM DENSITY FOR FILLS SHOULD BE 90 % FOR"))
      .line(record().blanks(11).text("   COHESIVE SOILS AND 95 % FOR NONCOHESIVE SOILS."))
      .line(record().blanks(11).text("   THE TOP 9 INCHES OF THE FILL SHOULD BE 5 % HIGHER"))
      .line(record().blanks(11).text("   THAN THE MINIMUMS.  NONCOHESIVE SOILS ARE THOSE SOILS"))
      .line(record().blanks(11).text("   HAVING A  P.I.  LESS THAN 6."))
      .empty(1)
      .line(record().blanks(11).text("3) CUT AREAS SHOULD HAVE NATURAL DENSITIES SHOWN"))
      .line(record().blanks(11).text("   OR BE TREATED TO OBTAIN THOSE DENSITIES."))
      .empty(1)
      .line(record().blanks(11).text("4) FOR SWELLING SOILS , REDUCED DENSITIES MAY BE USED."))
      .line(record()
                .blanks(11)
                .text("   COMPACTION REQUIREMENTS FOR ")
                .text(compaction_soil_text(subgrade_type), kCompactionSoilTextWidth)
                .text("SUBGRADE SOILS"))
      .empty(1)
      .line(record().blanks(12).text("DEPTH BELOW ** T O P   O F   S U B G R A D E ** IN INCHES"))
      .line(record().blanks(11).text(
          " TRAF      FOR DEGREE OF COMPACTION AS % OF ZBX T-611 DENSITY"));
}

// Cohesionless soil has columns 100, 95, 90 and 85; the other type has each column 5 lower, 95
// down to 80. Both first texts are 11 characters long, the 95 padded with one more blank than the
// 100, so the later columns stand at the same positions for either type. They are 15 characters
// apart, the pitch of the ranges in critical_row.
Lines column_heading(int32_t subgrade_type) {
  Record heading = record().blanks(12);
  if (subgrade_type == 1) {
    heading.text("AREA    100").blanks(12).text("95").blanks(13).text("90").blanks(13).text("85");
  } else {
    heading.text("AREA     95").blanks(12).text("90").blanks(13).text("85").blanks(13).text("80");
  }
  return Lines().line(heading).line(record().blanks(11).text(std::string(62, '-')));
}

// Each value of d is the bottom of one band and is printed again as the top of the next, so the
// bands join without gaps and the values should not decrease. For example, depths 9, 15, 21 and 27
// print as 0.0 TO 9.0, 9.0 TO 15.0, 15.0 TO 21.0 and 21.0 TO 27.0. The whole inches become float
// only to be printed with one decimal.
Lines critical_row(const std::array<int32_t, 4>& d) {
  auto depth = [](int32_t inches) { return static_cast<float>(inches); };
  return Lines().line(record()
                          .blanks(4)
                          .text("CRITICAL")
                          .blanks(3)
                          .text("0.0 TO ")
                          .real(depth(d[0]), 5, 1)
                          .blanks(1)
                          .real(depth(d[0]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[1]), 5, 1)
                          .blanks(1)
                          .real(depth(d[1]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[2]), 5, 1)
                          .blanks(1)
                          .real(depth(d[2]), 5, 1)
                          .text(" TO ")
                          .real(depth(d[3]), 5, 1));
}

// A computed compaction section on the range: the rules page with the soil type,
// the column heading and the critical row.
void write_compaction_section(const CompactionSection& section, OutputRange range,
                              Console& console) {
  range.for_each([&](int channel) {
    Lines lines = rules_page(section.subgrade_type);
    lines.append(column_heading(section.subgrade_type));
    lines.append(critical_row(section.depths));
    console.write_lines(channel, lines);
  });
}

}  // namespace

void compaction_requirements(const SectionContext& context, SectionAnswers& answers,
                             OutputRange range, Console& console) {
  if (range.last == kPrinter) console.page_eject();
  // Away from the screen nothing is asked or calculated: the section already held by the context
  // is printed, and without one no section lines are written. This keeps a report in step with
  // what the design holds.
  if (range.last != kScreen) {
    const OptionalSections* computed = context.computed_sections();
    if (computed != nullptr && computed->compaction) {
      write_compaction_section(*computed->compaction, range, console);
    }
    return;
  }

  // The answer outlives this call, so a later screen request skips the question until the value is
  // set back to 0 or less. The same positive value makes write_design_pass include this section in
  // disk and printer reports.
  if (answers.compaction_subgrade_type <= 0) {
    answers.compaction_subgrade_type = ask_subgrade_type(console);
  }
  // On the screen the section is calculated anew at each request, even when the soil type was
  // answered earlier, so it follows the current inputs and controlling aircraft.
  const CompactionSection section =
      compaction_section(context.catalogue, context.inputs, context.controlling_entry(),
                         answers.compaction_subgrade_type);
  // Keeping the section with the design lets later disk and printer passes print it. The pointer
  // may be null, in which case the section is only shown.
  if (context.kept_sections != nullptr) context.kept_sections->compaction = section;
  write_compaction_section(section, range, console);
}

}  // namespace pave::flex
