// The steel screen: the amount of steel (square inches per foot of slab) or the
// desired slab length (feet), and the type of steel, which fixes its working stress.
#pragma once

#include "common/console/console.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// Sets steel_area_input or slab_length_input (at most one of them non-zero) and
// steel_working_stress (0 when no steel is entered).
void ask_steel(RigidInputs& inputs, Console& console);

}  // namespace pave::rigid
