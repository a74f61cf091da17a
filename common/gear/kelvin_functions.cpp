#include "common/gear/kelvin_functions.hpp"

#include <cmath>
#include <complex>
#include <numbers>

namespace pave::catalogue {

namespace {

constexpr double kQuarterPi = std::numbers::pi / 4.0;

// The ascending series, with y = x^2 / 4 and term(n) = y^n / (n!)^2: ber and bei take
// the even and the odd orders, signed + for n mod 4 in {0, 1}; the sum of kei takes
// the odd orders times psi(n + 1) = -gamma + 1 + 1/2 + ... + 1/n; and
// d/dx y^n = (2 n / x) y^n.
KeiValues ascending_series(double x) {
  const double y = x * x / 4.0;
  double ber = 0.0, bei = 0.0, ber_d = 0.0, bei_d = 0.0, psi_sum = 0.0, psi_sum_d = 0.0;
  double term = 1.0;
  double harmonic = 0.0;
  for (int n = 0; n < 100; ++n) {
    if (n > 0) {
      term *= y / (static_cast<double>(n) * n);
      harmonic += 1.0 / n;
    }
    const double signed_term = (n % 4 == 0 || n % 4 == 1) ? term : -term;
    const double derivative = 2.0 * n / x * signed_term;
    if (n % 2 == 0) {
      ber += signed_term;
      ber_d += derivative;
    } else {
      const double psi = harmonic - std::numbers::egamma;
      bei += signed_term;
      bei_d += derivative;
      psi_sum += psi * signed_term;
      psi_sum_d += psi * derivative;
    }
    if (n > y && term < 1e-18) break;
  }
  const double log_half = std::log(x / 2.0);
  return {-log_half * bei - kQuarterPi * ber + psi_sum,
          -bei / x - log_half * bei_d - kQuarterPi * ber_d + psi_sum_d};
}

// K0(z) ~ sqrt(pi / 2z) e^-z sum_k (-1)^k prod_{j<=k} (2j - 1)^2 / (k! (8z)^k) and
// K1(z) ~ sqrt(pi / 2z) e^-z sum_k prod_{j<=k} (4 - (2j - 1)^2) / (k! (8z)^k), summed
// until the terms stop falling.
KeiValues asymptotic_expansion(double x) {
  const std::complex<double> rotation = std::polar(1.0, kQuarterPi);
  const std::complex<double> z = x * rotation;
  const std::complex<double> front = std::sqrt(std::numbers::pi / (2.0 * z)) * std::exp(-z);
  std::complex<double> k0 = 1.0, k1 = 1.0, t0 = 1.0, t1 = 1.0;
  double last = 1.0;
  for (int k = 1; k < 60; ++k) {
    const double odd = 2.0 * k - 1.0;
    t0 *= -(odd * odd) / (k * 8.0 * z);
    t1 *= (4.0 - odd * odd) / (k * 8.0 * z);
    const double size = std::abs(t0) + std::abs(t1);
    if (size > last) break;
    k0 += t0;
    k1 += t1;
    last = size;
    if (size < 1e-17) break;
  }
  k0 *= front;
  k1 *= front;
  // d/dx K0(x e^(i pi/4)) = -K1(z) e^(i pi/4).
  return {k0.imag(), (-k1 * rotation).imag()};
}

}  // namespace

KeiValues kei_values(double x) {
  if (x <= 0.0) return {-kQuarterPi, 0.0};
  return x <= kKelvinSeriesLimit ? ascending_series(x) : asymptotic_expansion(x);
}

}  // namespace pave::catalogue
