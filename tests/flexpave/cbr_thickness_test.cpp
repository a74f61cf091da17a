#include "flexpave/core/cbr_thickness.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "flexpave/core/flex_design.hpp"
#include "flexpave/dialogue/results_report.hpp"
#include "support/string_console.hpp"
namespace pave::flex {
namespace {

using testing_support::StringConsole;

AircraftType type_with(int32_t wheels, int32_t curve, int32_t per_gear, float fraction, float area,
                       std::initializer_list<float> factors) {
  AircraftType t;
  t.main_gear_wheels = wheels;
  t.alpha_curve = curve;
  t.wheels_per_gear = per_gear;
  t.main_gear_load_fraction = fraction;
  t.gear_type = per_gear == 1 ? 1 : 2;
  t.tire_contact_area = area;
  int k = 1;
  for (float f : factors) t.eswl_factor[k++] = f;
  return t;
}

// A single-wheel type whose ESWL factor is 1 at every depth, so the thickness
// equation needs no iteration: p = 26900 x 0.92 / 2 / 210 = 58.92 psi.
const AircraftType kSingle = type_with(2, 1, 1, 0.92f, 210.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
// A dual type (DC-9-32 like).
const AircraftType kDual =
    type_with(4, 2, 2, 0.924f, 161.0f,
              {0.50f, 0.56f, 0.62f, 0.68f, 0.74f, 0.79f, 0.84f, 0.88f, 0.91f, 0.94f});

TEST(LoadRepetitionFactor, TabledFactorsAtTenToTenThousandCoverages) {
  const float expected[9][4] = {
      {},
      {0.405f, 0.61f, 0.81f, 0.99f},
      {0.40f, 0.59f, 0.755f, 0.89f},
      {0.395f, 0.575f, 0.71f, 0.825f},
      {0.39f, 0.565f, 0.688f, 0.788f},
      {0.38f, 0.555f, 0.655f, 0.765f},
      {0.37f, 0.545f, 0.65f, 0.725f},
      {0.36f, 0.535f, 0.64f, 0.705f},
      {0.359f, 0.53f, 0.63f, 0.68f},
  };
  const float coverages[4] = {10.0f, 100.0f, 1000.0f, 10000.0f};
  for (int curve = 1; curve <= 8; ++curve) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(load_repetition_factor(curve, coverages[k]), expected[curve][k], 1e-4f)
          << "curve " << curve << " coverages " << coverages[k];
    }
  }
}

TEST(LoadRepetitionFactor, StraightLinesBeyondTheCubic) {
  // Above 10000 coverages: A5 x (L - 4) + A6; below 10: A1 + 0.2 x (L - 1).
  EXPECT_NEAR(load_repetition_factor(1, 100000.0f), 0.99f + 0.17f, 1e-5f);
  EXPECT_NEAR(load_repetition_factor(8, 1000000.0f), 0.68f + 2.0f * 0.02f, 1e-5f);
  EXPECT_NEAR(load_repetition_factor(3, 1.0f), 0.395f - 0.2f, 1e-6f);
  // Just above 10000 the line continues from A6.
  EXPECT_NEAR(load_repetition_factor(5, 10001.0f), 0.765f, 1e-4f);
  // Very small traffic makes the factor negative; no rule stops it.
  EXPECT_LT(load_repetition_factor(1, 0.001f), 0.0f);
}

TEST(EswlFactor, CubicThroughTheTabledFactors) {
  for (int k = 1; k <= 10; ++k) {
    EXPECT_NEAR(eswl_factor_at_depth(kDual, 10.0f * (k - 1)), kDual.eswl_factor[k], 1e-6f)
        << "depth " << 10 * (k - 1);
  }
  // Between points: the cubic of the segment holding the depth.
  const float x = 1.5f;
  const float p1 = 0.50f, p2 = 0.56f, p3 = 0.62f, p4 = 0.68f;
  EXPECT_NEAR(eswl_factor_at_depth(kDual, 15.0f),
              p1 + (p2 - p1) * x + (p3 - 2 * p2 + p1) / 2 * x * (x - 1) +
                  (p4 - 3 * p3 + 3 * p2 - p1) / 6 * x * (x - 1) * (x - 2),
              1e-6f);
  // Beyond 90 in: a straight line to 1 at 190 in.
  EXPECT_NEAR(eswl_factor_at_depth(kDual, 140.0f), 0.97f, 1e-6f);
  EXPECT_FLOAT_EQ(eswl_factor_at_depth(kDual, 190.0f), 1.0f);
  EXPECT_FLOAT_EQ(eswl_factor_at_depth(kSingle, 250.0f), 1.0f);
}

TEST(HalfInchRounding, NearestHalfInchHalvesUpward) {
  const float cases[][2] = {{12.74f, 12.5f}, {12.75f, 13.0f}, {12.25f, 12.5f},
                            {12.24f, 12.0f}, {0.0f, 0.0f},    {-0.2f, 0.0f}};
  for (const auto& c : cases) EXPECT_EQ(round_to_half_inch(c[0]), c[1]) << c[0];
}

TEST(CbrThickness, WorkedThicknesses) {
  struct Case {
    const AircraftType* type;
    float coverages, strength, load, thickness;
  } cases[] = {
      // r = 6 / 58.92 below 0.22: 0.81 x sqrt(210 (58.92 / 6 / 8.1 - 1/pi)) = 11.10.
      {&kSingle, 1000.0f, 6.0f, 26900.0f, 11.0f},
      // r = 0.339, logarithmic branch: 3.86.
      {&kSingle, 1000.0f, 20.0f, 26900.0f, 4.0f},
      // r = 1.70 (g > 0): 0.81 x sqrt(210) x (0.05 - 0.005 g) = 0.57.
      {&kSingle, 1000.0f, 100.0f, 26900.0f, 0.5f},
      // Iterated on the dual type: 3000 annual departures, ratio 3.79.
      {&kDual, 3000.0f * 20.0f / 3.79f, 3.0f, 108000.0f, 34.0f},
      {&kDual, 3000.0f * 20.0f / 3.79f, 6.0f, 108000.0f, 22.5f},  // closes at 22.40
      {&kDual, 3000.0f * 20.0f / 3.79f, 10.0f, 108000.0f, 16.5f},
      {&kDual, 3000.0f * 20.0f / 3.79f, 20.0f, 108000.0f, 10.0f},
  };
  for (const auto& c : cases) {
    const CbrThickness result = cbr_thickness(*c.type, c.coverages, c.strength, c.load);
    EXPECT_EQ(result.thickness, c.thickness) << "strength " << c.strength;
    EXPECT_TRUE(result.closed);
  }
}

TEST(CbrThickness, EquivalentPressureOfTheLastTrial) {
  const CbrThickness result = cbr_thickness(kSingle, 1000.0f, 6.0f, 26900.0f);
  EXPECT_NEAR(result.equivalent_pressure, 26900.0f * 0.92f / 2.0f / 210.0f, 1e-3f);
}

TEST(CbrThickness, RatioOfExactlyPointTwoTwoUsesTheLogarithmicBranch) {
  // p = 200000 / 2 / 1000 = 100 psi at every depth; strength 22: r = 0.22 exactly.
  const AircraftType t = type_with(2, 1, 1, 1.0f, 1000.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // Logarithmic branch, g = log10(0.22): 0.81 x sqrt(1000) x 0.5041 = 12.91 -> 13.0;
  // the other branch would give 0.81 x sqrt(1000 (100 / 22 / 8.1 - 1/pi)) = 12.62 -> 12.5.
  EXPECT_EQ(cbr_thickness(t, 1000.0f, 22.0f, 200000.0f).thickness, 13.0f);
  // Slightly weaker: r below 0.22 takes the square-root branch.
  EXPECT_EQ(cbr_thickness(t, 1000.0f, 21.99f, 200000.0f).thickness, 12.5f);
}

TEST(CbrThickness, NonClosureWritesItsMessageAndReturnsTheLastValue) {
  // An ESWL factor that falls steeply with depth makes the trials oscillate.
  const AircraftType falling = type_with(
      2, 1, 1, 1.0f, 100.0f, {1.0f, 1.0f, 0.3f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f});
  const CbrThickness total = cbr_thickness(falling, 1000.0f, 5.0f, 60000.0f);
  const float result = total.thickness;
  EXPECT_FALSE(total.closed);
  EXPECT_NE(result, round_to_half_inch(result));  // unrounded
  // The design pass writes the message on the screen.
  FlexInputs inputs;
  inputs.subbase_count = 0;
  FlexDesign design;
  design.above_subgrade = total;
  StringConsole io;
  write_thickness_messages(inputs, design, io.console);
  EXPECT_EQ(io.screen.str(),
            "\n\n\n THICKNESS CALCULATION WILL NOT CLOSE, LAST COMPUTED THICKNESS WAS " +
                real_field(result, 7, 4) + "\n");
}

TEST(CbrThickness, NoStrengthOrNoTrafficGivesZero) {
  for (const CbrThickness& t : {cbr_thickness(kDual, 1000.0f, 0.0f, 100000.0f),
                                cbr_thickness(kDual, 1000.0f, -3.0f, 100000.0f),
                                cbr_thickness(kDual, 0.0f, 6.0f, 100000.0f)}) {
    EXPECT_EQ(t.thickness, 0.0f);
    EXPECT_TRUE(t.closed);
  }
}

TEST(FrostSupportIndex, ReplacesTheStrengthForFrostGroups) {
  const float expected[] = {12.0f, 9.0f, 6.5f, 3.5f, 3.5f, 12.0f};  // codes 0..5
  for (int code = 0; code <= 5; ++code) {
    float strength = 12.0f;
    frost_support_index(code, strength);
    EXPECT_EQ(strength, expected[code]) << "code " << code;
  }
  float strength = 12.0f;
  frost_support_index(-1, strength);
  EXPECT_EQ(strength, 12.0f);
}

TEST(DesignTotals, SubgradeAndEverySubbaseWithTheControllingAircraft) {
  Catalogue catalogue;
  catalogue.aircraft_type_count = 1;
  catalogue.aircraft[1] = kDual;
  catalogue.aircraft[1].pass_to_coverage_ratio = 3.79f;
  FlexInputs inputs;
  inputs.traffic.mix_count = 1;
  inputs.traffic.mix[1] = {1, 108000.0f, 3000.0f};  // 3000 x 20 / 3.79 coverages
  inputs.subgrade_frost_code = -1;
  inputs.subgrade_cbr = 3.0f;
  inputs.subbase_count = 2;
  inputs.subbase[1].cbr = 10.0f;
  inputs.subbase[2].cbr = 20.0f;
  inputs.subbase[3].cbr = 1.0f;  // beyond subbase_count: not designed on
  inputs.base_item = 209;
  const FlexDesign s = design(catalogue, inputs);
  EXPECT_EQ(s.controlling.equivalent_coverages, 3000.0f * 20.0f / 3.79f);
  EXPECT_EQ(s.above_subgrade.thickness, 34.0f);
  EXPECT_EQ(s.above_subbase[1].thickness, 16.5f);
  EXPECT_EQ(s.above_subbase[2].thickness, 10.0f);
  EXPECT_EQ(s.above_subbase[3].thickness, 0.0f);
  EXPECT_NEAR(s.equivalent_departures, 3000.0f, 0.01f);
}

}  // namespace
}  // namespace pave::flex
