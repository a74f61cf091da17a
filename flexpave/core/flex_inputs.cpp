// Frost penetration and design strengths of the subgrade and the subbases.
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

FrostDepth look_up_frost_penetration(FlexInputs& inputs) {
  // Cleared first so that a failed lookup cannot leave the depth of earlier frost data in place.
  inputs.frost_penetration = 0.0f;
  const FrostDepth result = frost_depth(inputs.degree_days, inputs.dry_density);
  if (result.found) inputs.frost_penetration = result.depth;
  return result;
}

void frost_support_index(int32_t frost_code, float& strength) {
  switch (frost_code) {
    case 1:
      strength = 9.0f;
      break;
    case 2:
      strength = 6.5f;
      break;
    case 3:
    case 4:
      strength = 3.5f;
      break;
    default:
      break;
  }
}

float subgrade_strength(const FlexInputs& inputs) {
  // The CBR goes in first because only codes 1 to 4 overwrite it: CBR 12 becomes 6.5 with code 2
  // and stays 12 with code 0 or -1.
  float strength = inputs.subgrade_cbr;
  frost_support_index(inputs.subgrade_frost_code, strength);
  return strength;
}

float subbase_strength(const FlexInputs& inputs, int32_t j) {
  // Here j counts from 1; slot 0 of the table is not a subbase.
  float strength = inputs.subbase[j].cbr;
  frost_support_index(inputs.subbase[j].frost_code, strength);
  return strength;
}

}  // namespace pave::flex
