// Design parameter entry: pavement type, gear orientation, frost, modulus of
// subgrade reaction, frost index of reaction and the base courses, with the frost
// groups page and the frost notes. Each screen writes its page to the screen and
// reads its answer into the design inputs.
#pragma once

#include "common/console/console.hpp"
#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"

namespace pave::rigid {

// < 1 > new pavement, < 2 > overlay pavement.
void ask_pavement_type(RigidInputs& inputs, AnsweredQuestions& answered, Console& console);

// Sets the standard design; when the mix holds a dual-tandem aircraft, offers the
// optional design with the gear angled to the joints (< 1 > standard, < 2 > optional).
void ask_gear_orientation(const Catalogue& catalogue, RigidInputs& inputs, Console& console);

// < 1 > yes, < 2 > no.
void ask_frost_considered(RigidInputs& inputs, AnsweredQuestions& answered, Console& console);

// Frost code 0..4 (5 shows the frost groups page and asks again). Before the review
// screen has been left once it goes on to the degree days and dry density and then
// to the modulus of subgrade reaction (code 0) or the non-frost base (codes 1..4);
// afterwards it asks the frost depth data only when frost was not considered before.
void ask_frost_code(RigidInputs& inputs, const ReviewMemory& review, Console& console);

// The soil frost groups reference page.
void show_frost_groups(Console& console);

enum class FrostDepthData { degree_days, dry_density, both };

// Asks the degree days, the dry density or both, and looks the frost penetration up
// again.
void ask_frost_depth_data(RigidInputs& inputs, Console& console, FrostDepthData which);

// Modulus of subgrade reaction; more than 500 pci is taken as 500, 0 or less is
// asked again. A null answer keeps the modulus the screens show. The modulus typed
// is the one the design uses from then on.
void ask_subgrade_modulus(RigidInputs& inputs, Console& console);

// Optionally asks the non-frost base thickness, then, for frost codes 1 to 4,
// derives the frost index of reaction from it, which the design uses from then on.
void nonfrost_base(RigidInputs& inputs, Console& console, bool ask);

// Granular base thickness and, when it is greater than 0, its type (< 1 > crushed,
// < 2 > uncrushed).
void ask_granular_base(RigidInputs& inputs, Console& console);

// Thickness of the cement or bituminous stabilized subbase.
void ask_stabilized_subbase(RigidInputs& inputs, Console& console);

// The depth of frost penetration and 65 percent of it, with a pause.
void show_frost_penetration(const RigidInputs& inputs, Console& console);

// The two pages of notes for design in frost areas.
void show_frost_notes(Console& console);

}  // namespace pave::rigid
