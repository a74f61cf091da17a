// The heading of a disk or printer report with the list of design parameters.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// On every channel of first..last: the program heading, the project title, the
// design aircraft and the numbered design parameters; on the printer on a page of
// its own.
void write_report_heading(const FlexState& state, Console& console, int32_t first_channel,
                          int32_t last_channel);

}  // namespace pave::flex
