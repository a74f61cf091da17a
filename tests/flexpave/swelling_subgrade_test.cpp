/*
 * Checks how a swell answer and a moisture answer become a subgrade treatment, and how that
 * treatment is asked for, shown and reported. The two answers combine into one rating, which
 * selects the text lines. A screen pass asks, prints and keeps the treatment in the design; later
 * disk and printer passes ask nothing and print the kept one. Output is compared literally, so
 * blanks, empty lines and the fixed widths of inserted words are part of what is checked.
 */
#include "flexpave/dialogue/swelling_subgrade.hpp"

#include <gtest/gtest.h>

#include "optional_sections_fixture.hpp"

namespace pave::flex {
namespace {

using namespace pave::flex::testing;

const std::string kLimeTo6 = "STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST  6 IN.";
const std::string kLimeTo12 = "STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST 12 IN.";
const std::string kLimeItem = "SEE ITEM P-155, LIME-TREATED SUBGRADE.";
const std::string kWetSide = "COMPACT SOIL ON WET SIDE OF OPTIMUM(+2% TO 3%) TO";

// Six pairs of answers lead to four ratings. In each row the rating is swell + moisture - 1, so 2
// and 1 give 2, and 3 and 2 give 4.
TEST(SwellingTreatment, RatingsOfTheFourCombinations) {
  struct Case {
    int32_t swell, moisture, rating;
    std::string first_line;
  } cases[] = {
      {1, 1, 1, kWetSide},  {1, 2, 2, kLimeTo6},
      {2, 1, 2, kLimeTo6},  {2, 2, 3, kLimeTo12},
      {3, 1, 3, kLimeTo12}, {3, 2, 4, "STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST 18 IN."},
  };
  for (const Case& c : cases) {
    const int32_t rating = treatment_rating_of(c.swell, c.moisture);
    EXPECT_EQ(rating, c.rating) << c.swell << "," << c.moisture;
    EXPECT_EQ(treatment_lines(rating).front(), c.first_line) << rating;
  }
  EXPECT_EQ(treatment_lines(2).back(), kLimeItem);
  EXPECT_EQ(treatment_lines(4).size(), 5u);
  // For rating 4 the last line begins at P-155, without the SEE ITEM that opens the last line of
  // rating 2, so kLimeItem cannot be used here.
  EXPECT_EQ(treatment_lines(4).back(), "P-155, LIME-TREATED SUBGRADE.");
  EXPECT_EQ(treatment_lines(1).back(), "NOT GREATER THAN 90% OF APPROPIATE MAXIMUM DENSITY.");
  // No ratings entered: the rating-1 text.
  EXPECT_EQ(treatment_lines(-1).front(), kWetSide);
  EXPECT_EQ(treatment_lines(0).front(), kWetSide);
}

// Searches again one character after each match, so overlapping matches count too: "AA" is found
// twice in "AAA".
std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SwellingTreatment, WrongMoistureAnswerRepeatsOnlyTheMoistureQuestion) {
  // Swell: 0 refused, then 2 (medium). Moisture: 3 refused, "," asks again, then 1.
  StringConsole s("0\n2\n3\n,\n1\n");
  SectionDesign state;
  swelling_subgrade_treatment(state.context(), state.answers, kScreenPass, s.console);
  EXPECT_EQ(state.answers.swelling.swell_potential, 2);
  EXPECT_EQ(state.answers.swelling.moisture_potential, 1);
  const SwellingTreatment treatment = swelling_treatment(state.answers.swelling);
  EXPECT_EQ(treatment.treatment_rating, 2);
  EXPECT_EQ(treatment.swell_text, "MEDIUM");
  // Inserted words have fixed widths, seven characters for the percentage and four for the
  // moisture word, as in OVER 10 and HIGH. The filling blank stays visible inside the printed
  // sentence.
  EXPECT_EQ(treatment.percent_swell_text, "6 - 10 ");
  EXPECT_EQ(treatment.moisture_text, "LOW ");

  const std::string out = s.screen.str();
  // The explanations appear once and the prompts once per answer: two for 0 and 2, three for 3,
  // the comma and 1. A refused moisture answer therefore neither goes back to the swell question
  // nor repeats the note.
  EXPECT_EQ(count_of(out, "TO IDENTIFY SWELLING SOILS"), 1u);
  EXPECT_EQ(count_of(out, "MAKE SELECTION FOR SWELL POTENTIAL"), 2u);
  EXPECT_EQ(count_of(out, "NOTE:  POTENTIAL FOR MOISTURE FLUCTUATION"), 1u);
  EXPECT_EQ(count_of(out, "MAKE SELECTION FOR MOISTURE POTENTIAL"), 3u);

  // After the last answer: the title block, the summary and the treatment.
  const std::string tail =
      "MAKE SELECTION FOR MOISTURE POTENTIAL. < 1 - 2 > ===> 1\n" + empty_screen_lines(10) +
      at_column(21, "S W E L L I N G   S U B G R A D E S") + at_column(21, std::string(35, '-')) +
      "\n\n" + at_column(17, "SUBGRADE TREATMENT FOR A SOIL HAVING A MEDIUM") +
      at_column(17, "SWELL POTENTIAL (% SWELL BY ASTM D-1883 : 6 - 10  )") +
      at_column(17, "AND A LOW  POTENTIAL FOR MOISTURE FLUCTUATION") +
      at_column(11, std::string(60, '-')) + "\n" + "\n" + at_column(14, kLimeTo6) +
      at_column(14, kLimeItem) + "\n\n";
  // Has to come before the subtraction: sizes are unsigned, so a shorter output would wrap to a
  // huge start position and substr would throw instead of reporting a mismatch.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST(SwellingTreatment, ScreenQuestionsLayout) {
  // Both answers are accepted at the first try, so each question stands once in the expected text.
  StringConsole s("3\n2\n");
  SectionDesign state;
  swelling_subgrade_treatment(state.context(), state.answers, kScreenPass, s.console);
  const std::string head =
      empty_screen_lines(7) + at_column(16, "TO IDENTIFY SWELLING SOILS PAST EXPERIENCE OR THE") +
      at_column(16, "SWELL AS MEASURED IN ASTM D-1883, BEARING RATIO OF") +
      at_column(16, "LABORATORY-COMPACTED SOILS, IS RECOMMENDED.") + "\n" +
      at_column(11, std::string(60, '-')) + "\n\n" +
      at_column(21, "   SELECT DEGREE OF SWELL POTENTIAL.") + "\n\n" +
      at_column(21, "   SWELL POTENTIAL     PERCENT SWELL") +
      at_column(21, "     EXPERIENCE         ASTM D-1883") + at_column(21, std::string(39, '-')) +
      "\n" + at_column(21, "< 1 >  LOW                3 - 5") +
      at_column(21, "< 2 >  MEDIUM             6 - 10") +
      at_column(21, "< 3 >  HIGH               OVER 10") + empty_screen_lines(5) +
      "MAKE SELECTION FOR SWELL POTENTIAL < 1 - 3 > ===> 3\n" + empty_screen_lines(9) +
      at_column(15, "NOTE:  POTENTIAL FOR MOISTURE FLUCTUATION IS A") +
      at_column(15, "JUDGMENTAL DECISION AND SHOULD CONSIDER PROXIMITY OF") +
      at_column(15, "WATER TABLE,THICKNESS OF SWELLING SOIL AND LIKELY") +
      at_column(15, "VARIATIONS.  PROVISIONS FOR ADEQUATE DRAINAGE IS OF") +
      at_column(15, "IMPORTANCE WHEN DEALING WITH SWELLING SOILS.") + empty_screen_lines(4) +
      at_column(21, "SELECT POTENTIAL FOR MOISTURE FLUCTUATION") +
      at_column(21, std::string(41, '-')) + "\n" + at_column(36, "< 1 >  LOW") +
      at_column(36, "< 2 >  HIGH") + empty_screen_lines(9) +
      "MAKE SELECTION FOR MOISTURE POTENTIAL. < 1 - 2 > ===> 2\n";
  EXPECT_EQ(s.screen.str().substr(0, head.size()), head);
  // HIGH is filled with blanks to six characters, the length of MEDIUM, so two blanks end the
  // line.
  EXPECT_NE(s.screen.str().find(at_column(17, "SUBGRADE TREATMENT FOR A SOIL HAVING A HIGH  ")),
            std::string::npos);
  EXPECT_NE(
      s.screen.str().find(at_column(17, "SWELL POTENTIAL (% SWELL BY ASTM D-1883 : OVER 10 )")),
      std::string::npos);
}

TEST_F(ScratchDirectory, PrinterGetsTheTitleFirstDiskNoTitleNothingIsAsked) {
  SectionDesign state;
  {
    // The script holds only the two answers. The unchanged screen size checked below shows that
    // the report pass neither asks nor prints anything there.
    StringConsole s("3\n2\n");
    s.console.open_printer();
    swelling_subgrade_treatment(state.context(), state.answers, kScreenPass, s.console);
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("SWELL", open_name, DiskMode::create_new).ok);
    const std::size_t screen_before = s.screen.str().size();
    swelling_subgrade_treatment(state.context(), state.answers, kDiskAndPrinterPass, s.console);
    EXPECT_EQ(s.screen.str().size(), screen_before);
    s.console.close_disk();
    s.console.close_printer();
  }
  const std::string disk = file_text("SWELL");
  const std::string printer = file_text("LPT1");
  // The disk text leaves out the title and the lines that ask for a selection, while the
  // explanatory notes remain.
  EXPECT_EQ(disk.find("S W E L L I N G"), std::string::npos);
  EXPECT_EQ(disk.find("SELECT"), std::string::npos);
  const std::string disk_head =
      std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n") + blanks(16) + "TO IDENTIFY";
  EXPECT_EQ(disk.substr(0, disk_head.size()), disk_head);
  // The moisture note follows the identification note directly.
  EXPECT_NE(disk.find(blanks(11) + std::string(60, '-') + "\r\n" +
                      std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") + blanks(15) + "NOTE:"),
            std::string::npos);
  // Rating 4 on disk: two empty lines after the treatment; on the printer five more.
  const std::string last = "P-155, LIME-TREATED SUBGRADE.";
  // Six characters are three line ends: one closes the last text line and two are the empty lines.
  // The eight on the printer are line feeds, one closing the line and 2 + 5 = 7 empty ones.
  EXPECT_EQ(disk.substr(disk.size() - last.size() - 6), last + "\r\n\r\n\r\n");
  EXPECT_EQ(printer.substr(printer.size() - last.size() - 8), last + "\n" + std::string(7, '\n'));

  const std::string printer_head =
      "\f" + empty_screen_lines(10) + at_column(21, "S W E L L I N G   S U B G R A D E S") +
      at_column(21, std::string(35, '-')) + empty_screen_lines(7) +
      at_column(16, "TO IDENTIFY SWELLING SOILS PAST EXPERIENCE OR THE");
  EXPECT_EQ(printer.substr(0, printer_head.size()), printer_head);
  // Starting after the head shows that the title is not printed again ahead of the summary, as it
  // is on the screen.
  EXPECT_EQ(printer.find("S W E L L I N G", printer_head.size()), std::string::npos);
}

// The treatment the screen computes is kept with the design, in place of one of an
// earlier run, and disk and printer passes print the kept treatment: answers changed
// afterwards do not reach them.
TEST_F(ScratchDirectory, ReportPassPrintsTheTreatmentKeptByTheScreen) {
  SectionDesign state;
  // Answers 1 and 1 give rating 1, while the screen answers 3 and 2 give 4, so a treatment left
  // from before is easily told from the new one.
  state.design.sections.swelling = swelling_treatment({1, 1});
  {
    StringConsole s("3\n2\n");
    swelling_subgrade_treatment(state.context(), state.answers, kScreenPass, s.console);
    ASSERT_TRUE(state.design.sections.swelling);
    EXPECT_EQ(state.design.sections.swelling->treatment_rating, 4);
    // The same pair as the earlier treatment: a report that worked from the answers, or from the
    // old treatment, would say LOW where HIGH is expected below.
    state.answers.swelling = {1, 1};
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("SWELL", open_name, DiskMode::create_new).ok);
    swelling_subgrade_treatment(state.context(), state.answers, kDiskPass, s.console);
    s.console.close_disk();
  }
  const std::string disk = file_text("SWELL");
  EXPECT_NE(disk.find(blanks(17) + "SUBGRADE TREATMENT FOR A SOIL HAVING A HIGH  \r\n"),
            std::string::npos);
  EXPECT_NE(disk.find(blanks(17) + "AND A HIGH POTENTIAL FOR MOISTURE FLUCTUATION\r\n"),
            std::string::npos);
  EXPECT_TRUE(disk.ends_with("P-155, LIME-TREATED SUBGRADE.\r\n\r\n\r\n"));
}

}  // namespace
}  // namespace pave::flex
