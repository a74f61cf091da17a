// The heading of a disk or printer report with the list of design parameters.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// On every channel of the range: the program heading, the project title, the design
// aircraft and the numbered design parameters; on the printer on a page of its own.
void write_report_heading(const FlexInputs& inputs, const std::string& project_title,
                          OutputRange range, Console& console);

}  // namespace pave::flex
