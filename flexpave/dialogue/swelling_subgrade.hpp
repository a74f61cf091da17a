// The swelling-subgrade section of the end-of-run menu: the swell potential and
// moisture fluctuation questions, and the recommended treatment.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/core/swelling_treatment.hpp"
#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Writes the swelling-subgrade section on the channels of the range. On the screen
// it asks the swell potential and the moisture fluctuation, stores them in
// answers.swelling, computes the treatment and keeps it in context.kept_sections;
// disk and printer passes print the treatment computed with the design. The printer
// gets the section on a new page under its title block, the screen the title block
// before the summary, the disk file no title block.
void swelling_subgrade_treatment(const SectionContext& context, SectionAnswers& answers,
                                 OutputRange range, Console& console);

}  // namespace pave::flex
