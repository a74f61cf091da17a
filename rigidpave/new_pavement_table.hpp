// The results table of a new pavement: for the critical, non-critical and edge
// traffic areas the rounded slab thickness with its steel, joint spacing and dowels,
// followed by the closing notes.
#pragma once

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"
#include "rigidpave/steel_and_joints.hpp"

namespace pave::rigid {

// The heading of the table, with the frost penetration and the kind of design.
Lines new_pavement_heading(const RigidState& state);

// One area row and, when the thickness was raised to the 6-inch minimum, the line
// with the rounded thickness in parentheses.
Lines new_pavement_row(const NewPavementRow& row);

// The table of the three traffic areas on every channel of the range, the pause of
// a screen pass, then the closing notes.
void write_new_pavement_results(RigidState& state, Console& console);

}  // namespace pave::rigid
