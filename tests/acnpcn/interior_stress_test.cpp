// The interior-load plate solution: the Kelvin functions against their tables, the
// moment under a circular print against its closed form and Westergaard's interior
// formula, and the moment beside a print against the Hankel-transform solution of
// the plate, computed here from its definition with std::cyl_bessel_j.
#include "common/gear/interior_stress.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/gear/kelvin_functions.hpp"

namespace pave::catalogue {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNu = 0.15;

// Abramowitz and Stegun, Table 9.12, and the limits kei(0) = -pi/4, kei'(0) = 0; values
// on both sides of the change from the series to the asymptotic expansion.
TEST(KelvinFunctions, KeiMatchesItsTable) {
  struct Case {
    double x, kei;
  };
  for (const Case c : {Case{0.0, -kPi / 4.0}, Case{1.0, -0.4949946365}, Case{2.0, -0.2024000678},
                       Case{5.0, 0.0111875865}, Case{10.0, -0.0003075246}}) {
    EXPECT_NEAR(kei_values(c.x).kei, c.kei, 1e-9) << "x = " << c.x;
  }
}

TEST(KelvinFunctions, DerivativeIsTheSlopeOfKeiOnBothSidesOfTheSeriesLimit) {
  for (const double x : {0.05, 0.7, 3.0, 7.99, 8.01, 12.0, 19.0}) {
    const double h = 1e-5;
    const double slope = (kei_values(x + h).kei - kei_values(x - h).kei) / (2.0 * h);
    EXPECT_NEAR(kei_values(x).derivative, slope, 1e-8) << "x = " << x;
  }
  // The two evaluations meet at the limit (the asymptotic expansion is at its least
  // accurate there).
  const KeiValues below = kei_values(std::nextafter(kKelvinSeriesLimit, 0.0));
  const KeiValues above = kei_values(std::nextafter(kKelvinSeriesLimit, 100.0));
  EXPECT_NEAR(below.kei, above.kei, 1e-10);
  EXPECT_NEAR(below.derivative, above.derivative, 1e-10);
}

// Under the centre of a circle of radius a every ray ends at a, so the moment is
// closed: M = (1 + nu) P kei'(a / l) / (2 pi a / l) in each direction; for a small
// circle it tends to Westergaard's P (1 + nu) / (4 pi) (ln(l / a) + 0.6159).
TEST(InteriorStress, MomentUnderTheCentreOfACircleIsTheClosedForm) {
  const double load = 40000.0, l = 40.0;
  for (const double a : {2.0, 8.0, 20.0}) {
    const PlateMoments m = print_moments(circular_print(a, 0.0, 0.0), load, 0.0, 0.0, l, kNu);
    const double closed = (1.0 + kNu) * load * kei_values(a / l).derivative / (2.0 * kPi * a / l);
    EXPECT_NEAR(m.uu, closed, 1e-9 * closed) << "a = " << a;
    EXPECT_NEAR(m.vv, closed, 1e-9 * closed) << "a = " << a;
    EXPECT_NEAR(m.uv, 0.0, 1e-9 * closed);
  }
  const double a = 2.0;
  const double westergaard = load * (1.0 + kNu) / (4.0 * kPi) * (std::log(l / a) + 0.6159);
  EXPECT_NEAR(print_moments(circular_print(a, 0.0, 0.0), load, 0.0, 0.0, l, kNu).uu, westergaard,
              0.002 * westergaard);
}

// M_r + M_t of a circular load of radius a at distance r, from the plate equation in
// Hankel transforms (lengths in l): (1 + nu) P / (pi a) * integral of
// J1(s a) J0(s r) s^2 / (1 + s^4) ds, summed by the trapezoidal rule.
double hankel_moment_sum(double load, double a, double r) {
  double sum = 0.0;
  const double step = 0.002;
  for (double s = step; s < 400.0; s += step) {
    sum += std::cyl_bessel_j(1.0, s * a) * std::cyl_bessel_j(0.0, s * r) * s * s /
           (1.0 + s * s * s * s);
  }
  return (1.0 + kNu) * load / (kPi * a) * sum * step;
}

TEST(InteriorStress, MomentBesideACircleIsThePlateSolution) {
  const double load = 40000.0, l = 30.0, a = 6.0;
  for (const double r : {0.0, 15.0, 34.0, 60.0}) {
    const PlateMoments m = print_moments(circular_print(a, r, 0.0), load, 0.0, 0.0, l, kNu);
    const double expected = hankel_moment_sum(load, a / l, r / l);
    EXPECT_NEAR(m.uu + m.vv, expected, 2e-3 * std::abs(expected) + 0.5) << "r = " << r;
  }
}

// The moments of a circle turn with the direction to it: seen along u they are the
// radial and tangential moments; seen at 30 degrees the same tensor, turned.
TEST(InteriorStress, MomentsBesideACircleTurnWithTheDirectionToIt) {
  const double load = 40000.0, l = 30.0, a = 6.0, d = 25.0;
  const PlateMoments along = print_moments(circular_print(a, d, 0.0), load, 0.0, 0.0, l, kNu);
  EXPECT_NEAR(along.uv, 0.0, 1e-9 * std::abs(along.uu));
  const double phi = kPi / 6.0, c = std::cos(phi), s = std::sin(phi);
  const PlateMoments turned =
      print_moments(circular_print(a, d * c, d * s), load, 0.0, 0.0, l, kNu);
  const double radial = along.uu, tangential = along.vv;
  EXPECT_NEAR(turned.uu, radial * c * c + tangential * s * s, 1e-7 * std::abs(radial));
  EXPECT_NEAR(turned.vv, radial * s * s + tangential * c * c, 1e-7 * std::abs(radial));
  EXPECT_NEAR(turned.uv, (radial - tangential) * s * c, 1e-7 * std::abs(radial));
}

TEST(InteriorStress, ChartPrintHasTheAreaAndProportionsOfTheInfluenceCharts) {
  const TirePrint print = chart_print(200.0, 0.0, 0.0);
  const double length = std::sqrt(200.0 / kChartPrintAreaFactor);
  EXPECT_NEAR(2.0 * print.half_length + 2.0 * print.radius, length, 1e-12);  // along travel
  EXPECT_NEAR(2.0 * print.radius, 0.6 * length, 1e-12);                      // across
  EXPECT_NEAR(print.area(), 200.0, 0.02);  // 0.5227 L^2 to four digits
}

// A dual gear: the prints add, the worst point lies under a wheel a little inward
// of its centre, and the moment is the largest over directions (the principal one).
TEST(InteriorStress, LargestMomentOfADualGearIsInwardOfTheWheelCentre) {
  InteriorGear gear;
  gear.wheel_load = 40000.0;
  gear.prints = {chart_print(200.0, 0.0, -17.0), chart_print(200.0, 0.0, 17.0)};
  const double l = 31.0;
  const InteriorStress worst = largest_interior_moment(gear, l, kNu);
  PlateMoments at_centre;
  for (const TirePrint& p : gear.prints) {
    const PlateMoments m = print_moments(p, gear.wheel_load, 0.0, 17.0, l, kNu);
    at_centre.uu += m.uu;
    at_centre.vv += m.vv;
    at_centre.uv += m.uv;
  }
  EXPECT_GT(worst.moment, at_centre.principal());
  EXPECT_LT(worst.moment, 1.02 * at_centre.principal());
  EXPECT_GT(std::abs(worst.v), 12.0);
  EXPECT_LT(std::abs(worst.v), 17.0);
  EXPECT_NEAR(worst.u, 0.0, 0.1);
  const PlateMoments one = print_moments(gear.prints[1], gear.wheel_load, 0.0, 17.0, l, kNu);
  EXPECT_GT(at_centre.principal(), one.principal());  // the other wheel adds to it
}

}  // namespace
}  // namespace pave::catalogue
