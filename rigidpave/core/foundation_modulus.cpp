// Foundation modulus on top of granular and stabilized base layers.
#include "rigidpave/core/foundation_modulus.hpp"

#include <cmath>

namespace pave::rigid {

namespace {

constexpr float kMinNonfrostBase = 4.0f;  // in, counted for the frost index

}  // namespace

float improved_modulus(float k, float t, GranularBaseType base_type) {
  if (k < 0.001f) k = 0.001f;
  float log_k = float(std::log10(double(k)));
  bool crushed = base_type == GranularBaseType::crushed;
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

float frost_index_of_reaction(int32_t frost_code, float nonfrost_base_thickness, float subgrade_k) {
  const float t =
      nonfrost_base_thickness < kMinNonfrostBase ? kMinNonfrostBase : nonfrost_base_thickness;
  switch (frost_code) {
    case 1:
      return 10.909f * t + 6.364f;
    case 2:
      return 8.0f * t + 3.0f;
    case 3:
    case 4:
      return 5.882f * t + 1.472f;
    default:
      return subgrade_k;
  }
}

FoundationModulus foundation_modulus(const RigidInputs& inputs) {
  FoundationModulus result;
  float k = design_subgrade_modulus(inputs);
  if (inputs.granular_base_thickness > 0.05f) {
    k = improved_modulus(k, inputs.granular_base_thickness, inputs.granular_base_type);
    result.k_on_layer[result.layer_count++] = k;
  }
  if (inputs.stabilized_base_thickness > 1.0f) {
    k = improved_modulus(k, 2.0f * inputs.stabilized_base_thickness, GranularBaseType::crushed);
    result.k_on_layer[result.layer_count++] = k;
  }
  result.k_top_of_base = k;
  return result;
}

}  // namespace pave::rigid
