// Foundation modulus: the modulus of subgrade reaction raised by the granular and
// stabilized base layers to the modulus on top of the base, k_top_of_base.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

inline constexpr int32_t kCrushedBase = 1;  // any other base type counts as uncrushed

// The modulus on top of a base layer of thickness t (in) and type (1 crushed, any
// other value uncrushed) over a foundation of modulus k (pci), at most 500 pci.
float improved_modulus(float k, float t, int32_t base_type);

// Replaces k by the modulus on top of the layer and, unless the pass goes to the
// screen, writes the "<16 >  K AT SURF OF BASE" line on every channel of the range.
void apply_base_improvement(const RigidState& state, Console& console, float& k, float t,
                            int32_t base_type);

// Sets k_top_of_base from subgrade_k and the base fields: the granular base when
// thicker than 0.05 in, then the stabilized subbase when thicker than 1.0 in, counted
// as crushed stone of twice its thickness.
void compute_foundation_modulus(RigidState& state, Console& console);

}  // namespace pave::rigid
