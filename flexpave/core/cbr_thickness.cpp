// The CBR thickness equation, its load-repetition factors and ESWL interpolation.
#include "flexpave/core/cbr_thickness.hpp"

#include <array>
#include <cmath>

namespace pave::flex {

namespace {

// Coefficients A1..A6 of the load-repetition curves 1..8: A1..A4 a cubic in
// log10(coverages) - 1 through the factors at 10, 100, 1000 and 10000 coverages,
// A5 and A6 the slope and value of the straight continuation above 10000.
struct CurveCoefficients {
  // a6 has to equal the cubic's value at 10000 coverages, or the factor jumps there. For curve 1
  // the cubic gives 0.405 + 3 * (0.205 - 2 * 0.005) = 0.99, which is its a6.
  float a1, a2, a3, a4, a5, a6;
};

constexpr std::array<CurveCoefficients, 9> kLoadRepetitionTable = {{
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // unused
    {0.405f, 0.205f, -0.0025f, -0.0025f, 0.17f, 0.99f},
    {0.4f, 0.19f, -0.0125f, -0.000833f, 0.125f, 0.89f},
    {0.395f, 0.18f, -0.0225f, 0.0041667f, 0.0875f, 0.825f},
    {0.39f, 0.175f, -0.026f, 0.004833f, 0.08f, 0.788f},
    {0.38f, 0.175f, -0.0375f, 0.0141667f, 0.07f, 0.765f},
    {0.37f, 0.175f, -0.035f, 0.006667f, 0.05f, 0.725f},
    {0.36f, 0.175f, -0.035f, 0.005f, 0.0375f, 0.705f},
    {0.359f, 0.171f, -0.0355f, 0.0035f, 0.02f, 0.68f},
}};

// Bounds the iteration in cbr_thickness, which might otherwise go on without end when successive
// depths do not settle.
constexpr int kMaxTrials = 30;

float log10_of(float x) {
  return float(std::log10(double(x)));
}

float sqrt_of(float x) {
  return float(std::sqrt(double(x)));
}

}  // namespace

// The curve number is used as an index unchecked, so callers must pass 1 to 8, and coverages above
// 0 for the logarithm. cbr_thickness tests both first.
float load_repetition_factor(int32_t alpha_curve, float coverages) {
  const CurveCoefficients& c = kLoadRepetitionTable[alpha_curve];
  const float l = log10_of(coverages);
  if (l > 4.0f) return c.a5 * (l - 4.0f) + c.a6;
  // Below 10 coverages a straight line with slope 0.2 leaves the cubic's first point: curve 1 at 1
  // coverage gives 0.405 - 0.2 = 0.205.
  if (l < 1.0f) return c.a1 + 0.2f * (l - 1.0f);
  const float l1 = l - 1.0f;
  // Each bracket vanishes at one tabled point. Curve 1 at 1000 coverages has l1 = 2, giving 0.405
  // + 2 * (0.205 - 0.0025) = 0.81.
  return c.a1 + l1 * (c.a2 + (l1 - 1.0f) * (c.a3 + (l1 - 2.0f) * c.a4));
}

float eswl_factor_at_depth(const AircraftType& type, float depth) {
  const auto& m = type.eswl_factor;
  if (depth > 90.0f) return m[10] + (depth - 90.0f) * (1.0f - m[10]) / 100.0f;
  float x = 0.0f;
  int first = 1;  // M(first) .. M(first + 3) are the four points
  // Neighbouring segments share their end point, M(4) at 30 in and M(7) at 60 in, so the factor
  // stays continuous there.
  if (depth <= 30.0f) {
    x = depth / 10.0f;
    first = 1;
  } else if (depth <= 60.0f) {
    x = (depth - 30.0f) / 10.0f;
    first = 4;
  } else {
    x = (depth - 60.0f) / 10.0f;
    first = 7;
  }
  const float p1 = m[first];
  const float p2 = m[first + 1];
  const float p3 = m[first + 2];
  const float p4 = m[first + 3];
  // Newton forward differences.
  const float d1 = p2 - p1;
  const float d2 = (p3 - 2.0f * p2 + p1) / 2.0f;
  const float d3 = (p4 - 3.0f * p3 + 3.0f * p2 - p1) / 6.0f;
  return p1 + d1 * x + d2 * x * (x - 1.0f) + d3 * x * (x - 1.0f) * (x - 2.0f);
}

float equivalent_pressure(const AircraftType& type, float load, float depth) {
  const float f = eswl_factor_at_depth(type, depth);
  // The leading product is already a float, so the wheel counts never divide as integers. For 2 of
  // 4 wheels, 100000 lb, fraction 0.95, factor 0.6 and 200 sq in the result is 142.5 psi.
  return type.wheels_per_gear * load * type.main_gear_load_fraction * f / type.main_gear_wheels /
         type.tire_contact_area;
}

float cbr_thickness_equation(float alpha, float area, float pressure, float strength) {
  const float ratio = strength / pressure;
  // Under this bound pressure / strength exceeds 4.5, which keeps the value under the root
  // positive.
  if (ratio < 0.22f) {
    return alpha * sqrt_of(area * (pressure / strength / 8.1f - 0.31830984f));
  }
  const float g = log10_of(ratio);
  if (g < 0.0f) return alpha * sqrt_of(area) * (0.05f - 0.35187f * g + 0.51492f * (g * g));
  return alpha * sqrt_of(area) * (0.05f - 0.005f * g);
}

CbrThickness cbr_thickness(const AircraftType& type, float coverages, float strength, float load) {
  // The negated comparisons also turn away NaN. The default result returned has closed set to
  // true.
  if (!(strength > 0.0f) || !(coverages > 0.0f) || type.alpha_curve < 1 || type.alpha_curve > 8) {
    return {};
  }
  const float alpha = load_repetition_factor(type.alpha_curve, coverages);
  const float area = type.tire_contact_area;
  float trial = 15.0f;
  float pressure = 0.0f;
  for (int n = 1; n <= kMaxTrials; ++n) {
    // The pressure belongs to the trial depth, not to the thickness computed from it; at closure
    // the two depths differ by at most 0.125 in.
    pressure = equivalent_pressure(type, load, trial);
    const float computed = cbr_thickness_equation(alpha, area, pressure, strength);
    if (std::fabs(trial - computed) <= 0.125f) {
      return {round_to_half_inch(computed), pressure, true};
    }
    trial = computed;
  }
  return {trial, pressure, false};
}

}  // namespace pave::flex
