// The screens on which the programs report a computation problem. The computations
// return what happened; these write it on the screen at the point of the dialogue
// where the problem arose, and the run goes on with the value at hand.
#pragma once

#include "common/console/console.hpp"

namespace pave {

// A thickness iteration that did not close: 3 empty lines and "THICKNESS
// CALCULATION WILL NOT CLOSE, LAST COMPUTED THICKNESS WAS " with `last_thickness`
// (in) in 7 columns with 4 decimals, on the screen.
void write_thickness_not_closing(Console& console, float last_thickness);

// The screen of a failed table lookup: "INTERPOLATION ROUTINE FAILURE" and a pause.
void write_interpolation_failure(Console& console);

}  // namespace pave
