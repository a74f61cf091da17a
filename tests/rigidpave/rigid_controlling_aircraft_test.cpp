#include "rigidpave/rigid_controlling_aircraft.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "rigid_test_support.hpp"
#include "rigidpave/slab_thickness.hpp"

namespace pave::rigid {
namespace {

using testing::state_with_test_catalogue;
using testing::StringConsole;

// Catalogue numbers of the test catalogue.
constexpr int32_t kSingle = 1, kDual = 2, kTandem = 3, kWide = 4;

struct ControllingFixture : ::testing::Test {
  ControllingFixture() : state(state_with_test_catalogue()) {
    state.design_option = 1;
    state.new_concrete_strength = 700.0f;
    state.k_top_of_base = 200.0f;
    compute_stiffness_factor(state);
  }
  void add(int32_t type, float load, float departures) {
    int32_t i = ++state.mix_count;
    state.mix_type[i] = type;
    state.mix_design_load[i] = load;
    state.mix_departures[i] = departures;
  }
  void compute() { compute_controlling_aircraft(state, io.console); }
  RigidState state;
  StringConsole io;
};

TEST_F(ControllingFixture, SingleEntryControlsWithoutAThickness) {
  // Coefficients that never settle: a thickness computed here would write a message.
  state.stress_coef_a[kDual][1] = 30.0f;
  state.stress_coef_b[kDual][1] = -10.0f;
  add(kDual, 120000.0f, 1200.0f);
  compute();
  EXPECT_EQ(state.controlling_entry, 1);
  EXPECT_EQ(state.controlling_type, kDual);
  EXPECT_EQ(state.mix_design_load_copy[1], 120000.0f);
  EXPECT_EQ(state.mix_coverages[1], 1200.0f * 20.0f / 3.48f);
  EXPECT_EQ(state.equivalent_coverages, state.mix_coverages[1]);
  EXPECT_EQ(state.mix_equivalent_coverages[1], state.mix_coverages[1]);
  EXPECT_EQ(io.screen.str(), "");
  compute_equivalent_departures(state);
  EXPECT_NEAR(state.equivalent_departures, 1200.0f, 0.001f);
}

TEST_F(ControllingFixture, EqualEntriesTheFirstControls) {
  add(kSingle, 30000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  EXPECT_EQ(state.controlling_entry, 2);
  EXPECT_EQ(state.controlling_type, kDual);
  // The two equal entries convert to themselves.
  EXPECT_NEAR(state.mix_equivalent_coverages[2], state.mix_coverages[2], 0.01f);
  EXPECT_EQ(state.mix_equivalent_coverages[3], state.mix_equivalent_coverages[2]);
  EXPECT_FLOAT_EQ(state.equivalent_coverages, state.mix_equivalent_coverages[1] +
                                                  state.mix_equivalent_coverages[2] +
                                                  state.mix_equivalent_coverages[3]);
}

TEST_F(ControllingFixture, DualControllingSingleWheelEntry) {
  // Equal wheel loads (50000 x 0.95 / 2 = 100000 x 0.95 / 4): only the gear factor
  // acts, R2 = 0.8 x 1000 = 800 equivalent annual departures of the dual aircraft.
  add(kSingle, 50000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  EXPECT_EQ(state.controlling_entry, 2);
  EXPECT_NEAR(entry_equivalent_departures(state, 1), 800.0f, 0.01f);
  EXPECT_NEAR(state.mix_equivalent_coverages[1], 800.0f * 20.0f / 3.48f, 0.05f);
  compute_equivalent_departures(state);
  EXPECT_NEAR(state.equivalent_departures, 2000.0f, 0.05f);
  EXPECT_EQ(state.equivalent_departures,
            state.pass_to_coverage_ratio[kDual] * state.equivalent_coverages / 20.0f);
}

TEST_F(ControllingFixture, TheSlabThicknessPicksTheControllingAircraft) {
  add(kDual, 200000.0f, 870.0f);    // 17.8 in
  add(kTandem, 400000.0f, 920.0f);  // 17.1 in parallel to the joint, 19.5 in angled
  compute();
  EXPECT_EQ(state.controlling_type, kDual);
  state.design_option = 2;
  compute();
  EXPECT_EQ(state.controlling_type, kTandem);
  EXPECT_EQ(state.controlling_entry, 2);
}

TEST_F(ControllingFixture, WideBodyWheelLoad) {
  // The wide-body entry converts with 35625 lb whatever its load.
  add(kDual, 200000.0f, 1200.0f);
  add(kWide, 500000.0f, 300.0f);
  compute();
  ASSERT_EQ(state.controlling_type, kDual);
  float converted = state.mix_equivalent_coverages[2];
  float d = state.mix_coverages[2] * 3.70f / 20.0f;
  float w1 = 200000.0f * 0.95f / 4.0f;
  float r1 = float(std::pow(
      10.0, double(float(std::log10(double(1.7f * d))) * float(std::sqrt(double(35625.0f / w1))))));
  EXPECT_NEAR(converted, r1 * 20.0f / 3.48f, converted * 1e-5f);
  state.mix_design_load[2] = 400000.0f;
  compute();
  ASSERT_EQ(state.controlling_type, kDual);
  EXPECT_EQ(state.mix_equivalent_coverages[2], converted);

  // As controlling aircraft: W1 = 35625.
  state.mix_count = 0;
  add(kDual, 100000.0f, 1200.0f);
  add(kWide, 700000.0f, 300.0f);
  compute();
  ASSERT_EQ(state.controlling_type, kWide);
  float d_dual = state.mix_coverages[1] * 3.48f / 20.0f;
  float r1_dual = float(std::pow(10.0, double(float(std::log10(double(0.6f * d_dual))) *
                                              float(std::sqrt(double(23750.0f / 35625.0f))))));
  EXPECT_NEAR(state.mix_equivalent_coverages[1], r1_dual * 20.0f / 3.70f, 0.01f);
}

TEST_F(ControllingFixture, NonClosureMessagePerAffectedEntry) {
  state.stress_coef_a[kDual][1] = 30.0f;
  state.stress_coef_b[kDual][1] = -10.0f;
  add(kDual, 100000.0f, 1200.0f);
  add(kSingle, 30000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  std::string screen = io.screen.str();
  std::size_t first = screen.find("WILL NOT CLOSE");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(screen.find("WILL NOT CLOSE", first + 1), std::string::npos);
  EXPECT_EQ(state.controlling_entry, 1);  // the returned 44.6 in is the largest
}

}  // namespace
}  // namespace pave::rigid
