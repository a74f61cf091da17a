// The stabilized-layer section of the end-of-run menu: the materials and
// equivalency factors of the base and the subbases, the summary with the minimum
// total pavement thickness, and the thickness table of the stabilized section.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/core/stabilization.hpp"
#include "flexpave/dialogue/optional_results.hpp"

namespace pave::flex {

// Writes the stabilized section of the design of `context` on the channels of the
// range. On the screen it first asks the materials and equivalency factors of the
// base and, with subbases, of the subbases (the last material answer becomes
// answers.stabilization_type), computes the section of the regular or the
// light-aircraft design with those answers and keeps it in context.kept_sections.
// Disk and printer passes print the section computed with the design, under the
// materials stored in the answers. Then the summary with the minimum total
// thickness (followed by a pause), the thickness table of the stabilized section
// for the traffic areas, and on disk and printer passes the reference note.
void stabilized_layers(const SectionContext& context, SectionAnswers& answers, OutputRange range,
                       Console& console);

}  // namespace pave::flex
