// Slab thickness by fixed-point iteration of the edge-stress equation.
#include "rigidpave/slab_thickness.hpp"

#include <cmath>

#include "common/record.hpp"

namespace pave::rigid {

namespace {

constexpr int kMaxIterations = 30;
constexpr float kClosure = 0.001f;  // in

}  // namespace

float coverage_factor(float coverages) {
  // Both slopes meet at 5000 coverages, where log10 is 3.69897 and the factor is 1. At 50000 it is
  // about 1.156, at 500 about 0.929.
  float a = coverages > 5000.0f ? 0.15603f : 0.07058f;
  return 1.0f + a * (float(std::log10(double(coverages))) - 3.69897f);
}

SlabIteration iterate_slab_thickness(float coverages, float strength, const SlabLoading& loading,
                                     float load) {
  SlabIteration result;
  // Guards the division by the allowable stress and the logarithm in coverage_factor.
  if (strength <= 0.0f || coverages <= 0.0f) {
    result.thickness = 0.0f;
    return result;
  }
  // Allowable edge stress: design factor 1.3, edge-stress factor 0.75.
  float allowable = strength / (0.75f * 1.3f);
  float q = load * loading.main_gear_load_fraction / (loading.gear_divisor * allowable);
  float h = 10.0f;
  int n = 0;
  for (;;) {
    ++n;
    // After 30 passes without closure the last h is kept and still goes through the coverage
    // factor below.
    if (n > kMaxIterations) {
      result.closed = false;
      break;
    }
    float x = h * h * h * loading.stiffness_factor;
    if (x <= 0.0f) x = 0.001f;
    float radius = float(std::pow(double(x), 0.25));  // radius of relative stiffness
    // Keeps the logarithm from going negative.
    if (radius < 1.0f) radius = 1.0f;
    float log_radius = float(std::log(double(radius)));
    float y = q * (loading.a + loading.b * log_radius + loading.c * (log_radius * log_radius));
    // A negative value would make the square root NaN, which could never satisfy the closure test.
    if (y < 0.0f) y = 0.001f;
    float h_new = float(std::sqrt(double(y)));
    float change = std::fabs(h_new - h);
    h = h_new;
    if (change < kClosure) break;
  }
  // Saved before the coverage factor, so the thickness quoted in the non-closure message can
  // differ from the one returned.
  result.last_iterate = h;
  result.thickness = h * coverage_factor(coverages);
  return result;
}

SlabLoading slab_loading(const RigidState& state, int32_t aircraft) {
  // Any design option other than 2 uses the parallel coefficients.
  int32_t orientation = state.design_option == 2 ? 2 : 1;
  SlabLoading loading;
  loading.main_gear_load_fraction = state.main_gear_load_fraction[aircraft];
  loading.gear_divisor = state.gear_divisor[aircraft];
  loading.a = state.stress_coef_a[aircraft][orientation];
  loading.b = state.stress_coef_b[aircraft][orientation];
  loading.c = state.stress_coef_c[aircraft][orientation];
  loading.stiffness_factor = state.stiffness_factor;
  return loading;
}

float slab_thickness_routine(const RigidState& state, Console& console, float coverages,
                             float strength, int32_t aircraft, float load) {
  SlabIteration result =
      iterate_slab_thickness(coverages, strength, slab_loading(state, aircraft), load);
  if (!result.closed) {
    console.write_lines(
        state.screen_channel,
        Lines().empty(3).line(
            record()
                .text("  THICKNESS CALCULATION WILL NOT CLOSE, LAST COMPUTED THICKNESS WAS ")
                .real(result.last_iterate, 7, 4)));
  }
  return result.thickness;
}

void compute_stiffness_factor(RigidState& state) {
  // Needs a nonzero k_top_of_base and must be rerun when it changes. With 4000000 psi, ratio 0.15
  // and k 200 it gives about 1705, so h = 10 starts from a radius near 36.1.
  state.stiffness_factor =
      state.elastic_modulus /
      ((1.0f - state.poissons_ratio * state.poissons_ratio) * state.k_top_of_base * 12.0f);
}

void compute_slab_thickness(RigidState& state, Console& console) {
  // The controlling aircraft and stiffness factor must already be current. The type indexes the
  // catalogue, while the load is indexed by mix entry.
  state.slab_thickness = slab_thickness_routine(
      state, console, state.equivalent_coverages, state.new_concrete_strength,
      state.controlling_type, state.mix_design_load_copy[state.controlling_entry]);
}

}  // namespace pave::rigid
