// One design pass of the regular (non light-aircraft) design on the current output
// range: controlling aircraft, total thicknesses, results and, on disk and printer
// passes, the optional sections produced on the screen since the last change.
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"
#include "flexpave/optional_results.hpp"

namespace pave::flex {

void run_design_pass(FlexState& state, Console& console, const OptionalResults& optional);

}  // namespace pave::flex
