/*
 * Checks how the controlling aircraft of a traffic mix is chosen and how the other entries are
 * converted to it. A test adds entries, calls compute() and reads the result: coverages per entry,
 * the entry that needs the thickest slab, and each entry's equivalent coverages, which add up to
 * the design total. Conversion goes from coverages to annual departures, through a gear factor and
 * a wheel load exponent, and back to coverages with the controlling aircraft's ratio. Catalogue
 * changes must come before compute().
 */
#include "rigidpave/core/rigid_controlling_aircraft.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "rigid_test_support.hpp"
#include "rigidpave/core/slab_thickness.hpp"
#include "rigidpave/dialogue/results_report.hpp"

namespace pave::rigid {
namespace {

using testing::StringConsole;
using testing::test_catalogue;

// Catalogue numbers of the test catalogue.
constexpr int32_t kSingle = 1, kDual = 2, kTandem = 3, kWide = 4;

struct ControllingFixture : ::testing::Test {
  ControllingFixture() : catalogue(test_catalogue()) {
    inputs.design_option = GearOrientation::parallel;
    inputs.new_concrete_strength = 700.0f;
    stiffness = stiffness_factor(inputs.elastic_modulus, inputs.poissons_ratio, 200.0f);
  }
  void add(int32_t type, float load, float departures) {
    // The count is raised first, so entries are numbered from 1. Setting mix_count to 0 starts a
    // new mix that overwrites the old entries.
    int32_t i = ++inputs.traffic.mix_count;
    inputs.traffic.mix[i] = {type, load, departures};
  }
  // Replaces the whole result from the present inputs, so a test can change the mix or the gear
  // orientation and compute again. The stiffness stays that of k = 200.
  void compute() { result = controlling_aircraft(catalogue, inputs, stiffness); }
  Catalogue catalogue;
  RigidInputs inputs;
  float stiffness = 0.0f;
  RigidControlling result;
};

TEST_F(ControllingFixture, SingleEntryControlsWithoutAThickness) {
  // Coefficients that never settle: a thickness computed here would write a message.
  catalogue.aircraft[kDual].stress_coef_a[1] = 30.0f;
  catalogue.aircraft[kDual].stress_coef_b[1] = -10.0f;
  add(kDual, 120000.0f, 1200.0f);
  compute();
  EXPECT_EQ(result.controlling_entry, 1);
  EXPECT_EQ(result.controlling_type, kDual);
  EXPECT_EQ(result.entry[1].mix_design_load_copy, 120000.0f);
  // 1200 departures over 20 years at a ratio of 3.48 are about 6897 coverages. A lone entry needs
  // no conversion, so its equivalent coverages are exactly the same number.
  EXPECT_EQ(result.entry[1].mix_coverages, 1200.0f * 20.0f / 3.48f);
  EXPECT_EQ(result.equivalent_coverages, result.entry[1].mix_coverages);
  EXPECT_EQ(result.entry[1].mix_equivalent_coverages, result.entry[1].mix_coverages);
  EXPECT_FALSE(result.entries_sized);  // no thickness, so no message of one
  EXPECT_NEAR(equivalent_departures(catalogue, result), 1200.0f, 0.001f);
}

TEST_F(ControllingFixture, EqualEntriesTheFirstControls) {
  add(kSingle, 30000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  // Entries 2 and 3 need the same thickness, and the tie goes to the lower number.
  EXPECT_EQ(result.controlling_entry, 2);
  EXPECT_EQ(result.controlling_type, kDual);
  // The two equal entries convert to themselves.
  EXPECT_NEAR(result.entry[2].mix_equivalent_coverages, result.entry[2].mix_coverages, 0.01f);
  EXPECT_EQ(result.entry[3].mix_equivalent_coverages, result.entry[2].mix_equivalent_coverages);
  EXPECT_FLOAT_EQ(result.equivalent_coverages, result.entry[1].mix_equivalent_coverages +
                                                   result.entry[2].mix_equivalent_coverages +
                                                   result.entry[3].mix_equivalent_coverages);
}

TEST_F(ControllingFixture, DualControllingSingleWheelEntry) {
  // Equal wheel loads (50000 x 0.95 / 2 = 100000 x 0.95 / 4): only the gear factor
  // acts, R2 = 0.8 x 1000 = 800 equivalent annual departures of the dual aircraft.
  add(kSingle, 50000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  EXPECT_EQ(result.controlling_entry, 2);
  EXPECT_NEAR(entry_equivalent_departures(catalogue, result, 1), 800.0f, 0.01f);
  // 800 departures become about 4598 coverages at the dual's ratio of 3.48, not the single wheel's
  // 5.18. With the dual's own 1200 departures the mix comes to 2000.
  EXPECT_NEAR(result.entry[1].mix_equivalent_coverages, 800.0f * 20.0f / 3.48f, 0.05f);
  EXPECT_NEAR(equivalent_departures(catalogue, result), 2000.0f, 0.05f);
  EXPECT_EQ(equivalent_departures(catalogue, result),
            catalogue.aircraft[kDual].pass_to_coverage_ratio * result.equivalent_coverages / 20.0f);
}

TEST_F(ControllingFixture, TheSlabThicknessPicksTheControllingAircraft) {
  // Both entries come to 5000 coverages (870 x 20 / 3.48 and 920 x 20 / 3.68), so load, gear and
  // orientation alone decide the thickness.
  add(kDual, 200000.0f, 870.0f);    // 17.8 in
  add(kTandem, 400000.0f, 920.0f);  // 17.1 in parallel to the joint, 19.5 in angled
  compute();
  EXPECT_EQ(result.controlling_type, kDual);
  inputs.design_option = GearOrientation::angled;
  compute();
  EXPECT_EQ(result.controlling_type, kTandem);
  EXPECT_EQ(result.controlling_entry, 2);
}

TEST_F(ControllingFixture, WideBodyWheelLoad) {
  // The wide-body entry converts with 35625 lb whatever its load.
  add(kDual, 200000.0f, 1200.0f);
  add(kWide, 500000.0f, 300.0f);
  compute();
  ASSERT_EQ(result.controlling_type, kDual);
  // 300 departures times the gear factor 1.7 are 510. Raised to sqrt(35625 / 47500), about 0.866,
  // they become about 221 departures, or 1271 coverages of the dual aircraft.
  float converted = result.entry[2].mix_equivalent_coverages;
  float d = result.entry[2].mix_coverages * 3.70f / 20.0f;
  float w1 = 200000.0f * 0.95f / 4.0f;
  float r1 = float(std::pow(
      10.0, double(float(std::log10(double(1.7f * d))) * float(std::sqrt(double(35625.0f / w1))))));
  EXPECT_NEAR(converted, r1 * 20.0f / 3.48f, converted * 1e-5f);
  inputs.traffic.mix[2].mix_design_load = 400000.0f;
  compute();
  ASSERT_EQ(result.controlling_type, kDual);
  // Exact equality: the lighter load must not enter the conversion at all.
  EXPECT_EQ(result.entry[2].mix_equivalent_coverages, converted);

  // As controlling aircraft: W1 = 35625.
  inputs.traffic.mix_count = 0;
  add(kDual, 100000.0f, 1200.0f);
  add(kWide, 700000.0f, 300.0f);
  compute();
  ASSERT_EQ(result.controlling_type, kWide);
  // The other direction uses the factor 0.6: 1200 departures become 720, then about 215 with the
  // exponent sqrt(23750 / 35625), about 0.816. They turn into coverages with the wide-body's 3.70.
  float d_dual = result.entry[1].mix_coverages * 3.48f / 20.0f;
  float r1_dual = float(std::pow(10.0, double(float(std::log10(double(0.6f * d_dual))) *
                                              float(std::sqrt(double(23750.0f / 35625.0f))))));
  EXPECT_NEAR(result.entry[1].mix_equivalent_coverages, r1_dual * 20.0f / 3.70f, 0.01f);
}

TEST_F(ControllingFixture, NonClosureMessagePerAffectedEntry) {
  catalogue.aircraft[kDual].stress_coef_a[1] = 30.0f;
  catalogue.aircraft[kDual].stress_coef_b[1] = -10.0f;
  add(kDual, 100000.0f, 1200.0f);
  add(kSingle, 30000.0f, 1000.0f);
  add(kDual, 100000.0f, 1200.0f);
  compute();
  // Only the controlling part is filled in, which is enough for the messages of the mix entries.
  RigidDesign pass;
  pass.controlling = result;
  StringConsole io;
  write_slab_messages(pass, io.console);
  std::string screen = io.screen.str();
  std::size_t first = screen.find("WILL NOT CLOSE");
  ASSERT_NE(first, std::string::npos);
  // The search goes on after the first match, since entries 1 and 3 both use the altered dual
  // aircraft and each has its own message.
  EXPECT_NE(screen.find("WILL NOT CLOSE", first + 1), std::string::npos);
  EXPECT_EQ(result.controlling_entry, 1);  // the returned 44.6 in is the largest
}

}  // namespace
}  // namespace pave::rigid
