#include "common/gear/edge_stress.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/gear/stress_fit.hpp"

namespace pave::catalogue {
namespace {

AircraftModel gear(GearLayout layout, int wheels, double dual, double tandem, double load,
                   double pressure) {
  AircraftModel m;
  m.id = "TEST";
  m.catalogue_name = "TEST";
  m.gross_load = load;
  m.model_gears = 2;
  m.wheels_per_gear = wheels;
  m.gear_share = 0.95;
  m.layout = layout;
  m.dual_spacing = dual;
  m.tandem_spacing = tandem;
  m.tire_pressure = pressure;
  return m;
}

const AircraftModel kSingle = gear(GearLayout::single, 1, 0, 0, 30000, 100);
const AircraftModel kDual = gear(GearLayout::dual, 2, 30.5, 0, 115500, 158);
const AircraftModel kDualTandem = gear(GearLayout::dual_tandem, 4, 45, 56, 315000, 190);

// Westergaard's 1948 edge formula for a circle tangent to the edge holds to within
// 3 % for l = 20 to 80 in over the tire radii of the catalogue (the formula is an
// expansion in a / l, so the two agree most closely for large l).
TEST(EdgeStress, OneWheelAgreesWithWestergaardsEdgeFormula) {
  for (double radius : {4.3, 6.5, 9.0, 11.3}) {
    for (double l : {20.0, 28.0, 40.0, 57.0, 80.0}) {
      const double plate = edge_stress_factor({{0.0, radius, 1.0}}, radius, l, 0.15).stress_factor;
      const double formula = westergaard_edge_factor(radius, l, 0.15);
      EXPECT_NEAR(plate / formula, 1.0, 0.03) << "a = " << radius << ", l = " << l;
      if (radius / l <= 0.2) {
        EXPECT_NEAR(plate / formula, 1.0, 0.003);
      }
    }
  }
}

// Reference values from a separate solution of the same plate problem (l = 1): the
// free-edge conditions solved numerically for each wave number and the tire print
// integrated as strips across the slab instead of by its closed-form transform.
// The dual is the B-737-200 gear at l = 40 in (prints of radius 7.28 in, 30.5 in
// apart, one tangent to the edge); the four wheels are the B-767-200 gear at l = 40 in
// turned by its worst angle, 47.3 degrees, evaluated at the most stressed edge point.
TEST(EdgeStress, AgreesWithAnIndependentStripIntegration) {
  struct Case {
    double radius;
    std::vector<PlateWheel> wheels;
    double stress_factor;
    double edge_position;
  };
  const Case cases[] = {
      {0.2, {{0.0, 0.2, 1.0}}, 2.32505704282057, 0.0},
      {0.4, {{0.0, 0.4, 1.0}}, 1.47057003514448, 0.0},
      {0.181905, {{0.0, 0.181905, 0.5}, {0.0, 0.944405, 0.5}}, 1.56395641211635, 0.0},
      {0.19507401,
       {{-0.06110190, 0.19507401, 0.25},
        {-0.88806849, 0.95780022, 0.25},
        {0.88806849, 1.22418798, 0.25},
        {0.06110190, 1.98691419, 0.25}},
       0.708886709407656,
       -0.065615},
  };
  for (const Case& c : cases) {
    const EdgeStressResult r = edge_stress_factor(c.wheels, c.radius, 1.0, 0.15);
    EXPECT_NEAR(r.stress_factor / c.stress_factor, 1.0, 1e-7) << c.wheels.size() << " wheels";
    EXPECT_NEAR(r.edge_position, c.edge_position, 1e-4) << c.wheels.size() << " wheels";
  }
}

// Superposition: two wheels far apart along the edge each give half the stress of
// the whole load on one wheel; two coincident half loads give the full stress.
TEST(EdgeStress, SuperposesTheWheelsOfAGear) {
  const double a = 7.0;
  const double l = 40.0;
  const double one = edge_stress_factor({{0, a, 1.0}}, a, l, 0.15).stress_factor;
  EXPECT_NEAR(edge_stress_factor({{0, a, 0.5}, {600, a, 0.5}}, a, l, 0.15).stress_factor, one / 2,
              1e-6 * one);
  EXPECT_NEAR(edge_stress_factor({{0, a, 0.5}, {0, a, 0.5}}, a, l, 0.15).stress_factor, one,
              1e-9 * one);
  // A wheel moved into the slab stresses the edge less.
  EXPECT_LT(edge_stress_factor({{0, a + 30, 1.0}}, a, l, 0.15).stress_factor, 0.5 * one);
}

TEST(EdgeStress, RotatedDualTandemStressesTheEdgeMoreThanParallel) {
  for (double l : {20.0, 40.0, 80.0}) {
    double degrees = 0;
    const double parallel = gear_edge_stress(kDualTandem, l, 0.0);
    const double rotated = rotated_gear_edge_stress(kDualTandem, l, &degrees);
    EXPECT_GT(rotated, 1.03 * parallel) << "l = " << l;
    EXPECT_GT(degrees, 20.0);
    EXPECT_LT(degrees, 70.0);
    EXPECT_NEAR(rotated, gear_edge_stress(kDualTandem, l, degrees), 1e-12);
  }
}

// The plate solution to the last bit, as recorded from the straightforward evaluation
// (every cosine sum carried to its last term, one edge point at a time): the catalogues
// are regenerated from it and must not change by one digit. Two wheels of unequal
// shares; four wheels two of which lie deep in the slab, whose sums end early; the
// dual tandem parallel to the edge and at its worst turn.
TEST(EdgeStress, ReproducesTheRecordedSolutionToTheLastBit) {
  struct Case {
    std::vector<PlateWheel> wheels;
    double radius;
    double l;
    double poisson;
    double stress_factor;
    double edge_position;
  };
  const std::vector<PlateWheel> four = {
      {0.0, 5.0, 0.25}, {0.0, 40.0, 0.25}, {50.0, 5.0, 0.25}, {50.0, 40.0, 0.25}};
  const Case cases[] = {
      {{{-10.0, 5.0, 0.3}, {12.0, 7.5, 0.7}},
       5.0,
       80.0,
       0.15,
       0x1.675a0c503cd2p+1,
       0x1.697daf30177a5p+3},
      {four, 5.0, 33.3, 0.15, 0x1.63d4681626f68p-1, 0x1.8e4b48001ac49p+5},
      // Here the samples of the deep wheels pass near zero long before they die out.
      {four, 2.0, 15.0, 0.0, 0x1.9497182c679a5p-2, -0x1.924dedbc5d879p-4},
  };
  for (const Case& c : cases) {
    const EdgeStressResult r = edge_stress_factor(c.wheels, c.radius, c.l, c.poisson);
    EXPECT_EQ(r.stress_factor, c.stress_factor) << c.wheels.size() << " wheels, l = " << c.l;
    EXPECT_EQ(r.edge_position, c.edge_position) << c.wheels.size() << " wheels, l = " << c.l;
  }
  const struct {
    double l, parallel, rotated, degrees;
  } turns[] = {
      {20.0, 0x1.415ee830ecf3cp-2, 0x1.6be6ff67e192ep-2, 0x1.3822cdf264ebep+5},
      {80.0, 0x1.394ee6a33f42dp+0, 0x1.5528ad9e24739p+0, 0x1.970f5f1f5285p+5},
  };
  for (const auto& t : turns) {
    double degrees = 0.0;
    EXPECT_EQ(gear_edge_stress(kDualTandem, t.l, 0.0), t.parallel) << "l = " << t.l;
    EXPECT_EQ(rotated_gear_edge_stress(kDualTandem, t.l, &degrees), t.rotated) << "l = " << t.l;
    EXPECT_EQ(degrees, t.degrees) << "l = " << t.l;
  }
}

TEST(StressFit, RecoversAnExactQuadraticInLnL) {
  const std::vector<double> l = fit_radii();
  ASSERT_EQ(l.size(), 13u);
  EXPECT_NEAR(l.front(), 20.0, 1e-12);
  EXPECT_NEAR(l.back(), 80.0, 1e-9);
  std::vector<double> s;
  const StressCoefficients exact{2.5, -1.75, 0.3125};
  for (double li : l) s.push_back(exact.at(li));
  const StressFit fit = fit_stress_curve(l, s);
  EXPECT_NEAR(fit.coefficients.a, exact.a, 1e-6);
  EXPECT_NEAR(fit.coefficients.b, exact.b, 1e-6);
  EXPECT_NEAR(fit.coefficients.c, exact.c, 1e-6);
  EXPECT_LT(fit.max_relative_residual, 1e-5);
}

// The fitted equation against fresh plate solutions between the fit points as well.
TEST(StressFit, FittedEquationReproducesThePlateWithinTwoPercent) {
  for (const AircraftModel* m : {&kSingle, &kDual, &kDualTandem}) {
    const RigidFits fits = fit_rigid_coefficients(*m);
    EXPECT_LT(fits.parallel.max_relative_residual, 0.02);
    EXPECT_LT(fits.rotated.max_relative_residual, 0.02);
    for (double l : {21.0, 33.0, 47.0, 66.0, 79.0}) {
      EXPECT_NEAR(fits.parallel.coefficients.at(l) / gear_edge_stress(*m, l, 0.0), 1.0, 0.02)
          << m->wheels_per_gear << " wheels, l = " << l;
      if (has_rotated_orientation(*m)) {
        EXPECT_NEAR(fits.rotated.coefficients.at(l) / rotated_gear_edge_stress(*m, l, nullptr), 1.0,
                    0.02)
            << "rotated, l = " << l;
      }
    }
  }
}

// A dual tandem of 5-in spacings under 10 sq in prints: from l = 32 in on, the gear
// parallel to the edge is its worst turn, so the rotated fit must take its stresses and
// turns from the search started at the parallel stress of the same radius.
TEST(StressFit, RotatedFitIsTheSearchOverTurnsAtEachRadius) {
  const AircraftModel close = gear(GearLayout::dual_tandem, 4, 5, 5, 32000, 380);
  const RigidFits fits = fit_rigid_coefficients(close);
  ASSERT_EQ(fits.rotation_degrees.size(), fits.rotated.l.size());
  EXPECT_EQ(fits.rotation_degrees.back(), 0.0);
  for (std::size_t i = 0; i < fits.rotated.l.size(); ++i) {
    double degrees = -1.0;
    EXPECT_EQ(fits.rotated.stress[i], rotated_gear_edge_stress(close, fits.rotated.l[i], &degrees))
        << "l = " << fits.rotated.l[i];
    EXPECT_EQ(fits.rotation_degrees[i], degrees) << "l = " << fits.rotated.l[i];
  }
}

}  // namespace
}  // namespace pave::catalogue
