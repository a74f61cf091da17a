// The cumulative damage of a rigid design run in its JSON results.
#pragma once

#include "common/files/json_results.hpp"
#include "rigidpave/core/cumulative_damage.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The object "cumulative_damage" (frame::cumulative_damage_json) at the design's slab,
// with "thickness_5000_in" in each entry, the iterated slab of its aircraft at 5000
// coverages.
Json cumulative_damage_json(const Catalogue& catalogue, const RigidInputs& inputs,
                            const RigidCumulativeDamage& damage);

}  // namespace pave::rigid
