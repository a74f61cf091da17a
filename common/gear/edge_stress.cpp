#include "common/gear/edge_stress.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace pave::catalogue {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// Period of the trapezoidal rule in the edge direction, in radii of relative
// stiffness: the edge moment of a wheel has decayed below 1e-9 of its peak at half
// this distance, so the periodic images the rule implies do not matter.
constexpr double kPeriod = 40.0;
// The transform of a wheel at depth y into the slab decays as exp(-alpha y); the
// integration stops where that factor is exp(-kDecayLimit).
constexpr double kDecayLimit = 36.0;

// Transform of a circular print of radius c (unit load) against the decaying plate
// modes: (1 / (pi c^2)) 2 pi c J1(c kappa) / kappa with kappa^2 = -i, as its series.
Complex print_transform(double c) {
  const Complex t(0.0, c * c / 4.0);  // -(c kappa)^2 / 4 = i c^2 / 4
  Complex sum = 0.0;
  Complex term = 1.0;
  for (int k = 0; k < 40; ++k) {
    if (k > 0) term *= t / (double(k) * double(k + 1));
    sum += term;
    if (std::abs(term) < 1e-18 * std::abs(sum)) break;
  }
  return sum;
}

// Coefficient C(alpha) of the edge deflection: the transform of the edge deflection
// under a unit line load at depth eta into the slab is Im(C exp(-mu eta)), where
// mu = sqrt(alpha^2 + i). It holds the infinite-plate term and the two free-edge
// modes that cancel the edge moment M_y and the Kirchhoff shear V_y.
Complex edge_coefficient(double alpha, double poisson, Complex& mu_out) {
  const double a2 = alpha * alpha;
  const Complex mu = std::sqrt(Complex(a2, 1.0));
  const Complex p1 = mu * mu - poisson * a2;                     // moment mode
  const Complex q1 = -mu * mu * mu + (2.0 - poisson) * a2 * mu;  // shear mode
  const double det = std::imag(p1 * std::conj(q1));
  const double r_m = std::imag(q1) / det;
  const double r_v = -std::imag(p1) / det;
  mu_out = mu;
  return -0.5 *
         (1.0 / mu + r_m * (mu - poisson * a2 / mu) + r_v * (mu * mu - (2.0 - poisson) * a2));
}

}  // namespace

EdgeStressResult edge_stress_factor(const std::vector<PlateWheel>& wheels, double contact_radius,
                                    double l, double poisson) {
  if (wheels.empty() || contact_radius <= 0.0 || l <= 0.0) {
    throw std::invalid_argument("edge stress needs wheels, a contact radius and l > 0");
  }
  const double c = contact_radius / l;
  double y_min = std::numeric_limits<double>::max();
  double x_min = y_min;
  double x_max = -y_min;
  for (const PlateWheel& w : wheels) {
    if (w.y < contact_radius * (1.0 - 1e-9)) {
      throw std::invalid_argument("a wheel print lies beyond the slab edge");
    }
    y_min = std::min(y_min, w.y / l);
    x_min = std::min(x_min, w.x / l);
    x_max = std::max(x_max, w.x / l);
  }

  // Integrand samples alpha_k^2 s_j(alpha_k) for every wheel j on the grid
  // alpha_k = k d_alpha (the term k = 0 vanishes).
  const double d_alpha = 2.0 * kPi / kPeriod;
  const int n_alpha = int(std::ceil(kDecayLimit / y_min / d_alpha)) + 1;
  const Complex print = print_transform(c);
  const std::size_t n_wheels = wheels.size();
  std::vector<double> samples(std::size_t(n_alpha) * n_wheels);
  for (int k = 1; k <= n_alpha; ++k) {
    const double alpha = k * d_alpha;
    Complex mu;
    const Complex coef = edge_coefficient(alpha, poisson, mu) * print;
    for (std::size_t j = 0; j < n_wheels; ++j) {
      const double s = std::imag(coef * std::exp(-mu * (wheels[j].y / l)));
      samples[std::size_t(k - 1) * n_wheels + j] = alpha * alpha * s * wheels[j].share;
    }
  }

  // Edge moment at x (in l): (1 - mu^2) / pi * sum_k d_alpha sum_j samples cos(alpha_k (x - x_j)),
  // the cosines by rotation of a unit complex number.
  auto moment = [&](double x) {
    double total = 0.0;
    for (std::size_t j = 0; j < n_wheels; ++j) {
      const double u = x - wheels[j].x / l;
      const Complex step = std::polar(1.0, d_alpha * u);
      Complex rot = step;
      double sum = 0.0;
      for (int k = 1; k <= n_alpha; ++k) {
        sum += samples[std::size_t(k - 1) * n_wheels + j] * rot.real();
        rot *= step;
      }
      total += sum;
    }
    return (1.0 - poisson * poisson) / kPi * d_alpha * total;
  };

  // Grid search along the edge, then golden-section refinement of the best bracket.
  const double lo = x_min - 1.0;
  const double hi = x_max + 1.0;
  const double spacing = std::min(0.1, c / 2.0);
  const int n_grid = int(std::ceil((hi - lo) / spacing));
  int best = 0;
  double best_value = -std::numeric_limits<double>::max();
  for (int i = 0; i <= n_grid; ++i) {
    const double value = moment(lo + i * spacing);
    if (value > best_value) {
      best_value = value;
      best = i;
    }
  }
  double a = lo + (best - 1) * spacing;
  double b = lo + (best + 1) * spacing;
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double x1 = b - g * (b - a);
  double x2 = a + g * (b - a);
  double f1 = moment(x1);
  double f2 = moment(x2);
  for (int it = 0; it < 40 && b - a > 1e-7; ++it) {
    if (f1 > f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = moment(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = moment(x2);
    }
  }
  double x_best = f1 > f2 ? x1 : x2;
  double m_best = std::max(f1, f2);
  if (best_value > m_best) {
    m_best = best_value;
    x_best = lo + best * spacing;
  }
  return EdgeStressResult{6.0 * m_best, x_best * l};
}

double westergaard_edge_factor(double contact_radius, double l, double poisson) {
  const double mu = poisson;
  const double a = contact_radius;
  const double l4 = l * l * l * l;
  const double stiffness_log = std::log(12.0 * (1.0 - mu * mu) * l4 / (100.0 * a * a * a * a));
  return 3.0 * (1.0 + mu) / (kPi * (3.0 + mu)) *
         (stiffness_log + 1.84 - 4.0 * mu / 3.0 + (1.0 - mu) / 2.0 +
          1.18 * (1.0 + 2.0 * mu) * a / l);
}

}  // namespace pave::catalogue
