// Cumulative damage of the rigid traffic mix on the slab failure model: each mix
// entry, with its own aircraft, load and coverages, needs the iterated edge-stress
// thickness h5000 at 5000 coverages, and the slab relation
// h(C) = h5000 (1 + A (log10 C - log10 5000)) gives the coverages C after which a
// slab of thickness h fails, in closed form. The damage is summed over the mix at the
// design's slab thickness, and the slab at which the CDF is 1 is found.
#pragma once

#include <cstdint>

#include "common/core/cumulative_damage.hpp"
#include "common/core/traffic_mix.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The slab thickness searched for CDF = 1: 0 to 100 in.
inline constexpr float kSlabDamageSearchLimit = 100.0f;  // in

// Coverages after which a slab of `thickness` (in) fails under an aircraft whose
// iterated thickness at 5000 coverages is `thickness_5000` (in): the inverse of the
// coverage factor, log10 C = log10 5000 + (h / h5000 - 1) / A, with A = 0.15603 above
// 5000 coverages (h > h5000) and 0.07058 at or below. Infinite where C exceeds a
// float; 0 for an h5000 of 0 or less.
float slab_coverages_to_failure(float thickness_5000, float thickness);

struct RigidCumulativeDamage {
  MixTable<float> coverages{};       // [1..mix_count] applied, of the design pass
  MixTable<float> thickness_5000{};  // [1..mix_count] in, each entry's iterated slab
  int32_t mix_count = 0;
  MixDamage at_design;       // at the design's slab thickness
  UnitDamageThickness unit;  // the slab at which the CDF is 1
};

// The damage of the analysed mix at a slab of `thickness` (in).
MixDamage slab_damage(const RigidCumulativeDamage& damage, float thickness);

// The analysis of a design: each entry's aircraft at its design load copy, with the
// new concrete strength, the gear orientation and the stiffness factor of the design,
// iterated at 5000 coverages; the damage at the design's slab thickness (the
// controlling aircraft's, unrounded) and the slab at CDF = 1.
RigidCumulativeDamage cumulative_damage(const Catalogue& catalogue, const RigidInputs& inputs,
                                        const RigidDesign& design);

}  // namespace pave::rigid
