/*
 * Drives the questions for the rigid design parameters with scripted answers and checks both the
 * values left in RigidInputs and the text put on the screen. A StringConsole hands out its answers
 * in the order they stand, one per line, so a question added or moved shifts the answers after it.
 * The questions store their results in the state, and design_subgrade_modulus then derives the k
 * for design from it: the entered value, or the frost index once that is in force. Two functions
 * are also called without a dialogue, the frost index formula and the frost depth lookup.
 */
#include "rigidpave/dialogue/design_parameters.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/console/computation_messages.hpp"
#include "rigid_shell_support.hpp"

namespace pave::rigid {
namespace {

using testing::StringConsole;

// Frost index of reaction from the non-frost base; less than 4 inches counts as 4.
TEST(FrostIndexOfReaction, LinesOfTheFrostGroups) {
  // Codes 0 and 5 are no frost group and give back the third argument, 123, whatever the base. For
  // code 2, bases of 0 and -3 give the 35 of a 4 inch base, and 10 inches gives 83.
  struct Case {
    int32_t code;
    float base;
    float k;
  } cases[] = {
      {1, 4.0f, 50.0f},    {2, 4.0f, 35.0f},   {3, 4.0f, 25.0f},   {4, 4.0f, 25.0f},
      {2, 0.0f, 35.0f},    {2, -3.0f, 35.0f},  {2, 10.0f, 83.0f},  {1, 10.0f, 115.454f},
      {3, 10.0f, 60.292f}, {0, 10.0f, 123.0f}, {5, 10.0f, 123.0f},
  };
  // The tolerance fits expected values written to three decimals, such as 115.454.
  for (const Case& c : cases) {
    EXPECT_NEAR(frost_index_of_reaction(c.code, c.base, 123.0f), c.k, 0.0005f)
        << "code " << c.code << ", base " << c.base;
  }
}

// Too large a value is cut to 500 without asking again, while zero, negative and non-numeric
// answers bring the page back. In the last case four answers are refused before 120 is taken,
// which makes five pages.
TEST(SubgradeModulus, AboveFiveHundredIsLimitedAndZeroIsRefused) {
  struct Case {
    const char* answers;
    float k;
    std::size_t pages;
  } cases[] = {
      {"600\n", 500.0f, 1},
      {"500\n", 500.0f, 1},
      {"35\n", 35.0f, 1},
      {"0\n-5\n,\nk\n120\n", 120.0f, 5},
  };
  for (const Case& c : cases) {
    RigidInputs state;
    StringConsole io(c.answers);
    ask_subgrade_modulus(state, io.console);
    EXPECT_EQ(state.subgrade_k, c.k) << c.answers;
    EXPECT_EQ(design_subgrade_modulus(state), c.k) << c.answers;
    const std::string screen = io.screen.str();
    // The heading is counted once per showing of the page; searching on from at + 1 keeps the loop
    // from finding the same heading again.
    std::size_t pages = 0;
    for (std::size_t at = screen.find("MODULUS OF SUBGRADE REACTION\n"); at != std::string::npos;
         at = screen.find("MODULUS OF SUBGRADE REACTION\n", at + 1)) {
      ++pages;
    }
    EXPECT_EQ(pages, c.pages) << c.answers;
  }
}

// The frost code screen before the review screen was left: 5 shows the frost groups
// and the page again; then the frost depth data and the non-frost base follow.
TEST(FrostCode, FirstPassLeadsToFrostDepthAndNonfrostBase) {
  // The answers in turn: 5 for the groups, an empty line to leave them, code 2, 4500 degree days,
  // density 150, base 0. The base counts as 4 inches, so the design k is the 35 of group 2.
  RigidInputs state;
  state.frost_considered = false;
  StringConsole io("5\n\n2\n4500\n150\n0\n");
  ask_frost_code(state, ReviewMemory{}, io.console);
  EXPECT_EQ(state.frost_code, 2);
  EXPECT_TRUE(state.frost_considered);
  EXPECT_EQ(state.degree_days, 4500.0f);
  EXPECT_EQ(state.dry_density, 150.0f);
  EXPECT_GT(state.frost_penetration, 0.0f);
  EXPECT_FLOAT_EQ(design_subgrade_modulus(state), 35.0f);
  EXPECT_TRUE(state.frost_index_in_force);
  EXPECT_NE(io.screen.str().find("Press < ENTER > to return to menu\n"), std::string::npos);
}

// After the review screen was left, only the code is asked while frost was considered
// before; the frost depth data too when it was not.
TEST(FrostCode, AfterReviewAsksNoFollowUps) {
  // The same state serves both passes. No non-frost base is asked in either, so the design k stays
  // at the entered 200 although a frost code is set.
  RigidInputs state;
  ReviewMemory review;
  review.review_done = true;
  review.review_frost_code = 0;
  state.subgrade_k = 200.0f;
  StringConsole io("3\n");
  ask_frost_code(state, review, io.console);
  EXPECT_EQ(state.frost_code, 3);
  EXPECT_EQ(state.degree_days, 0.0f);
  EXPECT_EQ(design_subgrade_modulus(state), 200.0f);

  // With -1 in place of 0 the two frost depth questions follow the code.
  review.review_frost_code = -1;
  StringConsole io2("1\n200\n100\n");
  ask_frost_code(state, review, io2.console);
  EXPECT_EQ(state.frost_code, 1);
  EXPECT_EQ(state.degree_days, 200.0f);
  EXPECT_EQ(state.dry_density, 100.0f);
  EXPECT_EQ(design_subgrade_modulus(state), 200.0f);
}

// The lookup only reports the failure in its result; the caller writes the message, and the single
// empty answer serves its wait for ENTER.
TEST(FrostPenetrationLookup, FailureLeavesThePenetrationAsItWas) {
  RigidInputs state;
  state.degree_days = 1000.0f;
  state.dry_density = 160.0f;
  state.frost_penetration = 12.0f;
  StringConsole io("\n");
  const FrostDepth result = look_up_frost_penetration(state);
  if (!result.found) write_interpolation_failure(io.console);
  EXPECT_FALSE(result.found);
  EXPECT_EQ(state.frost_penetration, 12.0f);  // left as it was
  EXPECT_EQ(io.screen.str(), std::string(15, '\n') + std::string(20, ' ') +
                                 "INTERPOLATION ROUTINE FAILURE\n" + std::string(9, '\n') +
                                 "Press < ENTER > to continue. \n");
}

// 199.9 and 4500.1 lie just outside the limits and are refused with the limits shown; 3000 is then
// taken.
TEST(FrostDepthData, OnlyTheValueAskedChanges) {
  RigidInputs state;
  state.degree_days = 1000.0f;
  state.dry_density = 120.0f;
  StringConsole io("199.9\n4500.1\n3000\n");
  ask_frost_depth_data(state, io.console, FrostDepthData::degree_days);
  EXPECT_EQ(state.degree_days, 3000.0f);
  EXPECT_EQ(state.dry_density, 120.0f);
  const std::string screen = io.screen.str();
  EXPECT_NE(screen.find("==> 199.9\n\nTHE # OF DEGREE DAYS MUST BE >= 200 AND <= 4500.\n\n"
                        "INPUT THE NUMBER OF DEGREE DAYS. ==> 4500.1\n"),
            std::string::npos);
  EXPECT_EQ(screen.find("INPUT THE DRY DENSITY"), std::string::npos);
}

// Mix entries count from 1. With only a type 1 entry nothing is asked, so the waiting answer 2 has
// no effect and the orientation stays parallel.
TEST(GearOrientation, OfferedOnlyForADualTandemInTheMix) {
  const Catalogue catalogue = shell_catalogue();
  RigidInputs state;
  state.traffic.mix_count = 1;
  state.traffic.mix[1].mix_type = 1;
  StringConsole io("2\n");
  ask_gear_orientation(catalogue, state, io.console);
  EXPECT_EQ(state.design_option, GearOrientation::parallel);
  EXPECT_EQ(design_type_text(state), "STANDARD");
  EXPECT_EQ(io.screen.str(), "");

  // A second entry of type 3 brings the question up: 0 is refused, and 2 selects the angled gear.
  state.traffic.mix_count = 2;
  state.traffic.mix[2].mix_type = 3;
  StringConsole io2("0\n2\n");
  ask_gear_orientation(catalogue, state, io2.console);
  EXPECT_EQ(state.design_option, GearOrientation::angled);
  EXPECT_EQ(design_type_text(state), "OPTIONAL");
}

}  // namespace
}  // namespace pave::rigid
