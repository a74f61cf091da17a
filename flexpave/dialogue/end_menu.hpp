// The end-of-run menu: end, review the inputs, the optional results on the screen,
// output to disk, printer or both, or the frost notes.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"
#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Loops until choice 1 (end), 2 (review; the range of the destination becomes the
// screen) or an output choice 6, 7, 8 (range 3..3, 4..4 or 3..4, project title
// asked, and for the disk a new report file opened or the open one kept), and
// returns what comes next. The pause before the menu is made while the range of
// the destination starts at the screen. Choices 3 to 5 run their optional section
// on the screen for `context` through the table `optional`.
MenuChoice end_of_run_menu(const SectionContext& context, SectionAnswers& answers,
                           ReportDestination& destination, const OptionalResults& optional,
                           Console& console);

}  // namespace pave::flex
