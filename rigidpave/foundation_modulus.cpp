// Foundation modulus on top of granular and stabilized base layers.
#include "rigidpave/foundation_modulus.hpp"

#include <cmath>

#include "common/record.hpp"

namespace pave::rigid {

float improved_modulus(float k, float t, int32_t base_type) {
  if (k < 0.001f) k = 0.001f;
  float log_k = float(std::log10(double(k)));
  bool crushed = base_type == kCrushedBase;
  float improved = 0.0f;
  if (k < 50.0f) {
    // Weak foundation: exponential approach to a ceiling of 720 pci (crushed) or
    // 500 pci (uncrushed).
    float log_improved = 0.0f;
    if (crushed) {
      log_improved = 2.85733f + (log_k - 2.85733f) * float(std::pow(10.0, double(-0.013f * t)));
    } else {
      log_improved = 2.69897f + (log_k - 2.69897f) * float(std::pow(10.0, double(-0.01466f * t)));
    }
    improved = float(std::pow(10.0, double(log_improved)));
  } else {
    // Linear form through the modulus K10 on top of a 10-inch layer; beyond 10
    // inches 10 pci for every further inch.
    float k10 = crushed ? 332.0f * log_k - 469.0f : 315.0f * log_k - 455.0f;
    float slope = t < 10.0f ? (k10 - k) / 10.0f : 10.0f;
    improved = (t - 10.0f) * slope + k10;
  }
  if (improved > 500.0f) improved = 500.0f;
  return improved;
}

void apply_base_improvement(const RigidState& state, Console& console, float& k, float t,
                            int32_t base_type) {
  k = improved_modulus(k, t, base_type);
  if (state.first_channel == state.screen_channel) return;
  Lines line = Lines().line(
      record().blanks(16).text("<16 >  K AT SURF OF BASE              =     ").real(k, 6, 1));
  console.for_each_channel(state.first_channel, state.last_channel,
                           [&](int channel) { console.write_lines(channel, line); });
}

void compute_foundation_modulus(RigidState& state, Console& console) {
  state.k_top_of_base = state.subgrade_k;
  if (state.granular_base_thickness > 0.05f) {
    apply_base_improvement(state, console, state.k_top_of_base, state.granular_base_thickness,
                           state.granular_base_type);
  }
  if (state.stabilized_base_thickness > 1.0f) {
    apply_base_improvement(state, console, state.k_top_of_base,
                           2.0f * state.stabilized_base_thickness, kCrushedBase);
  }
}

}  // namespace pave::rigid
