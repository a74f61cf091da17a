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

// Terms of a cosine sum added between two checks whether the sum is complete.
constexpr int kBlock = 64;
// Cosine sums evaluated side by side: independent rotations keep the floating-point
// units busy, where a single rotation waits on its own products at every term.
constexpr int kLanes = 4;

// The samples of one wheel on the grid alpha_k = k d_alpha, k = 1..n, stored from
// index 0: samples[k - 1] = alpha_k^2 s_j(alpha_k) times the wheel's load share;
// tail[i] = the largest |samples[i']| over i' >= i.
struct WheelSamples {
  std::vector<double> samples;
  std::vector<double> tail;
};

// One cosine sum  sum_{k=1..n} samples[k - 1] Re(step^k),  the contribution of one
// wheel to the edge moment at one edge point; the powers of the unit complex number
// `step` are formed by repeated multiplication.
struct CosineSum {
  const WheelSamples* wheel;
  double step_re;
  double step_im;
};

// True when no remaining term of a cosine sum can change its partial sum `sum` (the
// next term being number `next`, from 0): every remaining term is below twice the
// largest remaining sample (the rotated number stays within rounding of unit
// length), and twice that is below |sum| 2^-55, less than half the spacing of the
// doubles next to `sum`, so each addition rounds back to `sum`. The bound on |sum|
// keeps |sum| 2^-55 a normal number.
bool sum_is_complete(double sum, const WheelSamples& wheel, int next) {
  const double size = std::abs(sum);
  return size >= 0x1p-900 && 2.0 * wheel.tail[std::size_t(next)] <= size * 0x1p-55;
}

// The cosine sums, each accumulated term by term in the order of k (a sum stops
// early once the remaining terms cannot change it). The sums run kLanes at a time;
// a lane that finishes takes the next sum, and an idle lane adds zeros.
std::vector<double> evaluate_cosine_sums(const std::vector<CosineSum>& sums) {
  static const double kIdleSamples[kBlock] = {};
  std::vector<double> result(sums.size(), 0.0);
  double re[kLanes];
  double im[kLanes];
  double step_re[kLanes];
  double step_im[kLanes];
  double sum[kLanes];
  int next[kLanes];
  std::size_t which[kLanes];
  bool busy[kLanes];
  std::size_t queued = 0;
  auto start = [&](int b) {
    busy[b] = queued < sums.size();
    which[b] = queued;
    next[b] = 0;
    sum[b] = 0.0;
    if (busy[b]) {
      re[b] = step_re[b] = sums[queued].step_re;
      im[b] = step_im[b] = sums[queued].step_im;
      ++queued;
    } else {
      re[b] = step_re[b] = 1.0;
      im[b] = step_im[b] = 0.0;
    }
  };
  for (int b = 0; b < kLanes; ++b) start(b);
  for (;;) {
    int steps = kBlock;
    bool any = false;
    const double* samples[kLanes];
    for (int b = 0; b < kLanes; ++b) {
      if (busy[b]) {
        const std::vector<double>& s = sums[which[b]].wheel->samples;
        steps = std::min(steps, int(s.size()) - next[b]);
        samples[b] = s.data() + next[b];
        any = true;
      } else {
        samples[b] = kIdleSamples;
      }
    }
    if (!any) break;
    // The complex product re + i im times the step, written out in real operations
    // (no infinity or NaN can occur on the unit circle).
    for (int k = 0; k < steps; ++k) {
      for (int b = 0; b < kLanes; ++b) {
        sum[b] += samples[b][k] * re[b];
        const double r = re[b] * step_re[b] - im[b] * step_im[b];
        im[b] = re[b] * step_im[b] + im[b] * step_re[b];
        re[b] = r;
      }
    }
    for (int b = 0; b < kLanes; ++b) {
      if (!busy[b]) continue;
      next[b] += steps;
      const WheelSamples& wheel = *sums[which[b]].wheel;
      if (next[b] == int(wheel.samples.size()) || sum_is_complete(sum[b], wheel, next[b])) {
        result[which[b]] = sum[b];
        start(b);
      }
    }
  }
  return result;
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
  std::vector<WheelSamples> spectra(n_wheels);
  for (WheelSamples& w : spectra) {
    w.samples.resize(std::size_t(n_alpha));
    w.tail.resize(std::size_t(n_alpha));
  }
  for (int k = 1; k <= n_alpha; ++k) {
    const double alpha = k * d_alpha;
    Complex mu;
    const Complex coef = edge_coefficient(alpha, poisson, mu) * print;
    for (std::size_t j = 0; j < n_wheels; ++j) {
      const double s = std::imag(coef * std::exp(-mu * (wheels[j].y / l)));
      spectra[j].samples[std::size_t(k - 1)] = alpha * alpha * s * wheels[j].share;
    }
  }
  for (WheelSamples& w : spectra) {
    double largest = 0.0;
    for (std::size_t i = w.samples.size(); i-- > 0;) {
      largest = std::max(largest, std::abs(w.samples[i]));
      w.tail[i] = largest;
    }
  }

  // Edge moment at x (in l): (1 - mu^2) / pi * sum_k d_alpha sum_j samples cos(alpha_k (x - x_j)),
  // the cosines by rotation of a unit complex number; at several edge points at once.
  auto moments = [&](const std::vector<double>& points) {
    std::vector<CosineSum> sums;
    sums.reserve(points.size() * n_wheels);
    for (double x : points) {
      for (std::size_t j = 0; j < n_wheels; ++j) {
        const double u = x - wheels[j].x / l;
        const Complex step = std::polar(1.0, d_alpha * u);
        sums.push_back({&spectra[j], step.real(), step.imag()});
      }
    }
    const std::vector<double> wheel_sums = evaluate_cosine_sums(sums);
    std::vector<double> values(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      double total = 0.0;
      for (std::size_t j = 0; j < n_wheels; ++j) total += wheel_sums[i * n_wheels + j];
      values[i] = (1.0 - poisson * poisson) / kPi * d_alpha * total;
    }
    return values;
  };
  auto moment = [&](double x) { return moments({x}).front(); };

  // Grid search along the edge, then golden-section refinement of the best bracket.
  const double lo = x_min - 1.0;
  const double hi = x_max + 1.0;
  const double spacing = std::min(0.1, c / 2.0);
  const int n_grid = int(std::ceil((hi - lo) / spacing));
  std::vector<double> grid(std::size_t(n_grid) + 1);
  for (int i = 0; i <= n_grid; ++i) grid[std::size_t(i)] = lo + i * spacing;
  const std::vector<double> grid_values = moments(grid);
  int best = 0;
  double best_value = -std::numeric_limits<double>::max();
  for (int i = 0; i <= n_grid; ++i) {
    const double value = grid_values[std::size_t(i)];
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
