#include "tools/eswl.hpp"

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
