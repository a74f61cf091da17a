// The rigidpave program: start-up, traffic mix, the input sequence, the review
// screen, one design pass per output request and the end-of-run menu.
#pragma once

#include <string>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// Exit statuses of the program.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitEndOfInput = 1;
inline constexpr int kExitStartupError = 2;
inline constexpr int kExitOutputLost = 3;  // normal end, but report output could not be written

// The input sequence from the pavement type to the steel screen.
void input_sequence(RigidState& state, Console& console);

// One design pass on the channel range first_channel..last_channel: report heading
// and foundation modulus, stiffness factor, controlling aircraft, slab thickness,
// equivalent departures and controlling aircraft tables, then the new-pavement or
// the overlay results. What it prints reaches the printer file in one piece.
void design_pass(RigidState& state, Console& console);

// Runs the whole program in the working directory and returns its exit status. The
// aircraft catalogue is `catalogue` when it is not empty, otherwise RCRAFT.ZBX in the
// working directory or the installed sample (locate_catalogue).
int run_rigidpave(Console& console, const std::string& catalogue = {});

}  // namespace pave::rigid
