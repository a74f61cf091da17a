// Controlling aircraft of the rigid traffic mix: the shared reduction of a mix to one
// aircraft and its equivalent coverages, with the slab thickness as the thickness
// that picks the controlling aircraft.
#pragma once

#include <cstdint>

#include "common/core/controlling_aircraft.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/core/slab_thickness.hpp"

namespace pave::rigid {

using RigidControlling = ControllingAircraft<SlabIteration>;

// The controlling aircraft of the mix of `inputs`. For two or more entries each is
// sized with the slab thickness routine (new concrete strength, design option, and
// the stiffness factor `stiffness` in inches); a single entry controls without any
// thickness being computed.
RigidControlling controlling_aircraft(const Catalogue& catalogue, const RigidInputs& inputs,
                                      float stiffness);

// Equivalent annual departures of the controlling aircraft: its pass-to-coverage
// ratio x equivalent coverages / design period.
float equivalent_departures(const Catalogue& catalogue, const RigidControlling& controlling);

// The equivalent annual departures of mix entry i in terms of the controlling
// aircraft, as the equivalent departures table shows them.
float entry_equivalent_departures(const Catalogue& catalogue, const RigidControlling& controlling,
                                  int32_t i);

}  // namespace pave::rigid
