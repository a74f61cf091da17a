// Foundation modulus: the modulus of subgrade reaction raised by the granular and
// stabilized base layers to the modulus on top of the base, and the frost index of
// reaction that takes the place of the modulus on frost-susceptible subgrades.
#pragma once

#include <array>
#include <cstdint>

#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The modulus (pci) on top of a base layer of thickness t (in) and type `base_type`
// (any type other than crushed counts as uncrushed) over a foundation of modulus k
// (pci), at most 500 pci.
float improved_modulus(float k, float t, GranularBaseType base_type);

// The frost index of reaction (pci) for frost code 1 to 4 from a non-frost base of
// `nonfrost_base_thickness` inches (at least 4 inches are counted); other codes
// leave the modulus `subgrade_k` (pci) given.
float frost_index_of_reaction(int32_t frost_code, float nonfrost_base_thickness, float subgrade_k);

// The modulus on top of the bases, with the modulus on top of each base layer that
// raised it, bottom up.
struct FoundationModulus {
  float k_top_of_base = 0.0f;         // pci
  int32_t layer_count = 0;            // base layers that raised the modulus, 0..2
  std::array<float, 2> k_on_layer{};  // pci, on top of each of them
};

// The modulus on top of the bases from the design modulus of the inputs: the
// granular base when thicker than 0.05 in, then the stabilized subbase when thicker
// than 1.0 in, counted as crushed stone of twice its thickness.
FoundationModulus foundation_modulus(const RigidInputs& inputs);

}  // namespace pave::rigid
