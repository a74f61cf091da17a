// The design of a rigid pavement from its inputs: everything a design pass computes
// and the report shows, without any dialogue. A caller asks the inputs (the dialogue
// or a design file), calls design() and prints the result on any channel.
#pragma once

#include <array>
#include <optional>

#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/core/overlay_design.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_controlling_aircraft.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/core/slab_thickness.hpp"
#include "rigidpave/core/steel_and_joints.hpp"

namespace pave::rigid {

struct RigidDesign {
  FoundationModulus foundation;   // the modulus on top of the bases
  float stiffness_factor = 0.0f;  // in, on that modulus
  RigidControlling controlling;   // controlling aircraft and equivalent coverages
  SlabIteration slab;             // slab thickness of the controlling aircraft
  float equivalent_departures = 0.0f;
  std::optional<std::array<NewPavementRow, 3>> new_pavement;  // pavement type 1
  std::optional<OverlayDesign> overlay;                       // pavement type 2
};

// The design pass: foundation modulus, stiffness factor, controlling aircraft, slab
// thickness of the controlling aircraft (equivalent coverages, new concrete
// strength, design load of the controlling entry), equivalent departures, then the
// new-pavement results (pavement type 1) or the overlays (any other type).
RigidDesign design(const Catalogue& catalogue, const RigidInputs& inputs);

}  // namespace pave::rigid
