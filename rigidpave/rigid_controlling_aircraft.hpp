// Controlling aircraft of the rigid traffic mix: the shared reduction of a mix to one
// aircraft and its equivalent coverages, with the slab thickness as the thickness
// that picks the controlling aircraft.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// Sets mix_design_load_copy, mix_coverages and mix_equivalent_coverages of every
// entry, controlling_entry, controlling_type and equivalent_coverages. For two or
// more entries each is sized with the slab thickness routine (new concrete strength,
// current design option and stiffness factor), whose non-closure message may appear
// on the screen; a single entry controls without any thickness being computed.
void compute_controlling_aircraft(RigidState& state, Console& console);

// equivalent_departures = pass-to-coverage ratio of the controlling aircraft x
// equivalent_coverages / 20.
void compute_equivalent_departures(RigidState& state);

// The equivalent annual departures of mix entry i in terms of the controlling
// aircraft, as the equivalent departures table shows them.
float entry_equivalent_departures(const RigidState& state, int32_t i);

}  // namespace pave::rigid
