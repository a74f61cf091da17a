// The end-of-run menu: end, review the inputs, the optional results on the screen,
// output to disk, printer or both, or the frost notes.
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"
#include "flexpave/optional_results.hpp"

namespace pave::flex {

// Loops until choice 1 (run_status 3), 2 (run_status 6, range on the screen) or an
// output choice 6, 7, 8 (run_status 1, range 3..3, 4..4 or 3..4, project title
// asked, and for the disk a new report file opened or the open one kept).
void end_of_run_menu(FlexState& state, Console& console, const OptionalResults& optional);

}  // namespace pave::flex
