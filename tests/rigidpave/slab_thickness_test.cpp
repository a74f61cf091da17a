#include "rigidpave/core/slab_thickness.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "rigid_test_support.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/dialogue/results_report.hpp"

namespace pave::rigid {
namespace {

using testing::StringConsole;
using testing::test_catalogue;

// Stiffness factor of 4000000 psi concrete, Poisson's ratio 0.15, on k = 200 pci.
constexpr float kStiffness200 = 4000000.0f / ((1.0f - 0.15f * 0.15f) * 200.0f * 12.0f);

SlabLoading dual_100() {
  return SlabLoading{0.95f, 2.0f, -2.8f, 1.29f, 0.0f, kStiffness200};
}

TEST(CoverageFactor, IsOneAt5000AndChangesPerTenfold) {
  EXPECT_FLOAT_EQ(coverage_factor(5000.0f), 1.0f);
  EXPECT_NEAR(coverage_factor(50000.0f), 1.15603f, 2e-6f);
  EXPECT_NEAR(coverage_factor(500.0f), 0.92942f, 2e-6f);
  // 5000 itself takes the lower slope (strictly greater for the upper one); both
  // give 1 there, and just above 5000 the upper slope applies.
  EXPECT_NEAR(coverage_factor(5001.0f), 1.0f + 0.15603f * float(std::log10(5001.0) - 3.69897),
              1e-6f);
}

TEST(SlabThickness, ConvergesToTheEdgeStressEquation) {
  SlabIteration at_5000 = iterate_slab_thickness(5000.0f, 700.0f, dual_100(), 100000.0f);
  EXPECT_TRUE(at_5000.closed);
  // Fixed point of h = sqrt(Q (a + b ln l + c ln^2 l)) computed in double: 11.3616;
  // the iteration stops within its 0.001-inch closure.
  EXPECT_NEAR(at_5000.thickness, 11.3616f, 0.001f);
  EXPECT_EQ(at_5000.thickness, at_5000.last_iterate);

  // The coverage adjustment multiplies the same iterated thickness.
  SlabIteration at_50000 = iterate_slab_thickness(50000.0f, 700.0f, dual_100(), 100000.0f);
  SlabIteration at_500 = iterate_slab_thickness(500.0f, 700.0f, dual_100(), 100000.0f);
  EXPECT_EQ(at_50000.last_iterate, at_5000.last_iterate);
  EXPECT_FLOAT_EQ(at_50000.thickness, at_5000.thickness * coverage_factor(50000.0f));
  EXPECT_NEAR(at_50000.thickness / at_5000.thickness, 1.15603f, 1e-5f);
  EXPECT_NEAR(at_500.thickness / at_5000.thickness, 0.92942f, 1e-5f);
}

TEST(SlabThickness, StrongerConcreteOrStifferFoundationNeedsLess) {
  float base = iterate_slab_thickness(5000.0f, 700.0f, dual_100(), 100000.0f).thickness;
  EXPECT_LT(iterate_slab_thickness(5000.0f, 800.0f, dual_100(), 100000.0f).thickness, base);
  SlabLoading stiffer = dual_100();
  stiffer.stiffness_factor = 4000000.0f / ((1.0f - 0.15f * 0.15f) * 400.0f * 12.0f);
  EXPECT_LT(iterate_slab_thickness(5000.0f, 700.0f, stiffer, 100000.0f).thickness, base);
  EXPECT_GT(iterate_slab_thickness(5000.0f, 700.0f, dual_100(), 150000.0f).thickness, base);
}

TEST(SlabThickness, NoStrengthOrNoCoveragesGiveZeroNotNaN) {
  EXPECT_EQ(iterate_slab_thickness(5000.0f, 0.0f, dual_100(), 100000.0f).thickness, 0.0f);
  EXPECT_EQ(iterate_slab_thickness(5000.0f, -650.0f, dual_100(), 100000.0f).thickness, 0.0f);
  EXPECT_EQ(iterate_slab_thickness(0.0f, 700.0f, dual_100(), 100000.0f).thickness, 0.0f);
}

TEST(SlabThickness, DegenerateValuesAreClamped) {
  // A negative stress polynomial is taken as 0.001: h = sqrt(0.001) from the first step.
  SlabLoading negative{0.95f, 2.0f, -50.0f, 0.0f, 0.0f, kStiffness200};
  SlabIteration r = iterate_slab_thickness(5000.0f, 700.0f, negative, 100000.0f);
  EXPECT_TRUE(r.closed);
  EXPECT_FLOAT_EQ(r.last_iterate, float(std::sqrt(double(0.001f))));
  // A stiffness of 0 gives X = 0.001 and l = 1: ln l = 0, so only a counts.
  SlabLoading no_stiffness{0.95f, 2.0f, 2.0f, 5.0f, 5.0f, 0.0f};
  r = iterate_slab_thickness(5000.0f, 700.0f, no_stiffness, 100000.0f);
  float q = 100000.0f * 0.95f / (2.0f * (700.0f / (0.75f * 1.3f)));
  EXPECT_FLOAT_EQ(r.thickness, float(std::sqrt(double(q * 2.0f))));
}

// Coefficients whose iteration jumps between a clamped and a large thickness.
SlabLoading never_settles() {
  return SlabLoading{0.95f, 2.0f, 30.0f, -10.0f, 0.0f, kStiffness200};
}

TEST(SlabThickness, NonClosureKeepsTheLastThicknessAndStillAdjustsIt) {
  SlabIteration r = iterate_slab_thickness(50000.0f, 700.0f, never_settles(), 100000.0f);
  EXPECT_FALSE(r.closed);
  EXPECT_NEAR(r.last_iterate, 44.5513f, 0.0001f);
  EXPECT_FLOAT_EQ(r.thickness, r.last_iterate * coverage_factor(50000.0f));
}

TEST(SlabThicknessRoutine, NonClosureMessageOnTheScreenOnly) {
  Catalogue catalogue = test_catalogue();
  AircraftType& dual = catalogue.aircraft[2];
  dual.stress_coef_a[1] = 30.0f;
  dual.stress_coef_b[1] = -10.0f;
  dual.stress_coef_c[1] = 0.0f;
  RigidDesign design;
  design.slab = slab_thickness_routine(dual, GearOrientation::parallel, kStiffness200, 5000.0f,
                                       700.0f, 100000.0f);
  EXPECT_NEAR(design.slab.thickness, 44.5513f, 0.0001f);
  // The message of a design pass goes to the screen, whatever channels the pass has.
  StringConsole io;
  write_slab_messages(design, io.console);
  EXPECT_EQ(io.screen.str(),
            "\n\n\n THICKNESS CALCULATION WILL NOT CLOSE, LAST COMPUTED THICKNESS WAS 44.5513\n");

  // A thickness that closes writes nothing.
  StringConsole quiet;
  catalogue = test_catalogue();
  design.slab = slab_thickness_routine(catalogue.aircraft[2], GearOrientation::parallel,
                                       kStiffness200, 5000.0f, 700.0f, 100000.0f);
  write_slab_messages(design, quiet.console);
  EXPECT_EQ(quiet.screen.str(), "");
}

TEST(SlabThicknessRoutine, DesignOptionPicksTheCoefficientSet) {
  const Catalogue catalogue = test_catalogue();
  auto thickness = [&](GearOrientation option, int32_t aircraft) {
    const AircraftType& type = catalogue.aircraft[aircraft];
    return slab_thickness_routine(type, option, kStiffness200, 5000.0f, 700.0f, type.gross_load)
        .thickness;
  };
  // A dual gear has one set for both orientations; the dual tandem has two.
  constexpr GearOrientation kParallel = GearOrientation::parallel;
  constexpr GearOrientation kAngled = GearOrientation::angled;
  float dual_parallel = thickness(kParallel, 2);
  EXPECT_EQ(dual_parallel, thickness(kAngled, 2));
  float tandem_parallel = thickness(kParallel, 3);
  EXPECT_NE(tandem_parallel, thickness(kAngled, 3));
  SlabLoading angled = slab_loading(catalogue.aircraft[3], kAngled, kStiffness200);
  EXPECT_EQ(angled.a, 4.0128f);
  EXPECT_EQ(angled.b, -2.8748f);
  // The routine is the iteration on the catalogue data.
  EXPECT_EQ(thickness(kParallel, 2),
            iterate_slab_thickness(5000.0f, 700.0f, dual_100(), 100000.0f).thickness);
}

TEST(DesignPass, StiffnessFactorAndControllingSlabThickness) {
  EXPECT_EQ(stiffness_factor(4000000.0f, 0.15f, 200.0f), kStiffness200);
  EXPECT_NEAR(stiffness_factor(4000000.0f, 0.15f, 200.0f), 1705.0298f, 0.001f);

  // A mix whose second entry controls, on k = 200 without bases.
  const Catalogue catalogue = test_catalogue();
  RigidInputs inputs;
  inputs.pavement_type = PavementType::new_pavement;
  inputs.design_option = GearOrientation::parallel;
  inputs.subgrade_k = 200.0f;
  inputs.new_concrete_strength = 700.0f;
  inputs.traffic.mix_count = 2;
  inputs.traffic.mix[1] = {1, 30000.0f, 1000.0f};
  inputs.traffic.mix[2] = {2, 100000.0f, 1200.0f};
  const RigidDesign result = design(catalogue, inputs);
  EXPECT_EQ(result.foundation.k_top_of_base, 200.0f);
  EXPECT_EQ(result.stiffness_factor, kStiffness200);
  ASSERT_EQ(result.controlling.controlling_entry, 2);
  EXPECT_EQ(result.slab.thickness, iterate_slab_thickness(result.controlling.equivalent_coverages,
                                                          700.0f, dual_100(), 100000.0f)
                                       .thickness);
}

TEST(TrafficAreas, FractionsOfTheUnroundedThickness) {
  EXPECT_NEAR(kNoncriticalFactor * 13.6f, 12.24f, 1e-5f);
  EXPECT_NEAR(kEdgeFactor * 13.6f, 9.52f, 1e-5f);
}

}  // namespace
}  // namespace pave::rigid
