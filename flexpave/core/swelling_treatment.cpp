// Swelling subgrades: rating and treatment text.
#include "flexpave/core/swelling_treatment.hpp"

#include "common/core/text_fields.hpp"

namespace pave::flex {

namespace {

// Turns the engineer's two answers into the rating, the summary texts and the treatment lines.
// swelling_treatment uses each answer twice: as a direct index into a text table, and as a term of
// the rating that picks the lines. The indexes are not checked, so the caller must keep the swell
// answer in 0..3 and the moisture answer in 0..2. Nothing is stored between calls.
struct SwellClass {
  const char* swell_text;    // 6 characters
  const char* percent_text;  // 7 characters
  float least_percent;       // % swell (ASTM D-1883)
  float most_percent;        // % swell; 0 for no upper bound
};

constexpr SwellClass kSwellClasses[4] = {
    {"      ", "       ", 0.0f, 0.0f},  // never chosen
    {"LOW   ", "3 - 5  ", 3.0f, 5.0f},
    {"MEDIUM", "6 - 10 ", 6.0f, 10.0f},
    {"HIGH  ", "OVER 10", 10.0f, 0.0f},
};

const char* const kMoistureTexts[3] = {"    ", "LOW ", "HIGH"};

std::string lime_line(int32_t depth) {
  return "STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST " + int_field(depth, 2) + " IN.";
}

}  // namespace

// Different answers can meet in one rating: high swell with low moisture gives 3 + 1 - 1 = 3, and
// medium with high gives 2 + 2 - 1 = 3, so both get the 12 inch lime line.
int32_t treatment_rating_of(int32_t swell_potential, int32_t moisture_potential) {
  return swell_potential + moisture_potential - 1;
}

std::vector<std::string> treatment_lines(int32_t treatment_rating) {
  switch (treatment_rating) {
    case 2:
      return {lime_line(6), "SEE ITEM P-155, LIME-TREATED SUBGRADE."};
    case 3:
      return {lime_line(12), "SEE ITEM P-155, LIME-TREATED SUBGRADE."};
    case 4:
      return {"STABILIZE SOIL WITH LIME TO A DEPTH OF AT LEAST 18 IN.",
              "OR RAISE GRADE TO BURY SWELLING SOIL AT LEAST 18 IN.",
              "BELOW PAVEMENT SECTION OR REMOVE AND REPLACE WITH NON-",
              "SWELLING SOIL TO A DEPTH OF AT LEAST 18 IN.  SEE ITEM",
              "P-155, LIME-TREATED SUBGRADE."};
    // Rating 1 lands here, and so does the -1 that two unanswered zeros give (0 + 0 - 1).
    default:
      return {"COMPACT SOIL ON WET SIDE OF OPTIMUM(+2% TO 3%) TO",
              "NOT GREATER THAN 90% OF APPROPIATE MAXIMUM DENSITY."};
  }
}

SwellingTreatment swelling_treatment(const SwellingAnswers& answers) {
  SwellingTreatment treatment;
  treatment.swell_text = kSwellClasses[answers.swell_potential].swell_text;
  treatment.percent_swell_text = kSwellClasses[answers.swell_potential].percent_text;
  treatment.least_percent_swell = kSwellClasses[answers.swell_potential].least_percent;
  treatment.most_percent_swell = kSwellClasses[answers.swell_potential].most_percent;
  treatment.moisture_text = kMoistureTexts[answers.moisture_potential];
  treatment.treatment_rating =
      treatment_rating_of(answers.swell_potential, answers.moisture_potential);
  treatment.lines = treatment_lines(treatment.treatment_rating);
  return treatment;
}

}  // namespace pave::flex
