// Slab thickness by fixed-point iteration of the edge-stress equation.
#include "rigidpave/core/slab_thickness.hpp"

#include <cmath>

namespace pave::rigid {

namespace {

// Solves for a thickness that stands on both sides of the edge-stress equation: the thickness sets
// the radius, the radius sets the stress polynomial, and its square root is the next thickness.
// The coverage factor is applied once, after the loop, so it does not affect closure.
constexpr int kMaxIterations = 30;
constexpr float kClosure = 0.001f;  // in

}  // namespace

float radius_of_relative_stiffness(float thickness, float stiffness_factor) {
  float x = thickness * thickness * thickness * stiffness_factor;
  // The floor keeps the root above 0: 0.001 gives about 0.18, which the iteration then raises to
  // 1.
  if (x <= 0.0f) x = 0.001f;
  return float(std::pow(double(x), 0.25));
}

float coverage_factor(float coverages) {
  // The slopes meet at 5000 coverages, where the log term is 0, so the factor does not jump. For
  // example, 50000 coverages give 1.156 and 500 give 0.929.
  float a = coverages > 5000.0f ? 0.15603f : 0.07058f;
  return 1.0f + a * (float(std::log10(double(coverages))) - 3.69897f);
}

SlabIteration iterate_slab_thickness(float coverages, float strength, const SlabLoading& loading,
                                     float load) {
  SlabIteration result;
  // Returning here keeps the division by the allowable stress and the logarithm of the coverages
  // defined; closed stays true.
  if (strength <= 0.0f || coverages <= 0.0f) {
    result.thickness = 0.0f;
    return result;
  }
  // Allowable edge stress: design factor 1.3, edge-stress factor 0.75.
  float allowable = strength / (0.75f * 1.3f);
  // q gathers everything that does not change with h. A strength of 700 psi gives an allowable
  // stress of about 718 psi.
  float q = load * loading.main_gear_load_fraction / (loading.gear_divisor * allowable);
  float h = 10.0f;
  int n = 0;
  for (;;) {
    ++n;
    // The count is raised before this test, so 30 thicknesses are computed and the 31st pass only
    // gives up; the last h is still used.
    if (n > kMaxIterations) {
      result.closed = false;
      break;
    }
    float radius = radius_of_relative_stiffness(h, loading.stiffness_factor);
    if (radius < 1.0f) radius = 1.0f;
    float log_radius = float(std::log(double(radius)));
    float y = q * (loading.a + loading.b * log_radius + loading.c * (log_radius * log_radius));
    // Keeps the square root real; the next h is then about 0.03 in.
    if (y < 0.0f) y = 0.001f;
    float h_new = float(std::sqrt(double(y)));
    float change = std::fabs(h_new - h);
    h = h_new;
    if (change < kClosure) break;
  }
  result.last_iterate = h;
  result.thickness = h * coverage_factor(coverages);
  return result;
}

SlabLoading slab_loading(const AircraftType& aircraft, GearOrientation orientation,
                         float stiffness_factor) {
  // The catalogue's coefficient sets: [1] the gear parallel to the joint, [2] angled.
  const std::size_t set = orientation == GearOrientation::angled ? 2 : 1;
  SlabLoading loading;
  loading.main_gear_load_fraction = aircraft.main_gear_load_fraction;
  loading.gear_divisor = aircraft.gear_divisor;
  loading.a = aircraft.stress_coef_a[set];
  loading.b = aircraft.stress_coef_b[set];
  loading.c = aircraft.stress_coef_c[set];
  loading.stiffness_factor = stiffness_factor;
  return loading;
}

SlabIteration slab_thickness_routine(const AircraftType& aircraft, GearOrientation orientation,
                                     float stiffness_factor, float coverages, float strength,
                                     float load) {
  return iterate_slab_thickness(coverages, strength,
                                slab_loading(aircraft, orientation, stiffness_factor), load);
}

float stiffness_factor(float elastic_modulus, float poissons_ratio, float k_top_of_base) {
  // With E = 4000000, mu = 0.15 and k = 200 the divisor is 0.9775 x 200 x 12 = 2346, giving about
  // 1705 in.
  return elastic_modulus / ((1.0f - poissons_ratio * poissons_ratio) * k_top_of_base * 12.0f);
}

}  // namespace pave::rigid
