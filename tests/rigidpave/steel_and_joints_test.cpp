/*
 * Checks the arithmetic behind the steel, dowel and joint figures of a concrete slab, from single
 * rules up to the finished rows. The steel rule takes area and slab length by reference and treats
 * zero as "not given": it works out whichever is missing and may correct the one supplied.
 * Half-inch rounding and the dowel and joint table are tested on their own at their boundaries.
 * The row tests then combine these rules for the critical, non-critical and edge areas, where
 * rounded thickness drives the display and unrounded thickness drives the steel.
 */
#include "rigidpave/core/steel_and_joints.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/console/record.hpp"

namespace pave::rigid {
namespace {

TEST(SteelScreenAnswer, AboveTwoIsASlabLength) {
  // One number answers for either quantity, so its size decides the meaning. The comparison is
  // strict: exactly 2.0 is still a steel area.
  EXPECT_FALSE(steel_answer_is_slab_length(2.0f));  // 2 sq in per ft
  EXPECT_TRUE(steel_answer_is_slab_length(2.01f));  // 2.01 ft
  EXPECT_FALSE(steel_answer_is_slab_length(0.05f));
  EXPECT_TRUE(steel_answer_is_slab_length(40.0f));
}

TEST(SteelTypes, WorkingStressesOfTheSixChoices) {
  const float stresses[] = {27000.0f, 33000.0f, 40000.0f, 40000.0f, 43000.0f, 47000.0f};
  // The table is indexed by the choice number, which starts at 1, while the local array starts at
  // 0; hence the shift.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(kSteelTypes[i].working_stress, stresses[i - 1]) << i;
  EXPECT_EQ(kSteelTypes[5].name, "A-185");
  EXPECT_EQ(kSteelTypes[3].yield_strength, 60000.0f);
}

TEST(SteelRule, NoSteelChangesNothing) {
  float area = 0.0f, length = 0.0f;
  // Zero for both means an unreinforced slab. The minimum steel must not apply here, or this
  // 10-inch slab would come back with 0.06 sq in.
  apply_steel_rule(10.0f, area, length, 27000.0f);
  EXPECT_EQ(area, 0.0f);
  EXPECT_EQ(length, 0.0f);
}

TEST(SteelRule, AreaBelowTheMinimumIsRaisedBeforeTheLength) {
  float area = 0.03f, length = 0.0f;
  // The order shows in the length: 0.06 sq in gives (0.06 * 27000 / (3.7 * sqrt(10)))^(2/3) =
  // 26.76 ft, whereas the entered 0.03 would give about 16.9 ft.
  apply_steel_rule(10.0f, area, length, 27000.0f);
  EXPECT_FLOAT_EQ(area, 0.06f);  // 0.05 percent of a 12-inch strip of a 10-inch slab
  EXPECT_NEAR(length, 26.7635f, 0.0005f);
}

TEST(SteelRule, SlabLengthIsAtMost75Feet) {
  float area = 0.0f, length = 100.0f;
  apply_steel_rule(10.0f, area, length, 27000.0f);
  EXPECT_EQ(length, 75.0f);
  // 3.7 * 75 * sqrt(75 * 10) / 27000 = 0.28147, so the area follows the capped length and not the
  // 100 ft passed in.
  EXPECT_NEAR(area, 0.281469f, 0.000005f);

  // An area that would allow 174.6 ft is replaced by the area 75 ft need.
  float large_area = 1.0f, computed_length = 0.0f;
  apply_steel_rule(10.0f, large_area, computed_length, 27000.0f);
  EXPECT_EQ(computed_length, 75.0f);
  EXPECT_EQ(large_area, area);
}

TEST(SteelRule, LengthGivenComputesTheArea) {
  float area = 0.0f, length = 40.0f;
  apply_steel_rule(12.0f, area, length, 40000.0f);
  EXPECT_EQ(length, 40.0f);
  // About 0.081 sq in, above the 0.072 minimum of a 12-inch slab, so the formula's value stands.
  EXPECT_FLOAT_EQ(area, 3.7f * 40.0f * float(std::sqrt(double(40.0f * 12.0f))) / 40000.0f);
  // A short slab needs less than the minimum steel: the minimum.
  float short_area = 0.0f, short_length = 10.0f;
  apply_steel_rule(10.0f, short_area, short_length, 47000.0f);
  // The formula gives 3.7 * 10 * sqrt(100) / 47000 = 0.0079, far below 0.06. The given length is
  // kept although the raised area would allow more.
  EXPECT_FLOAT_EQ(short_area, 0.06f);
  EXPECT_EQ(short_length, 10.0f);
}

TEST(SteelRule, AreaOnNoThicknessLeavesTheLength) {
  float area = 0.2f, length = 0.0f;
  // The length formula divides by the square root of the thickness, so a thickness of zero has to
  // leave both values as they were.
  apply_steel_rule(0.0f, area, length, 27000.0f);
  EXPECT_EQ(length, 0.0f);
  EXPECT_EQ(area, 0.2f);
}

TEST(HalfInchRounding, QuartersGoUp) {
  struct Case {
    float t, rounded;
  } cases[] = {{10.24f, 10.0f}, {10.25f, 10.5f}, {10.74f, 10.5f}, {10.75f, 11.0f},
               {5.6f, 5.5f},    {12.0f, 12.0f},  {0.2f, 0.0f}};
  // Exact comparison works because quarters and halves have exact binary values, so 10.25 lies
  // precisely on the boundary.
  for (const Case& c : cases) EXPECT_EQ(round_to_half_inch(c.t), c.rounded) << c.t;
}

TEST(DowelAndJointRule, Thresholds) {
  struct Case {
    float t;
    bool overlay;
    const char* joint;
    const char* diameter;
    float length, spacing;
  } cases[] = {
      {7.4f, false, "12.5 TO 15", "   0.75   ", 18.0f, 12.0f},
      {7.5f, false, "12.5 TO 15", "   1.00   ", 19.0f, 12.0f},
      {8.9f, false, "12.5 TO 15", "   1.00   ", 19.0f, 12.0f},
      {9.0f, false, "  15 TO 20", "   1.00   ", 19.0f, 12.0f},
      {12.0f, false, "  15 TO 20", "   1.00   ", 19.0f, 12.0f},
      {12.0f, true, "  15 TO 20", "   1.00   ", 19.0f, 12.0f},
      {12.5f, false, "  20 TO 25", "   1.00   ", 19.0f, 12.0f},
      {12.5f, true, "     20   ", "   1.00   ", 19.0f, 12.0f},
      {12.6f, false, "  20 TO 25", "   1.5    ", 20.0f, 15.0f},
      {16.5f, false, "  20 TO 25", "   1.5    ", 20.0f, 15.0f},
      {16.6f, false, "  20 TO 25", "   1.5    ", 20.0f, 18.0f},
      {20.5f, true, "     20   ", "   1.5    ", 20.0f, 18.0f},
      {20.6f, false, "  20 TO 25", "   2.00   ", 24.0f, 18.0f},
      {6.0f, true, "12.5 TO 15", "   0.75   ", 18.0f, 12.0f},
  };
  // The cases sit on both sides of each change: 7.5 already takes the 1.00 dowel, while 12.5, 16.5
  // and 20.5 still belong to the lower band. An overlay differs only above 12 inches, in its joint
  // text.
  for (const Case& c : cases) {
    DowelsAndJoints d = dowel_and_joint_rule(c.t, c.overlay);
    EXPECT_EQ(d.joint_spacing_text, c.joint) << c.t << " overlay " << c.overlay;
    EXPECT_EQ(d.dowel_diameter_text, c.diameter) << c.t;
    EXPECT_EQ(d.min_dowel_length, c.length) << c.t;
    EXPECT_EQ(d.max_dowel_spacing, c.spacing) << c.t;
    // Both texts are padded to ten characters, so their blanks are part of the value.
    EXPECT_EQ(d.joint_spacing_text.size(), 10u);
    EXPECT_EQ(d.dowel_diameter_text.size(), 10u);
  }
}

// The inputs of a new pavement without steel.
RigidInputs new_pavement() {
  RigidInputs inputs;
  inputs.pavement_type = PavementType::new_pavement;
  return inputs;
}

TEST(NewPavementRows, NoSteelGivesJointSpacingInEveryArea) {
  RigidInputs state = new_pavement();
  const float slab_thickness = 13.6f;
  auto rows = new_pavement_rows(state, slab_thickness);
  const char* labels[] = {"CRITICAL", "NONCRIT ", "EDGE    "};
  const float shown[] = {13.5f, 12.0f, 9.5f};  // 13.6, 12.24 and 9.52 rounded
  const char* joints[] = {"  20 TO 25", "  15 TO 20", "  15 TO 20"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].area_label, labels[i]);
    EXPECT_EQ(rows[i].shown_thickness, shown[i]) << labels[i];
    EXPECT_FALSE(rows[i].subminimal);
    EXPECT_EQ(rows[i].steel_area, 0.0f);
    EXPECT_EQ(rows[i].slab_length, 0.0f);
    EXPECT_EQ(rows[i].dowels.joint_spacing_text, joints[i]) << labels[i];
  }
  // The areas take fractions of the unrounded critical thickness.
  EXPECT_FLOAT_EQ(rows[1].thickness, 12.24f);
  // Fractions of the rounded 13.5 would be 12.15 and 9.45, which still round to 12.0 and 9.5; only
  // the unrounded fields reveal which thickness was used.
  EXPECT_FLOAT_EQ(rows[2].thickness, 9.52f);
}

TEST(NewPavementRows, SubminimalThicknessIsShownAsSixWithTheRoundedValue) {
  RigidInputs state = new_pavement();
  const float slab_thickness = 5.6f;
  auto rows = new_pavement_rows(state, slab_thickness);
  EXPECT_EQ(rows[0].rounded_thickness, 5.5f);
  EXPECT_EQ(rows[0].shown_thickness, 6.0f);
  EXPECT_TRUE(rows[0].subminimal);
  // The dowels follow the rounded thickness of 5.5.
  EXPECT_EQ(rows[0].dowels.dowel_diameter_text, "   0.75   ");
  // Each area is rounded after its own fraction is taken: 0.9 * 5.6 = 5.04 and 0.7 * 5.6 = 3.92.
  EXPECT_EQ(rows[1].rounded_thickness, 5.0f);  // 5.04
  EXPECT_EQ(rows[2].rounded_thickness, 4.0f);  // 3.92
  EXPECT_TRUE(rows[2].subminimal);
  // A rounded thickness of exactly 6.0 is not subminimal.
  RigidInputs six = new_pavement();
  // The smallest thickness that rounds up to 6.0, so a check on the unrounded value would wrongly
  // flag it.
  const float six_thickness = 5.75f;
  EXPECT_FALSE(new_pavement_rows(six, six_thickness)[0].subminimal);
}

TEST(NewPavementRows, SteelAreaEntered) {
  RigidInputs state = new_pavement();
  const float slab_thickness = 13.6f;
  state.steel_area_input = 0.3f;
  state.steel_working_stress = 27000.0f;
  auto rows = new_pavement_rows(state, slab_thickness);
  EXPECT_EQ(rows[0].steel_area, 0.3f);
  // The steel uses the unrounded 13.6 inches; 13.5 would give about 70.81 ft, outside the
  // tolerance.
  EXPECT_NEAR(rows[0].slab_length, 70.633f, 0.002f);
  // Non-critical: the entered area again on the thinner slab.
  EXPECT_EQ(rows[1].steel_area, 0.3f);
  EXPECT_NEAR(rows[1].slab_length, 73.158f, 0.002f);
  // Edge: the critical slab length, with the steel the edge slab needs for it.
  EXPECT_EQ(rows[2].slab_length, rows[0].slab_length);
  // At equal length the area varies with the square root of the thickness: 0.3 * sqrt(0.7) =
  // 0.2510.
  EXPECT_NEAR(rows[2].steel_area, 0.25100f, 0.00002f);
  // The input is unchanged.
  EXPECT_EQ(state.steel_area_input, 0.3f);
}

TEST(NewPavementRows, SlabLengthEntered) {
  RigidInputs state = new_pavement();
  const float slab_thickness = 13.6f;
  state.slab_length_input = 60.0f;
  state.steel_working_stress = 40000.0f;
  auto rows = new_pavement_rows(state, slab_thickness);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].slab_length, 60.0f) << i;
  float noncrit = 0.0f, noncrit_length = 60.0f;
  // A direct call on the unrounded non-critical thickness must reproduce the row exactly.
  apply_steel_rule(0.9f * 13.6f, noncrit, noncrit_length, 40000.0f);
  EXPECT_EQ(rows[1].steel_area, noncrit);
  // With one length for the three areas, a thinner slab needs less steel: about 0.133, 0.150 and
  // 0.159 sq in from edge to critical, each above its minimum.
  EXPECT_LT(rows[2].steel_area, rows[1].steel_area);
  EXPECT_LT(rows[1].steel_area, rows[0].steel_area);
}

}  // namespace
}  // namespace pave::rigid
