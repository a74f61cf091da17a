#include "common/gear/eswl.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace pave::catalogue {
namespace {

constexpr double kPi = std::numbers::pi;

std::vector<GearWheel> dual(double spacing) {
  return {{0.0, -spacing / 2}, {0.0, spacing / 2}};
}
std::vector<GearWheel> dual_tandem(double dual_spacing, double tandem_spacing) {
  const double d = dual_spacing / 2;
  const double t = tandem_spacing / 2;
  return {{-t, -d}, {-t, d}, {t, -d}, {t, d}};
}

// Known values of the uniformly loaded circle on a half-space with Poisson's ratio
// 0.5, in units of 3p / (4 pi E): under the centre 2 pi a^2 / sqrt(a^2 + z^2); on the
// surface at the rim 4 a (the classical 4 (1 - nu^2) p a / (pi E)); far away the point
// load pi a^2 (1 / R)(1 + z^2 / R^2).
TEST(CircularAreaDeflection, MatchesTheClosedFormsOfTheHalfSpace) {
  const double a = 8.0;
  for (double z : {0.0, 7.0, 40.0}) {
    EXPECT_NEAR(circular_area_deflection(0.0, z, a), 2 * kPi * a * a / std::hypot(a, z), 1e-9);
  }
  EXPECT_NEAR(circular_area_deflection(a, 0.0, a), 4.0 * a, 1e-9);
  const double r = 400.0;
  const double z = 30.0;
  const double R = std::hypot(r, z);
  EXPECT_NEAR(circular_area_deflection(r, z, a) / (kPi * a * a / R * (1 + z * z / (R * R))), 1.0,
              1e-3);
  // Inside and outside formulas meet at the rim, at depth too.
  EXPECT_NEAR(circular_area_deflection(a * (1 - 1e-7), 10.0, a),
              circular_area_deflection(a * (1 + 1e-7), 10.0, a), 1e-5);
}

// Reference values from a separate solution of the same problem: the Hankel-transform
// integral (1 + xi z) exp(-xi z) J0(xi r) J1(xi a) / xi at depth and the elliptic
// integrals of the surface (deflections to 12 digits), and the largest gear
// deflection searched on that solution (factors to 8 digits). The 7-inch prints, 30-inch dual and
// 34 x 45-inch dual tandem stand for the narrow-body gears of the catalogue.
TEST(EswlFactor, AgreesWithAnIndependentHankelTransformSolution) {
  const double a = 7.0;
  struct Point {
    double r, z, deflection;  // in units of 3 p / (4 pi E)
  };
  const Point points[] = {
      {3.5, 0.0, 41.0889418615},    // surface, inside the print
      {20.0, 0.0, 7.82054865555},   // surface, outside
      {5.0, 10.0, 22.2996391738},   // at depth, inside
      {25.0, 30.0, 6.25655555059},  // at depth, outside
  };
  for (const Point& p : points) {
    EXPECT_NEAR(circular_area_deflection(p.r, p.z, a), p.deflection, 1e-8)
        << "r = " << p.r << ", z = " << p.z;
  }
  struct Factor {
    double z, factor;
  };
  const Factor dual_factors[] = {{0.0, 0.55913544}, {20.0, 0.70684740}, {50.0, 0.92064015}};
  for (const Factor& f : dual_factors) {
    EXPECT_NEAR(eswl_factor(dual(30), a, f.z), f.factor, 1e-6) << "dual, z = " << f.z;
  }
  const Factor dual_tandem_factors[] = {{0.0, 0.31118110}, {30.0, 0.57774130}, {60.0, 0.82609874}};
  for (const Factor& f : dual_tandem_factors) {
    EXPECT_NEAR(eswl_factor(dual_tandem(34, 45), a, f.z), f.factor, 1e-6)
        << "dual tandem, z = " << f.z;
  }
}

TEST(EswlFactor, SingleWheelIsOneAtEveryDepth) {
  for (double radius : {4.3, 11.3}) {
    for (double f : eswl_factors({{0.0, 0.0}}, radius)) EXPECT_NEAR(f, 1.0, 1e-12);
  }
}

TEST(EswlFactor, DualGearStartsNearHalfAndRisesTowardOne) {
  const std::array<double, 10> f = eswl_factors(dual(30.5), 7.28);
  EXPECT_GT(f[0], 0.5);
  EXPECT_LT(f[0], 0.6);  // the neighbour adds little at the surface
  for (int k = 1; k < 10; ++k) EXPECT_GT(f[k], f[k - 1]) << "depth " << 10 * k;
  EXPECT_GT(f[9], 0.95);
  EXPECT_LT(f[9], 1.0);
  // A dual tandem gear starts near a quarter.
  const std::array<double, 10> t = eswl_factors(dual_tandem(45, 56), 7.8);
  EXPECT_GT(t[0], 0.25);
  EXPECT_LT(t[0], 0.35);
  for (int k = 1; k < 10; ++k) EXPECT_GT(t[k], t[k - 1]) << "depth " << 10 * k;
}

TEST(EswlFactor, WiderSpacingsLowerTheFactorsAtDepth) {
  const double radius = 7.8;
  const std::array<double, 10> d1 = eswl_factors(dual(34), radius);
  const std::array<double, 10> d2 = eswl_factors(dual(68), radius);
  const std::array<double, 10> t1 = eswl_factors(dual_tandem(34, 45), radius);
  const std::array<double, 10> t2 = eswl_factors(dual_tandem(68, 90), radius);
  for (int k = 1; k < 10; ++k) {
    EXPECT_LT(d2[k], d1[k]) << "dual, depth " << 10 * k;
    EXPECT_LT(t2[k], t1[k]) << "dual tandem, depth " << 10 * k;
  }
}

// The largest deflection of a dual tandem gear at depth lies between the wheels, not
// under one of them: the factor then exceeds what the wheel alone and its three
// neighbours at their centre distances give.
TEST(EswlFactor, FindsTheLargestDeflectionAnywhereUnderTheGear) {
  const double a = 7.8;
  const std::vector<GearWheel> gear = dual_tandem(34, 45);
  const double z = 60.0;
  const double under_wheel =
      circular_area_deflection(0, z, a) + circular_area_deflection(34, z, a) +
      circular_area_deflection(45, z, a) + circular_area_deflection(std::hypot(34, 45), z, a);
  const double centre = 4 * circular_area_deflection(std::hypot(17, 22.5), z, a);
  ASSERT_GT(centre, under_wheel);
  EXPECT_NEAR(eswl_factor(gear, a, z), centre / (4 * circular_area_deflection(0, z, a)), 1e-9);
}

}  // namespace
}  // namespace pave::catalogue
