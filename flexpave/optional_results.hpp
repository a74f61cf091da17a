// The parts of flexpave that the end-of-run menu reaches besides the regular
// design: stabilized layers, compaction requirements, swelling subgrades and the
// light-aircraft path. The driver calls them through this table, so that a part not
// present leaves its menu choice without effect instead of printing anything wrong.
#pragma once

#include <cstdint>
#include <functional>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// A section written on the channels first..last; on the screen it asks its own
// questions first.
using SectionRoutine = std::function<void(FlexState&, Console&, int32_t, int32_t)>;
using PathRoutine = std::function<void(FlexState&, Console&)>;

struct OptionalResults {
  SectionRoutine stabilized_layers;            // menu choice 3
  SectionRoutine compaction_requirements;      // menu choice 4
  SectionRoutine swelling_subgrade_treatment;  // menu choice 5
  PathRoutine run_light_design;                // first light-aircraft design
  PathRoutine repeat_light_design;             // after each return from the menu
};

}  // namespace pave::flex
