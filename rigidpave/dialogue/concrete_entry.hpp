// Concrete and existing slab entry: flexural strengths, modulus of elasticity,
// Poisson's ratio, and for an overlay the existing slab thickness and its two
// condition indexes.
#pragma once

#include <string_view>

#include "common/console/console.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// Labels of the flexural strength page (12 characters, printed in full).
inline constexpr std::string_view kNewConcreteLabel = "NEW CONCRETE";
inline constexpr std::string_view kBaseSlabLabel = "BASE SLAB   ";

// Flexural strength in psi of the concrete named by `label` into `target`.
void ask_flexural_strength(Console& console, std::string_view label, float& target);

void ask_elastic_modulus(RigidInputs& inputs, Console& console);
void ask_poissons_ratio(RigidInputs& inputs, Console& console);

// Thickness of the existing slab, inches.
void ask_existing_slab_thickness(RigidInputs& inputs, Console& console);

// The condition indexes of the existing slab for a rigid and then for a flexible
// overlay, each between 0 and 1.
void ask_condition_indexes(RigidInputs& inputs, Console& console);

}  // namespace pave::rigid
