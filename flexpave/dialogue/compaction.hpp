// The compaction section of the end-of-run menu: the soil-type question, the page of
// compaction rules and, for the critical traffic area, the depth ranges below the
// top of the subgrade over which each degree of compaction applies.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/compaction_depths.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Writes the compaction section on the channels of the range. On the screen, while
// answers.compaction_subgrade_type is 0 or less, it first asks whether the subgrade
// is cohesionless or cohesive and stores the answer; then it computes the section
// for that soil type, the group being that of the controlling aircraft of `context`
// at the design load of its mix entry, and keeps it in context.kept_sections. Disk
// and printer passes print the section computed with the design.
void compaction_requirements(const SectionContext& context, SectionAnswers& answers,
                             OutputRange range, Console& console);

}  // namespace pave::flex
