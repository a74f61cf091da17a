// The design parameter review: every input on one numbered screen, where any of them
// can be changed by its item number, until the user stops (17) or continues (18).
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"

namespace pave::flex {

// Shows the screen and runs the dialogue of each chosen item (a change clears the
// requests of the optional sections in `answers`) until item 17 (stop) or 18
// (continue), and returns the choice.
ReviewChoice review_design_parameters(const Catalogue& catalogue, FlexInputs& inputs,
                                      SectionAnswers& answers, Console& console);

}  // namespace pave::flex
