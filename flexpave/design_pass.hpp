// The report of a regular (non light-aircraft) design pass on a channel range:
// controlling aircraft, thickness table and, on disk and printer passes, the
// optional sections produced on the screen since the inputs last changed.
#pragma once

#include "common/console.hpp"
#include "flexpave/flex_design.hpp"
#include "flexpave/optional_results.hpp"
#include "flexpave/section_answers.hpp"

namespace pave::flex {

// Writes the results of `context.design` on the range: the messages of thickness
// iterations that did not close, the equivalent departures (two or more aircraft),
// the controlling aircraft, the thickness table and its note, then the requested
// optional sections through the table `optional` when the range is the disk or the
// printer.
void write_design_pass(const SectionContext& context, SectionAnswers& answers, OutputRange range,
                       const OptionalResults& optional, Console& console);

}  // namespace pave::flex
