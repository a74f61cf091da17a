// Swelling subgrades: swell and moisture questions, rating and treatment text.
#include "flexpave/swelling_subgrade.hpp"

#include "common/record.hpp"

namespace pave::flex {

namespace {

// One row of kSwellClasses. Both texts are padded with blanks to a fixed length, matching the
// fixed-width fields in which summary() prints them.
struct SwellClass {
  const char* swell_text;    // 6 characters
  const char* percent_text;  // 7 characters
};

// Indexed directly by the answer to the swell question, 1 to 3; the blank entry 0 lets the answer
// serve as index without subtracting 1. Answer 2, for instance, gives "MEDIUM" and "6 - 10 ".
constexpr SwellClass kSwellClasses[4] = {
    {"      ", "       "},  // never chosen
    {"LOW   ", "3 - 5  "},
    {"MEDIUM", "6 - 10 "},
    {"HIGH  ", "OVER 10"},
};

// Indexed by the moisture answer in the same way: 1 is low, 2 is high, and entry 0 is a blank
// filler. Each text has 4 characters.
const char* const kMoistureTexts[3] = {"    ", "LOW ", "HIGH"};

Lines title_block() {
  return Lines()
      .empty(10)
      .line(record().blanks(21).text("S W E L L I N G   S U B G R A D E S"))
      .line(record().blanks(21).text(std::string(35, '-')));
}

Lines identification_note() {
  return Lines()
      .empty(7)
      .line(record().blanks(16).text("TO IDENTIFY SWELLING SOILS PAST EXPERIENCE OR THE"))
      .line(record().blanks(16).text("SWELL AS MEASURED IN ASTM D-1883, BEARING RATIO OF"))
      .line(record().blanks(16).text("LABORATORY-COMPACTED SOILS, IS RECOMMENDED."))
      .empty(1)
      .line(record().blanks(11).text(std::string(60, '-')));
}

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
  // The check limits the answer to 1..3. The caller uses it as an index into kSwellClasses without
  // testing it again, so a wider range here needs more rows there.
  console.ask_int(
      screen, answer, [](int32_t v) { return v >= 1 && v <= 3; }, OnNull::ask_again);
  return answer;
}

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
  // The accepted answers 1 and 2 are the valid indexes of kMoistureTexts, and they also enter the
  // rating sum, so their numbering matters in both places.
  console.ask_int(
      screen, answer, [](int32_t v) { return v == 1 || v == 2; }, OnNull::ask_again);
  return answer;
}

// Builds the sentence from the texts stored in the state rather than from the answers, so a disk
// or printer pass can print it without asking anything.
Lines summary(const FlexState& state) {
  return Lines()
      .empty(2)
      .line(record()
                .blanks(17)
                .text("SUBGRADE TREATMENT FOR A SOIL HAVING A ")
                .text(state.swell_text, kSwellTextWidth))
      .line(record()
                .blanks(17)
                .text("SWELL POTENTIAL (% SWELL BY ASTM D-1883 : ")
                .text(state.percent_swell_text, kPercentSwellTextWidth)
                .text(" )"))
      .line(record()
                .blanks(17)
                .text("AND A ")
                .text(state.moisture_text, kMoistureTextWidth)
                .text(" POTENTIAL FOR MOISTURE FLUCTUATION"))
      .line(record().blanks(11).text(std::string(60, '-')))
      .empty(1);
}

// Indents the treatment text by 14 columns and frames it with one empty line before and two after.
// The number of text lines depends on the rating: five for rating 4, two otherwise.
Lines treatment_block(int32_t rating) {
  Lines block = Lines().empty(1);
  for (const std::string& text : treatment_lines(rating)) {
    block.line(record().blanks(14).text(text));
  }
  return block.empty(2);
}

// Shared by ratings 2 and 3, which differ in the depth alone: 6 and 12 inches.
std::string lime_line(int32_t depth) {
  return record()
      .text("STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST ")
      .integer(depth, 2)
      .text(" IN.")
      .str();
}

}  // namespace

int32_t treatment_rating_of(int32_t swell_potential, int32_t moisture_potential) {
  // Subtracting 1 makes the scale start at 1. Different soils can share a rating: low swell with
  // high moisture gives 1 + 2 - 1 = 2, and medium swell with low moisture gives 2 + 1 - 1 = 2 as
  // well. Rating 4 is reached only by high swell with high moisture, 3 + 2 - 1.
  return swell_potential + moisture_potential - 1;
}

std::vector<std::string> treatment_lines(int32_t treatment_rating) {
  switch (treatment_rating) {
    case 2:
      return {lime_line(6), "SEE ITEM P-155, LIME-TREATED SUBGRADE."};
    case 3:
      return {lime_line(12), "SEE ITEM P-155, LIME-TREATED SUBGRADE."};
    case 4:
      // The depth of 18 inches stands in the text three times, once for each alternative, so a
      // change of depth has to be made in all three places.
      return {"STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST 18 IN.",
              "OR RAISE GRADE TO BURY SWELLING SOIL AT LEAST 18 IN.",
              "BELOW PAVEMENT SECTION OR REMOVE AND REPLACE WITH NON-",
              "SWELLING SOIL TO A DEPTH OF AT LEAST 18 IN.  SEE ITEM",
              "P-155, LIME-TREATED SUBGRADE."};
    // Besides rating 1 this catches values outside the scale, such as 0 + 0 - 1 = -1 when both
    // potentials are still zero.
    default:
      return {"COMPACT SOIL ON WET SIDE OF OPTIMUM(+2% TO 3%) TO",
              "NOT GREATER THAN 90% OF APPROPIATE MAXIMUM DENSITY."};
  }
}

void swelling_subgrade_treatment(FlexState& state, Console& console, int32_t first_channel,
                                 int32_t last_channel) {
  // The state is captured by reference, so what the screen pass stores remains available to later
  // passes and later calls.
  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    // The page eject has to come before the title block, so that the title heads the new page.
    if (channel == kPrinter) {
      console.page_eject();
      console.write_lines(channel, title_block());
    }
    console.write_lines(channel, identification_note());
    if (channel == kScreen) {
      state.swell_potential = ask_swell_potential(console);
      // The texts are stored along with the answer. They must change together, since summary()
      // prints the texts while the rating is computed from the numbers.
      state.swell_text = kSwellClasses[state.swell_potential].swell_text;
      state.percent_swell_text = kSwellClasses[state.swell_potential].percent_text;
    }
    console.write_lines(channel, moisture_note());
    if (channel == kScreen) {
      state.moisture_potential = ask_moisture_potential(console);
      state.moisture_text = kMoistureTexts[state.moisture_potential];
    }
    // Recomputed on each channel from the stored potentials, so the rating agrees with them even
    // on a pass that asks no question.
    state.treatment_rating = treatment_rating_of(state.swell_potential, state.moisture_potential);
    Lines rest;
    // On the screen the title comes after the two questions and opens the summary; the printer
    // already has it at the top of the page.
    if (channel == kScreen) rest.append(title_block());
    rest.append(summary(state));
    rest.append(treatment_block(state.treatment_rating));
    // Rating 4 has the longest treatment text. On the printer it is followed by 5 empty lines in
    // addition to the 2 that treatment_block() adds.
    if (channel == kPrinter && state.treatment_rating == 4) rest.empty(5);
    console.write_lines(channel, rest);
  });
}

}  // namespace pave::flex
