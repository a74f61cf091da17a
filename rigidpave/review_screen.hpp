// The review screen: every design input in one numbered list; the user changes any
// of them by its number, stops the program (22) or goes on to the calculations (23).
#pragma once

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// Review item numbers with a meaning of their own.
inline constexpr int32_t kReviewRestart = 2;  // pavement type: the input sequence again
inline constexpr int32_t kReviewStop = 22;
inline constexpr int32_t kReviewContinue = 23;

// Clears the base course that does not go with the frost code: the granular base
// under frost codes 1 to 4, the non-frost base otherwise.
void clear_bases_for_frost_code(RigidState& state);

// The records of the review screen for the current state, its prompt last.
Lines review_screen(const RigidState& state);

// Shows the review screen until the user leaves it. Returns with run_status 3
// (stop), 4 (restart at the pavement type) or 1 (continue); on leaving, the steel
// pair is copied for the design pass, the channel range is the screen and
// k_top_of_base is reset to subgrade_k.
void review_design_parameters(RigidState& state, Console& console);

}  // namespace pave::rigid
