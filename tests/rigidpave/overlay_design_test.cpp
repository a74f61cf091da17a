/*
 * Checks the design of overlays on an existing concrete slab: partially bonded, unbonded and
 * flexible, each for the critical, noncritical and edge area. The fixture fills the controlling
 * aircraft by hand, so no aircraft selection runs; a test changes the inputs, then calls design(),
 * which reads them afresh. Expected values are worked out beside the call with the same formulas,
 * or taken from the slab thickness routine where the existing concrete has a strength of its own.
 * Two thicknesses run through the checks: the computed one, which may be zero, and the shown one,
 * raised to a minimum.
 */
#include "rigidpave/core/overlay_design.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/console/record.hpp"
#include "rigid_test_support.hpp"
#include "rigidpave/core/slab_thickness.hpp"

namespace pave::rigid {
namespace {

using testing::test_catalogue;

// Takes the logarithm in double and rounds it to float. The factor tests compare with exact
// equality, so the expected value has to round at the same step.
float log10f_of(float x) {
  return float(std::log10(double(x)));
}

TEST(FlexibleOverlayFactor, Limits) {
  EXPECT_EQ(limit_flexible_overlay_factor(1.2f), 1.0f);
  EXPECT_EQ(limit_flexible_overlay_factor(0.59f), 0.4f);  // below 0.6 becomes 0.4, not 0.6
  EXPECT_EQ(limit_flexible_overlay_factor(0.6f), 0.6f);
  EXPECT_EQ(limit_flexible_overlay_factor(1.0f), 1.0f);
  EXPECT_EQ(limit_flexible_overlay_factor(0.75f), 0.75f);
}

TEST(FlexibleOverlayFactor, TwoLinesInTheModulus) {
  // 20000 coverages of a ratio of 3.48: 3480 equivalent annual departures.
  float d = 20000.0f * 3.48f / 20.0f;
  // A modulus of 275 still belongs to the lower line and 275.1 to the upper one. The factors are
  // close, about 0.8695 and 0.8676, so only the exact comparison tells which line was used.
  EXPECT_EQ(flexible_overlay_factor(20000.0f, 275.0f, 3.48f),
            0.9f + 0.1676f * (log10f_of(d) - (2.2726f + 0.005277f * 275.0f)));
  EXPECT_EQ(flexible_overlay_factor(20000.0f, 275.1f, 3.48f),
            0.9f + 0.1676f * (log10f_of(d) - (1.299f + 0.0088541f * 275.1f)));
  EXPECT_NEAR(flexible_overlay_factor(20000.0f, 200.0f, 3.48f), 0.93580f, 0.00005f);
  // Very heavy traffic on a weak foundation: 1.0; light traffic on a strong one: 0.4.
  EXPECT_EQ(flexible_overlay_factor(1.0e8f, 50.0f, 3.48f), 1.0f);
  // Unlimited, 10 coverages are 1.74 departures and give 0.9 + 0.1676 (0.24 - 5.73), about -0.02,
  // which the limit lifts to 0.4.
  EXPECT_EQ(flexible_overlay_factor(10.0f, 500.0f, 3.48f), 0.4f);
}

TEST(ShownThickness, MinimumWithMarker) {
  ShownThickness t = with_minimum(3.2f, kMinimumFlexibleOverlay);
  EXPECT_EQ(t.shown, 4.0f);
  EXPECT_TRUE(t.raised);
  EXPECT_EQ(real_field(t.computed, 4, 1), " 3.2");
  // A thickness equal to the minimum is not marked: only a smaller one counts as raised.
  ShownThickness enough = with_minimum(4.0f, kMinimumFlexibleOverlay);
  EXPECT_EQ(enough.shown, 4.0f);
  EXPECT_FALSE(enough.raised);
}

// An overlay of a dual-gear aircraft of 100000 lb at 5000 coverages on k = 200.
struct OverlayFixture : ::testing::Test {
  OverlayFixture() : catalogue(test_catalogue()) {
    state.pavement_type = PavementType::overlay;
    state.design_option = GearOrientation::parallel;
    k_top_of_base = 200.0f;
    // Needs k_top_of_base set just before. It is not worked out again in overlay(), so a test that
    // changed the modulus would have to renew it.
    stiffness = stiffness_factor(state.elastic_modulus, state.poissons_ratio, k_top_of_base);
    state.traffic.mix_count = 1;
    state.traffic.mix[1].mix_type = 2;
    // Mix and controlling entries count from 1, and both name catalogue type 2, the dual gear with
    // a pass-to-coverage ratio of 3.48.
    controlling.mix_count = 1;
    controlling.entry[1].mix_design_load_copy = 100000.0f;
    controlling.controlling_entry = 1;
    controlling.controlling_type = 2;
    controlling.equivalent_coverages = 5000.0f;
    state.new_concrete_strength = 700.0f;
    state.base_slab_strength = 700.0f;
    state.base_slab_thickness = 8.0f;
    state.cond_index_rigid = 0.75f;
    state.cond_index_flexible = 0.75f;
    slab_thickness = 12.0f;
  }
  OverlayDesign overlay() {
    return overlay_design(catalogue, state,
                          {controlling, slab_thickness, k_top_of_base, stiffness});
  }
  std::array<OverlayArea, 3> design() { return overlay().areas; }
  Catalogue catalogue;
  RigidInputs state;
  RigidControlling controlling;
  float slab_thickness = 0.0f;
  float k_top_of_base = 0.0f;
  float stiffness = 0.0f;
};

TEST_F(OverlayFixture, EqualStrengthsUseTheNewPavementThickness) {
  auto areas = design();
  // Shares of the critical thickness: 12.0, 10.8 and 8.4 in.
  const float factors[] = {1.0f, 0.9f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    float h = i == 0 ? 12.0f : factors[i] * 12.0f;
    EXPECT_EQ(areas[i].required.computed, h);
    EXPECT_EQ(areas[i].existing_concrete_thickness, h);
    EXPECT_FLOAT_EQ(areas[i].effective_existing_thickness, 8.0f);
    // With equal strengths the effective thickness is the 8 in itself. In the critical area the
    // partially bonded overlay is (12^1.4 - 0.75 x 8^1.4)^(1/1.4), about 8.08 in, and the unbonded
    // one sqrt(144 - 48), about 9.80 in. The casts round to float after each power.
    float bonded = float(std::pow(double(float(std::pow(double(h), double(1.4f))) -
                                         0.75f * float(std::pow(8.0, double(1.4f)))),
                                  double(1.0f / 1.4f)));
    EXPECT_NEAR(areas[i].partially_bonded.thickness.computed, bonded, 1e-4f) << i;
    EXPECT_NEAR(areas[i].unbonded.thickness.computed,
                float(std::sqrt(double(h * h - 0.75f * 64.0f))), 1e-4f)
        << i;
  }
  EXPECT_TRUE(areas[0].partially_bonded_shown);
  EXPECT_FALSE(overlay().existing_slab_sized);  // no thickness of its own, so no message
}

TEST_F(OverlayFixture, StrongSlabInGoodConditionNeedsNoRigidOverlay) {
  state.base_slab_thickness = 12.0f;  // as thick as the required slab
  state.cond_index_rigid = 1.0f;
  auto areas = design();
  // The unbonded root is taken of 144 - 144 = 0 in the critical area and of 70.56 - 144 at the
  // edge. A negative difference must end as 0, not as NaN, and the minimum then shows 6.0.
  for (const OverlayArea& area : areas) {
    EXPECT_EQ(area.partially_bonded.thickness.computed, 0.0f) << area.area_label;
    EXPECT_EQ(area.unbonded.thickness.computed, 0.0f) << area.area_label;
    EXPECT_EQ(area.partially_bonded.thickness.shown, 6.0f);
    EXPECT_TRUE(area.unbonded.thickness.raised);
    EXPECT_EQ(real_field(area.unbonded.thickness.computed, 4, 1), "  .0");
  }
}

TEST_F(OverlayFixture, PartiallyBondedRowNeedsAConditionIndexOfThreeQuarters) {
  state.cond_index_rigid = 0.74f;
  EXPECT_FALSE(design()[0].partially_bonded_shown);
  state.cond_index_rigid = 0.35f;
  auto areas = design();
  for (const OverlayArea& area : areas) EXPECT_FALSE(area.partially_bonded_shown);
  // Dropping the partially bonded row leaves the unbonded one in place: sqrt(144 - 0.35 x 64) is
  // about 11.03 in.
  EXPECT_GT(areas[0].unbonded.thickness.computed, 6.0f);
}

TEST_F(OverlayFixture, WeakerExistingConcreteIsConvertedToTheNewConcrete) {
  // The required slab has to come from the same routine, stiffness and coverages as hb below. The
  // fixture's 12 in would not match hb, and the ratio of the two would not show the effect of
  // strength alone.
  slab_thickness = slab_thickness_routine(catalogue.aircraft[2], GearOrientation::parallel,
                                          stiffness, 5000.0f, 700.0f, 100000.0f)
                       .thickness;
  state.base_slab_strength = 600.0f;
  float hb = slab_thickness_routine(catalogue.aircraft[2], GearOrientation::parallel, stiffness,
                                    5000.0f, 600.0f, 100000.0f)
                 .thickness;
  auto areas = design();
  EXPECT_EQ(areas[0].existing_concrete_thickness, hb);
  EXPECT_FLOAT_EQ(areas[2].existing_concrete_thickness, 0.7f * hb);
  // he' = h he / h_b: the same in every area, less than he for weaker concrete.
  float effective = slab_thickness * 8.0f / hb;
  // The area factor multiplies both h and h_b, so it cancels in the ratio.
  for (const OverlayArea& area : areas)
    EXPECT_NEAR(area.effective_existing_thickness, effective, 1e-4f);
  EXPECT_LT(effective, 8.0f);
}

TEST_F(OverlayFixture, FlexibleOverlay) {
  // t_f = 2.5 (F h_b - Cb he) with the existing thickness itself.
  auto areas = design();
  // About 0.835 for 870 departures on k = 200. The critical overlay is then 2.5 (10.02 - 6), about
  // 10.05 in, and the edge 2.5 (7.01 - 6), about 2.53 in.
  float f = flexible_overlay_factor(5000.0f, 200.0f, 3.48f);
  EXPECT_EQ(areas[0].flexible_factor, f);
  EXPECT_FLOAT_EQ(areas[0].flexible.computed, 2.5f * (f * 12.0f - 0.75f * 8.0f));
  EXPECT_FALSE(areas[0].flexible.raised);
  // Edge: 2.5 (F 8.4 - 6) is below 4 and is shown as 4 with the computed value.
  EXPECT_FLOAT_EQ(areas[2].flexible.computed, 2.5f * (f * 8.4f - 0.75f * 8.0f));
  EXPECT_TRUE(areas[2].flexible.raised);
  EXPECT_EQ(areas[2].flexible.shown, 4.0f);
  // An existing slab stronger than needed: never negative.
  state.base_slab_thickness = 20.0f;
  state.cond_index_flexible = 1.0f;
  // 2.5 (10.02 - 20) is about -25 and is cut to 0.
  EXPECT_EQ(design()[0].flexible.computed, 0.0f);
}

TEST_F(OverlayFixture, RequiredThicknessBelowSixIsShownAsSix) {
  // The factors give 7.0, 6.3 and 4.9 in, so only the edge falls below the minimum.
  slab_thickness = 7.0f;
  auto areas = design();
  EXPECT_FALSE(areas[0].required.raised);
  EXPECT_FALSE(areas[1].required.raised);  // 6.3
  EXPECT_TRUE(areas[2].required.raised);   // 4.9
  EXPECT_EQ(areas[2].required.shown, 6.0f);
}

TEST_F(OverlayFixture, DowelsFollowTheShownThicknessWithTheOverlayJoints) {
  slab_thickness = 16.0f;
  state.cond_index_rigid = 0.35f;
  auto areas = design();
  // Unbonded: sqrt(256 - 0.35 x 64) = 15.28 in: overlay joint spacing above 12 in.
  EXPECT_NEAR(areas[0].unbonded.thickness.shown, 15.2840f, 1e-3f);
  EXPECT_EQ(areas[0].unbonded.dowels.joint_spacing_text, "     20   ");
  EXPECT_EQ(areas[0].unbonded.dowels.dowel_diameter_text, "   1.5    ");
  // A raised overlay takes the dowels of 6.0 in.
  slab_thickness = 12.0f;
  state.base_slab_thickness = 12.0f;
  state.cond_index_rigid = 1.0f;
  // The computed thickness is 0 here, so dowels chosen from it instead of the shown 6.0 in would
  // have no real slab behind them.
  DowelsAndJoints six = design()[0].unbonded.dowels;
  EXPECT_EQ(six.dowel_diameter_text, "   0.75   ");
  EXPECT_EQ(six.joint_spacing_text, "12.5 TO 15");
}

TEST_F(OverlayFixture, SteelOfEachRigidOverlay) {
  slab_thickness = 16.0f;
  state.steel_area_input = 0.1f;
  state.steel_working_stress = 40000.0f;
  auto areas = design();
  // Critical and noncritical areas keep the steel area that was entered; the length is what the
  // rule solves for.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(areas[i].partially_bonded.steel_area, 0.1f) << i;
    EXPECT_EQ(areas[i].unbonded.steel_area, 0.1f) << i;
  }
  // Each overlay's length follows from its own computed thickness.
  EXPECT_NE(areas[0].partially_bonded.slab_length, areas[0].unbonded.slab_length);
  // Edge: each overlay keeps its own critical-area length, with the steel it needs.
  for (const RigidOverlay* edge : {&areas[2].partially_bonded, &areas[2].unbonded}) {
    const RigidOverlay& critical =
        edge == &areas[2].partially_bonded ? areas[0].partially_bonded : areas[0].unbonded;
    EXPECT_EQ(edge->slab_length, critical.slab_length);
    // The zero area is the unknown: apply_steel_rule fills it in from the length, the reverse of
    // the critical area, where the area is given and the length is found.
    float area = 0.0f, length = critical.slab_length;
    apply_steel_rule(edge->thickness.computed, area, length, 40000.0f);
    EXPECT_EQ(edge->steel_area, area);
  }
  // The design works on its own copies, so the entered steel values stay as they were for a later
  // run.
  EXPECT_EQ(state.steel_area_input, 0.1f);
  EXPECT_EQ(state.slab_length_input, 0.0f);
}

TEST_F(OverlayFixture, NoSteelInputShowsNoSteelAnywhere) {
  auto areas = design();
  for (const OverlayArea& area : areas) {
    EXPECT_EQ(area.partially_bonded.steel_area, 0.0f);
    EXPECT_EQ(area.unbonded.steel_area, 0.0f);
    EXPECT_EQ(area.unbonded.slab_length, 0.0f);
  }
}

TEST_F(OverlayFixture, AreaOnAZeroOverlayLeavesTheLengthAtZero) {
  state.base_slab_thickness = 12.0f;
  state.cond_index_rigid = 1.0f;
  state.steel_area_input = 0.3f;
  state.steel_working_stress = 40000.0f;
  auto areas = design();
  // The existing 12 in slab covers the full 12 in needed, so there is no overlay thickness from
  // which to find a length. The edge takes over the critical length of 0 and so gets no steel.
  EXPECT_EQ(areas[0].unbonded.thickness.computed, 0.0f);
  EXPECT_EQ(areas[0].unbonded.slab_length, 0.0f);
  EXPECT_EQ(areas[2].unbonded.steel_area, 0.0f);  // edge: no length, no area
  EXPECT_FALSE(std::isnan(areas[0].unbonded.steel_area));
}

// Absurdly little traffic makes the thickness of the existing concrete negative. The
// ratio still applies: only its own rule (he' <= 0 becomes 0.001) limits it.
TEST_F(OverlayFixture, NegativeExistingConcreteThicknessGoesThroughTheRatio) {
  controlling.equivalent_coverages = 1e-20f;
  state.base_slab_strength = 600.0f;
  const float hb = slab_thickness_routine(catalogue.aircraft[2], GearOrientation::parallel,
                                          stiffness, 1e-20f, 600.0f, 100000.0f)
                       .thickness;
  // The signs in the cases below rest on a negative hb; with a positive one they would swap.
  ASSERT_LT(hb, 0.0f);
  struct Case {
    float existing;  // he
    float effective;
  } cases[] = {
      {8.0f, 0.001f},               // he' = h he / h_b < 0
      {-8.0f, 12.0f * -8.0f / hb},  // he' = h he / h_b > 0, from the ratio
  };
  // The required slab stays at the fixture's 12 in, so only the sign of the existing thickness
  // decides between the floor of 0.001 and the plain ratio.
  for (const Case& c : cases) {
    state.base_slab_thickness = c.existing;
    for (const OverlayArea& area : design()) {
      EXPECT_LT(area.existing_concrete_thickness, 0.0f) << area.area_label;
      EXPECT_NEAR(area.effective_existing_thickness, c.effective, 1e-4f) << c.existing;
    }
  }
}

TEST_F(OverlayFixture, ExistingConcreteWithoutStrength) {
  state.base_slab_strength = 0.0f;  // needs no thickness: counts as no existing slab
  auto areas = design();
  EXPECT_EQ(areas[0].existing_concrete_thickness, 0.0f);
  EXPECT_EQ(areas[0].effective_existing_thickness, 0.001f);
  // The effective thickness of 0.001 takes next to nothing from 144, which leaves the full 12 in.
  // The flexible overlay has h_b = 0 but still subtracts the entered 8 in: 2.5 (0 - 6) = -15, cut
  // to 0.
  EXPECT_NEAR(areas[0].unbonded.thickness.computed, 12.0f, 1e-4f);
  EXPECT_EQ(areas[0].flexible.computed, 0.0f);
}

}  // namespace
}  // namespace pave::rigid
