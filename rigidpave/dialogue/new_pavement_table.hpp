// The results table of a new pavement: for the critical, non-critical and edge
// traffic areas the rounded slab thickness with its steel, joint spacing and dowels.
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/core/steel_and_joints.hpp"

namespace pave::rigid {

// The heading of the table, with the frost penetration and the kind of design.
Lines new_pavement_heading(const RigidInputs& inputs);

// One area row and, when the thickness was raised to the 6-inch minimum, the line
// with the rounded thickness in parentheses.
Lines new_pavement_row(const NewPavementRow& row);

// The table of the three traffic areas on every channel of the range, and the pause
// of a screen pass.
void write_new_pavement_results(const RigidInputs& inputs,
                                const std::array<NewPavementRow, 3>& rows, OutputRange range,
                                Console& console);

}  // namespace pave::rigid
