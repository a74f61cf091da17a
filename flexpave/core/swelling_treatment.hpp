// Treatment of swelling (expansive) subgrades: the swell potential of the soil and
// its potential for moisture fluctuation give a treatment rating 1..4, and the
// rating the recommended treatment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pave::flex {

inline constexpr int kSwellTextWidth = 6;
inline constexpr int kPercentSwellTextWidth = 7;
inline constexpr int kMoistureTextWidth = 4;

// The engineer's answers, kept for the report passes.
struct SwellingAnswers {
  int32_t swell_potential = 0;     // 1 low, 2 medium, 3 high; 0 before the question
  int32_t moisture_potential = 0;  // 1 low, 2 high; 0 before the question
};

// swell_potential + moisture_potential - 1: 1 (low, low) to 4 (high, high).
int32_t treatment_rating_of(int32_t swell_potential, int32_t moisture_potential);

// The lines of the recommended treatment for a rating; a rating outside 1..4 (no
// ratings entered yet) gets the text of rating 1.
std::vector<std::string> treatment_lines(int32_t treatment_rating);

// The treatment of the answers, with the texts of the summary.
struct SwellingTreatment {
  std::string swell_text;            // 6 characters: "LOW   ", "MEDIUM", "HIGH  "
  std::string percent_swell_text;    // 7 characters: "3 - 5  ", "6 - 10 ", "OVER 10"
  float least_percent_swell = 0.0f;  // % swell of the class: 3, 6, or over 10
  float most_percent_swell = 0.0f;   // % swell: 5, 10, or 0 for the class without bound
  std::string moisture_text;         // 4 characters: "LOW ", "HIGH"
  int32_t treatment_rating = 0;
  std::vector<std::string> lines;  // the recommended treatment
};

SwellingTreatment swelling_treatment(const SwellingAnswers& answers);

}  // namespace pave::flex
