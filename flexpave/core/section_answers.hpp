// The optional sections of a flexible design (stabilized layers, compaction
// requirements, swelling subgrades): the engineer's answers to their questions, and
// which sections are requested for the reports.
#pragma once

#include <cstdint>

#include "flexpave/core/stabilization.hpp"
#include "flexpave/core/swelling_treatment.hpp"

namespace pave::flex {

struct SectionAnswers {
  // The requests: a section is added to the disk and printer reports while its value
  // is greater than 0. The sections set them when they run on the screen; any change
  // of the design inputs clears them.
  int32_t stabilization_type = 0;        // the last stabilization material answer
  int32_t compaction_subgrade_type = 0;  // 1 cohesionless, 2 cohesive
  int32_t swelling_requested = 0;        // 1 once the swelling questions were answered

  StabilizationAnswers stabilization;  // kept for the rest of the run
  SwellingAnswers swelling;

  void clear_requests() {
    compaction_subgrade_type = 0;
    stabilization_type = 0;
    swelling_requested = 0;
  }
};

}  // namespace pave::flex
