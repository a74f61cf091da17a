// The review screen: every design input in one numbered list; the user changes any
// of them by its number, stops the program (22) or goes on to the calculations (23).
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"

namespace pave::rigid {

// Review item numbers with a meaning of their own.
inline constexpr int32_t kReviewRestart = 2;  // pavement type: the input sequence again
inline constexpr int32_t kReviewStop = 22;
inline constexpr int32_t kReviewContinue = 23;

// What the user chose to do after the review.
enum class ReviewChoice {
  stop,             // item 22: end the program
  restart,          // item 2: the input sequence again from the pavement type
  continue_design,  // item 23: a design pass on the screen
};

// Clears the base course that does not go with the frost code: the granular base
// under frost codes 1 to 4, the non-frost base otherwise.
void clear_bases_for_frost_code(RigidInputs& inputs);

// The records of the review screen for the inputs, its prompt last.
Lines review_screen(const Catalogue& catalogue, const RigidInputs& inputs);

// Shows the review screen until the user leaves it, running the dialogue of each
// item chosen, and returns the user's choice. `review` is the review screen's
// memory; on leaving, the screen has been left once.
ReviewChoice review_design_parameters(const Catalogue& catalogue, RigidInputs& inputs,
                                      ReviewMemory& review, Console& console);

}  // namespace pave::rigid
