// Kelvin functions of order zero, kei and its derivative, for the deflection of a
// plate on a dense-liquid foundation: a point load P on an infinite plate of
// flexural rigidity D and radius of relative stiffness l deflects it by
//   w(r) = -P l^2 / (2 pi D) kei(r / l),
// so kei carries the whole interior-load solution. Up to x = 8 from their ascending
// series (Abramowitz and Stegun, Handbook of Mathematical Functions, 9.9.10-9.9.12),
// beyond from the asymptotic expansion of ker x + i kei x = K0(x e^(i pi / 4)) and of
// its derivative, -K1 (9.10.3 with 9.7.2).
#pragma once

namespace pave::catalogue {

struct KeiValues {
  double kei = 0.0;         // kei(x)
  double derivative = 0.0;  // kei'(x)
};

// kei(x) and kei'(x) for x >= 0 (kei(0) = -pi / 4, kei'(0) = 0), to about 1e-10.
KeiValues kei_values(double x);

// Where the evaluation passes from the series to the asymptotic expansion.
inline constexpr double kKelvinSeriesLimit = 8.0;

}  // namespace pave::catalogue
