#include "common/gear/eswl.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pave::catalogue {
namespace {

constexpr double kPi = std::numbers::pi;

// Gauss-Legendre nodes and weights on [0, 1].
struct Quadrature {
  std::vector<double> x;
  std::vector<double> w;
};

Quadrature gauss_legendre(int n) {
  Quadrature q;
  q.x.resize(n);
  q.w.resize(n);
  for (int i = 0; i < n; ++i) {
    double t = std::cos(kPi * (i + 0.75) / (n + 0.5));
    double dp = 0.0;
    for (int it = 0; it < 100; ++it) {
      double p0 = 1.0;
      double p1 = t;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      dp = n * (t * p1 - p0) / (t * t - 1.0);
      const double step = p1 / dp;
      t -= step;
      if (std::abs(step) < 1e-15) break;
    }
    q.x[i] = (1.0 - t) / 2.0;
    q.w[i] = 1.0 / ((1.0 - t * t) * dp * dp);  // 2 / ((1 - t^2) P'^2), halved for [0, 1]
  }
  return q;
}

const Quadrature& rule() {
  static const Quadrature q = gauss_legendre(64);
  return q;
}

// Radial integral of s (1 / R + z^2 / R^3) from 0 to S, R = sqrt(s^2 + z^2).
double radial(double s, double z) {
  if (s <= 0.0) return 0.0;
  return s * s / std::sqrt(s * s + z * z);
}

}  // namespace

double circular_area_deflection(double r, double z, double a) {
  const Quadrature& q = rule();
  double sum = 0.0;
  if (r < a) {
    // Rays from an interior point leave the circle once, at
    // S(theta) = r cos(theta) + sqrt(a^2 - r^2 sin^2(theta)); by symmetry 2 x [0, pi],
    // taken as two halves so that the quadrature sees no kink near theta = pi.
    for (int half = 0; half < 2; ++half) {
      for (std::size_t i = 0; i < q.x.size(); ++i) {
        const double theta = (half + q.x[i]) * kPi / 2.0;
        const double sn = std::sin(theta);
        const double s = r * std::cos(theta) + std::sqrt(std::max(0.0, a * a - r * r * sn * sn));
        sum += q.w[i] * (kPi / 2.0) * radial(s, z);
      }
    }
    return 2.0 * sum;
  }
  // Exterior point: rays within the tangent angle cross the circle between
  // S1,2 = r cos(theta) -/+ a cos(phi) with sin(theta) = (a / r) sin(phi).
  for (std::size_t i = 0; i < q.x.size(); ++i) {
    const double phi = q.x[i] * kPi / 2.0;
    const double sn = (a / r) * std::sin(phi);
    const double cos_theta = std::sqrt(std::max(0.0, 1.0 - sn * sn));
    const double half_chord = a * std::cos(phi);
    const double jacobian = (a / r) * std::cos(phi) / cos_theta;
    const double s1 = r * cos_theta - half_chord;
    const double s2 = r * cos_theta + half_chord;
    sum += q.w[i] * (kPi / 2.0) * (radial(s2, z) - radial(s1, z)) * jacobian;
  }
  return 2.0 * sum;
}

double eswl_factor(const std::vector<GearWheel>& wheels, double contact_radius, double depth) {
  const double a = contact_radius;
  auto deflection = [&](double u, double v) {
    double total = 0.0;
    for (const GearWheel& w : wheels) {
      total += circular_area_deflection(std::hypot(u - w.u, v - w.v), depth, a);
    }
    return total;
  };
  // The largest deflection lies within the rectangle spanned by the wheel centres (a
  // sum of deflections that fall with distance grows toward every centre). Grid search
  // over that rectangle, then a compass search from the best grid point.
  double u_lo = std::numeric_limits<double>::max();
  double u_hi = -u_lo;
  double v_lo = u_lo;
  double v_hi = -u_lo;
  for (const GearWheel& w : wheels) {
    u_lo = std::min(u_lo, w.u);
    u_hi = std::max(u_hi, w.u);
    v_lo = std::min(v_lo, w.v);
    v_hi = std::max(v_hi, w.v);
  }
  constexpr int kGrid = 16;
  const int nu = u_hi > u_lo ? kGrid : 0;
  const int nv = v_hi > v_lo ? kGrid : 0;
  double best_u = u_lo;
  double best_v = v_lo;
  double best = -1.0;
  for (int i = 0; i <= nu; ++i) {
    for (int j = 0; j <= nv; ++j) {
      const double u = nu ? u_lo + (u_hi - u_lo) * i / nu : u_lo;
      const double v = nv ? v_lo + (v_hi - v_lo) * j / nv : v_lo;
      const double d = deflection(u, v);
      if (d > best) {
        best = d;
        best_u = u;
        best_v = v;
      }
    }
  }
  double step = std::max(u_hi - u_lo, v_hi - v_lo) / kGrid;
  while (step > 1e-3) {
    bool moved = false;
    const double du[4] = {step, -step, 0.0, 0.0};
    const double dv[4] = {0.0, 0.0, step, -step};
    for (int k = 0; k < 4; ++k) {
      const double u = std::clamp(best_u + du[k], u_lo, u_hi);
      const double v = std::clamp(best_v + dv[k], v_lo, v_hi);
      const double d = deflection(u, v);
      if (d > best) {
        best = d;
        best_u = u;
        best_v = v;
        moved = true;
      }
    }
    if (!moved) step /= 2.0;
  }
  const double single = circular_area_deflection(0.0, depth, a);
  return best / (double(wheels.size()) * single);
}

std::array<double, 10> eswl_factors(const std::vector<GearWheel>& wheels, double contact_radius) {
  std::array<double, 10> f{};
  for (int k = 0; k < 10; ++k) f[k] = eswl_factor(wheels, contact_radius, 10.0 * k);
  return f;
}

}  // namespace pave::catalogue
