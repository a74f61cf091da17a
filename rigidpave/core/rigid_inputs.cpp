// Frost penetration of the rigid design inputs.
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

FrostDepth look_up_frost_penetration(RigidInputs& inputs) {
  const FrostDepth result = frost_depth(inputs.degree_days, inputs.dry_density);
  if (result.found) inputs.frost_penetration = result.depth;
  return result;
}

}  // namespace pave::rigid
