// Swelling subgrades: swell and moisture questions, rating and treatment text.
#include "flexpave/dialogue/swelling_subgrade.hpp"

#include "common/console/record.hpp"

namespace pave::flex {

namespace {

// The 35 dashes match the spaced-out title above them: 15 characters for the first word, 3 blanks
// and 17 for the second. Both lines start after 21 blanks, so a change to the wording needs a new
// dash count.
Lines title_block() {
  return Lines()
      .empty(10)
      .line(record().blanks(21).text("S W E L L I N G   S U B G R A D E S"))
      .line(record().blanks(21).text(std::string(35, '-')));
}

// On the screen this text stands before the swell question; in a report it opens the section with
// no question after it, so it must read on its own.
Lines identification_note() {
  return Lines()
      .empty(7)
      .line(record().blanks(16).text("TO IDENTIFY SWELLING SOILS PAST EXPERIENCE OR THE"))
      .line(record().blanks(16).text("SWELL AS MEASURED IN ASTM D-1883, BEARING RATIO OF"))
      .line(record().blanks(16).text("LABORATORY-COMPACTED SOILS, IS RECOMMENDED."))
      .empty(1)
      .line(record().blanks(11).text(std::string(60, '-')));
}

// On the screen this note separates the two questions, while a report prints it straight after the
// identification note.
Lines moisture_note() {
  return Lines()
      .empty(9)
      .line(record().blanks(15).text("NOTE:  POTENTIAL FOR MOISTURE FLUCTUATION IS A"))
      .line(record().blanks(15).text("JUDGMENTAL DECISION AND SHOULD CONSIDER PROXIMITY OF"))
      .line(record().blanks(15).text("WATER TABLE,THICKNESS OF SWELLING SOIL AND LIKELY"))
      .line(record().blanks(15).text("VARIATIONS.  PROVISIONS FOR ADEQUATE DRAINAGE IS OF"))
      .line(record().blanks(15).text("IMPORTANCE WHEN DEALING WITH SWELLING SOILS."));
}

// The swell question alone is repeated on a wrong answer, not the note above it.
int32_t ask_swell_potential(Console& console) {
  // The selection table and its prompt form one block, handed over whole to ask_int, so a repeated
  // question comes with the choices it refers to.
  const Lines screen = Lines()
                           .empty(2)
                           .line(record().blanks(21).text("   SELECT DEGREE OF SWELL POTENTIAL."))
                           .empty(2)
                           .line(record().blanks(21).text("   SWELL POTENTIAL     PERCENT SWELL"))
                           .line(record().blanks(21).text("     EXPERIENCE         ASTM D-1883"))
                           .line(record().blanks(21).text(std::string(39, '-')))
                           .empty(1)
                           .line(record().blanks(21).text("< 1 >  LOW                3 - 5"))
                           .line(record().blanks(21).text("< 2 >  MEDIUM             6 - 10"))
                           .line(record().blanks(21).text("< 3 >  HIGH               OVER 10"))
                           .empty(5)
                           .line(" MAKE SELECTION FOR SWELL POTENTIAL < 1 - 3 > ===> ");
  int32_t answer = 0;
  // A null answer asks again instead of keeping the starting 0, so the caller gets 1, 2 or 3. An
  // answer of 4 fails the test and the question returns.
  console.ask_int(
      screen, answer, [](int32_t v) { return v >= 1 && v <= 3; }, OnNull::ask_again);
  return answer;
}

// Works like the swell question but with two choices; the result is 1 for low or 2 for high, and
// the 0 set below does not reach the caller.
int32_t ask_moisture_potential(Console& console) {
  const Lines screen =
      Lines()
          .empty(4)
          .line(record().blanks(21).text("SELECT POTENTIAL FOR MOISTURE FLUCTUATION"))
          .line(record().blanks(21).text(std::string(41, '-')))
          .empty(1)
          .line(record().blanks(36).text("< 1 >  LOW"))
          .line(record().blanks(36).text("< 2 >  HIGH"))
          .empty(9)
          .line(" MAKE SELECTION FOR MOISTURE POTENTIAL. < 1 - 2 > ===> ");
  int32_t answer = 0;
  console.ask_int(
      screen, answer, [](int32_t v) { return v == 1 || v == 2; }, OnNull::ask_again);
  return answer;
}

// The wording comes from the treatment, not from the answers, so a report shows the same swell,
// percentage and moisture texts that were fixed when the treatment was computed. Each text is
// given a fixed width of its own.
Lines summary(const SwellingTreatment& treatment) {
  return Lines()
      .empty(2)
      .line(record()
                .blanks(17)
                .text("SUBGRADE TREATMENT FOR A SOIL HAVING A ")
                .text(treatment.swell_text, kSwellTextWidth))
      .line(record()
                .blanks(17)
                .text("SWELL POTENTIAL (% SWELL BY ASTM D-1883 : ")
                .text(treatment.percent_swell_text, kPercentSwellTextWidth)
                .text(" )"))
      .line(record()
                .blanks(17)
                .text("AND A ")
                .text(treatment.moisture_text, kMoistureTextWidth)
                .text(" POTENTIAL FOR MOISTURE FLUCTUATION"))
      .line(record().blanks(11).text(std::string(60, '-')))
      .empty(1);
}

// One output line per text of the treatment, in stored order. A treatment without texts still
// gives the 1 leading and 2 trailing empty lines.
Lines treatment_block(const SwellingTreatment& treatment) {
  Lines block = Lines().empty(1);
  for (const std::string& text : treatment.lines) {
    block.line(record().blanks(14).text(text));
  }
  return block.empty(2);
}

// What follows the moisture note on a channel: the title block on the screen (the
// printer has it at the top of its page), the summary and the treatment, and on the
// printer five more empty lines after the longest treatment.
Lines treatment_part(int channel, const SwellingTreatment& treatment) {
  Lines part;
  if (channel == kScreen) part.append(title_block());
  part.append(summary(treatment));
  part.append(treatment_block(treatment));
  // Both conditions must hold. With rating 4 the printer ends on 2 + 5 = 7 empty lines, counting
  // the two from treatment_block; the disk file and the screen end on 2.
  if (channel == kPrinter && treatment.treatment_rating == 4) part.empty(5);
  return part;
}

// A computed treatment on the disk and printer channels of the range.
void write_swelling_section(const SwellingTreatment& treatment, OutputRange range,
                            Console& console) {
  // Each channel receives its whole section within one turn, so the parts of a disk and a printer
  // report do not mix.
  range.for_each([&](int channel) {
    if (channel == kPrinter) {
      // The eject has to come before the title block, otherwise the title would end the old page
      // instead of heading the new one.
      console.page_eject();
      console.write_lines(channel, title_block());
    }
    console.write_lines(channel, identification_note());
    console.write_lines(channel, moisture_note());
    console.write_lines(channel, treatment_part(channel, treatment));
  });
}

}  // namespace

void swelling_subgrade_treatment(const SectionContext& context, SectionAnswers& answers,
                                 OutputRange range, Console& console) {
  // A range that does not end at the screen is a report pass: it returns before the questions and
  // leaves the answers untouched.
  if (range.last != kScreen) {
    const OptionalSections* computed = context.computed_sections();
    // The pointer is tested before the section it leads to. When no treatment was computed, the
    // report omits this section without a message.
    if (computed != nullptr && computed->swelling) {
      write_swelling_section(*computed->swelling, range, console);
    }
    return;
  }

  // A reference, so both answers are written straight into the caller's SectionAnswers and remain
  // there after the return.
  SwellingAnswers& swelling = answers.swelling;
  console.write_lines(kScreen, identification_note());
  swelling.swell_potential = ask_swell_potential(console);
  console.write_lines(kScreen, moisture_note());
  swelling.moisture_potential = ask_moisture_potential(console);
  // Both answers must be stored by now, since the treatment is derived from the two together.
  const SwellingTreatment treatment = swelling_treatment(swelling);
  // Keeping the result is optional: without a place for it the treatment is still shown below.
  if (context.kept_sections != nullptr) context.kept_sections->swelling = treatment;
  console.write_lines(kScreen, treatment_part(kScreen, treatment));
}

}  // namespace pave::flex
