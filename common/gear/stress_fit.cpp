/*
 * Turns an aircraft gear into the quadratic in ln l that stands in for the plate solution at a
 * slab edge. For each radius from fit_radii, fit_rigid_coefficients solves the gear parallel to
 * the edge and, for layouts with two or three axles of two wheels, also searches for its worst
 * turn. Each resulting series of stresses then goes through fit_stress_curve. The parallel stress
 * is computed first because the search reuses it as its 0 degree value.
 */
#include "common/gear/stress_fit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/gear/edge_stress.hpp"

namespace pave::catalogue {
namespace {

double round6(double x) {
  return std::round(x * 1e6) / 1e6;
}

}  // namespace

double StressCoefficients::at(double l) const {
  const double L = std::log(l);
  return a + b * L + c * L * L;
}

std::vector<double> fit_radii() {
  std::vector<double> l;
  constexpr int kPoints = 13;
  for (int i = 0; i < kPoints; ++i) {
    // Both ends are included: i = 0 gives 20, i = 6 gives 40 and i = 12 gives 80, each value about
    // 1.12 times the one before.
    l.push_back(std::exp(std::log(20.0) + (std::log(80.0) - std::log(20.0)) * i / (kPoints - 1)));
  }
  return l;
}

// Needs a nonzero stress for every l and at least three distinct l; otherwise the weights or the
// pivots break down.
StressFit fit_stress_curve(const std::vector<double>& l, const std::vector<double>& stress) {
  // Normal equations of min sum ((a + b L + c L^2 - s) / s)^2, solved by Gaussian
  // elimination with partial pivoting.
  double m[3][4] = {};
  for (std::size_t i = 0; i < l.size(); ++i) {
    const double L = std::log(l[i]);
    // Dividing by the squared stress makes a 1 % miss count the same at a low stress as at a high
    // one.
    const double w = 1.0 / (stress[i] * stress[i]);
    const double basis[3] = {1.0, L, L * L};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) m[r][c] += w * basis[r] * basis[c];
      m[r][3] += w * basis[r] * stress[i];
    }
  }
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 3; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    }
    std::swap(m[col], m[pivot]);
    for (int r = col + 1; r < 3; ++r) {
      const double f = m[r][col] / m[col][col];
      for (int c = col; c < 4; ++c) m[r][c] -= f * m[col][c];
    }
  }
  double x[3];
  for (int r = 2; r >= 0; --r) {
    double s = m[r][3];
    for (int c = r + 1; c < 3; ++c) s -= m[r][c] * x[c];
    x[r] = s / m[r][r];
  }
  StressFit fit;
  fit.coefficients = {round6(x[0]), round6(x[1]), round6(x[2])};
  // Rounding can give -0.000000; keep the printed sign tidy.
  for (double* v : {&fit.coefficients.a, &fit.coefficients.b, &fit.coefficients.c}) {
    if (*v == 0.0) *v = 0.0;
  }
  fit.l = l;
  fit.stress = stress;
  double sum2 = 0.0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const double rel = fit.coefficients.at(l[i]) / stress[i] - 1.0;
    fit.max_relative_residual = std::max(fit.max_relative_residual, std::abs(rel));
    sum2 += rel * rel;
  }
  fit.rms_relative_residual = std::sqrt(sum2 / double(l.size()));
  return fit;
}

// Each wheel takes an equal share and the shares sum to 1, so the factor refers to the load of the
// whole gear.
double gear_edge_stress(const AircraftModel& model, double l, double degrees) {
  const double t = degrees * std::numbers::pi / 180.0;
  const double radius = model.contact_radius();
  const std::vector<GearWheel> gear = model.wheels();
  std::vector<PlateWheel> wheels;
  double y_min = 0.0;
  for (const GearWheel& w : gear) {
    PlateWheel p;
    p.x = w.u * std::cos(t) - w.v * std::sin(t);
    p.y = w.u * std::sin(t) + w.v * std::cos(t);
    p.share = 1.0 / double(gear.size());
    y_min = wheels.empty() ? p.y : std::min(y_min, p.y);
    wheels.push_back(p);
  }
  // Puts the lowest wheel centre one radius from the edge at y = 0: centres at y = -15 and 15 with
  // radius 6 move to 6 and 36.
  for (PlateWheel& p : wheels) p.y += radius - y_min;
  return edge_stress_factor(wheels, radius, l, kConcretePoisson).stress_factor;
}

namespace {

// rotated_gear_edge_stress given the stress of the gear parallel to the edge
// (`parallel` = gear_edge_stress(model, l, 0)), which the search starts from.
double rotated_edge_stress_from(const AircraftModel& model, double l, double parallel,
                                double* best_degrees) {
  double best = -1.0;
  double best_t = 0.0;
  for (int deg = 0; deg <= 90; deg += kRotationStepDegrees) {
    const double s = deg == 0 ? parallel : gear_edge_stress(model, l, deg);
    if (s > best) {
      best = s;
      best_t = deg;
    }
  }
  // The bracket spans one step either side of the best turn, cut at the ends: 40 gives 30 to 50, 0
  // gives 0 to 10.
  double a = std::max(0.0, best_t - kRotationStepDegrees);
  double b = std::min(90.0, best_t + kRotationStepDegrees);
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double x1 = b - g * (b - a);
  double x2 = a + g * (b - a);
  double f1 = gear_edge_stress(model, l, x1);
  double f2 = gear_edge_stress(model, l, x2);
  // Each pass keeps one inner point and its stress, so it costs one new plate solution; ten passes
  // shrink a 20 degree bracket to about 0.16.
  for (int it = 0; it < 10; ++it) {
    if (f1 > f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = gear_edge_stress(model, l, x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = gear_edge_stress(model, l, x2);
    }
  }
  // The coarse best stands unless a refined point beats it, so the result is never below the
  // parallel stress.
  if (f1 > best) {
    best = f1;
    best_t = x1;
  }
  if (f2 > best) {
    best = f2;
    best_t = x2;
  }
  if (best_degrees) *best_degrees = best_t;
  return best;
}

}  // namespace

double rotated_gear_edge_stress(const AircraftModel& model, double l, double* best_degrees) {
  return rotated_edge_stress_from(model, l, gear_edge_stress(model, l, 0.0), best_degrees);
}

bool has_rotated_orientation(const AircraftModel& model) {
  return model.layout == GearLayout::dual_tandem || model.layout == GearLayout::dual_tridem;
}

RigidFits fit_rigid_coefficients(const AircraftModel& model) {
  const std::vector<double> l = fit_radii();
  std::vector<double> parallel;
  std::vector<double> rotated;
  RigidFits fits;
  for (double li : l) {
    parallel.push_back(gear_edge_stress(model, li, 0.0));
    if (has_rotated_orientation(model)) {
      double deg = 0.0;
      rotated.push_back(rotated_edge_stress_from(model, li, parallel.back(), &deg));
      fits.rotation_degrees.push_back(deg);
    }
  }
  fits.parallel = fit_stress_curve(l, parallel);
  // Other layouts repeat the parallel fit here and leave rotation_degrees empty.
  fits.rotated = has_rotated_orientation(model) ? fit_stress_curve(l, rotated) : fits.parallel;
  return fits;
}

}  // namespace pave::catalogue
