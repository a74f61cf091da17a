// Design parameter entry: pavement type, gear orientation, frost, modulus of
// subgrade reaction, frost index of reaction and the base courses, with the frost
// groups page and the frost notes. Each screen writes its page to the screen and
// reads its answer into the state record.
#pragma once

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// 1 new pavement, 2 overlay pavement.
void ask_pavement_type(RigidState& state, Console& console);

// Sets the standard design; when the mix holds a dual-tandem aircraft, offers the
// optional design with the gear angled to the joints.
void ask_gear_orientation(RigidState& state, Console& console);

// 1 yes, 2 no.
void ask_frost_considered(RigidState& state, Console& console);

// Frost code 0..4 (5 shows the frost groups page and asks again). Before the review
// screen has been left once it goes on to the degree days and dry density and then
// to the modulus of subgrade reaction (code 0) or the non-frost base (codes 1..4);
// afterwards it asks the frost depth data only when frost was not considered before.
void ask_frost_code(RigidState& state, Console& console);

// The soil frost groups reference page.
void show_frost_groups(Console& console);

enum class FrostDepthData { degree_days, dry_density, both };

// Asks the degree days, the dry density or both, and recomputes frost_penetration.
void ask_frost_depth_data(RigidState& state, Console& console, FrostDepthData which);

// Modulus of subgrade reaction; more than 500 pci is taken as 500, 0 or less is
// asked again.
void ask_subgrade_modulus(RigidState& state, Console& console);

// The frost index of reaction for frost code 1 to 4 from a non-frost base of t
// inches (at least 4 inches are counted); other codes leave the modulus given.
float frost_index_of_reaction(int32_t frost_code, float nonfrost_base_thickness, float subgrade_k);

// Optionally asks the non-frost base thickness, then sets subgrade_k to the frost
// index of reaction for frost codes 1 to 4.
void nonfrost_base(RigidState& state, Console& console, bool ask);

// Granular base thickness and, when it is greater than 0, its type.
void ask_granular_base(RigidState& state, Console& console);

// Thickness of the cement or bituminous stabilized subbase.
void ask_stabilized_subbase(RigidState& state, Console& console);

// The depth of frost penetration and 65 percent of it, with a pause.
void show_frost_penetration(const RigidState& state, Console& console);

// The two pages of notes for design in frost areas.
void show_frost_notes(Console& console);

}  // namespace pave::rigid
