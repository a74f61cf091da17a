// The report of a regular (non light-aircraft) design pass on a channel range:
// controlling aircraft, thickness table and, on disk and printer passes, the
// optional sections produced on the screen since the inputs last changed.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Writes the results of `context.design` on the range: the messages of thickness
// iterations that did not close, the equivalent departures (two or more aircraft),
// the controlling aircraft, the thickness table and its note, then the requested
// optional sections through the table `optional` when the range is the disk or the
// printer: each prints the section of `context.design`, computed once, by the
// design core or when its questions were answered on the screen.
void write_design_pass(const SectionContext& context, SectionAnswers& answers, OutputRange range,
                       const OptionalResults& optional, Console& console);

}  // namespace pave::flex
