// The parts of flexpave that the end-of-run menu reaches besides the regular
// design: stabilized layers, compaction requirements, swelling subgrades and the
// light-aircraft path. The driver calls them through this table, so that a part not
// present leaves its menu choice without effect instead of printing anything wrong.
#pragma once

#include <cstdint>
#include <functional>

#include "common/console/console.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"

namespace pave::flex {

// The design an optional section is written for: the regular design as last
// computed, or the light-aircraft design as last computed.
struct SectionContext {
  const Catalogue& catalogue;
  const FlexInputs& inputs;
  const FlexDesign* design = nullptr;  // the regular design, or
  const LightDesign* light = nullptr;  // the light-aircraft design
  // Where a section computed on the screen, once its questions are answered, is kept
  // for the disk and printer passes that follow: the sections of the regular design
  // (`design->sections`) in the dialogue. None where nothing keeps it (a design run,
  // whose design comes with its sections; the light-aircraft path, whose reports hold
  // no optional sections).
  OptionalSections* kept_sections = nullptr;

  // The mix entry of the controlling aircraft: the light aircraft is entry 1.
  int32_t controlling_entry() const {
    return design != nullptr ? design->controlling.controlling_entry : 1;
  }

  // The optional sections a disk or printer pass prints: those of the regular
  // design; none for the light-aircraft design.
  const OptionalSections* computed_sections() const {
    return design != nullptr ? &design->sections : nullptr;
  }
};

// A section written on the channels of `range`. On the screen it asks its own
// questions first, keeps the answers, computes the section with the design core and
// keeps it in `kept_sections`; on the disk and the printer it prints the section of
// `computed_sections()`, and nothing when there is none.
using SectionRoutine =
    std::function<void(const SectionContext&, SectionAnswers&, OutputRange, Console&)>;
// The first light-aircraft design: its parameter screen, then the section on the
// screen unless the user stopped.
using LightDesignRoutine = std::function<ReviewChoice(FlexInputs&, LightDesign&, Console&)>;
// The light-aircraft path after each return from the end-of-run menu with `choice`.
using LightRepeatRoutine = std::function<ReviewChoice(FlexInputs&, LightDesign&, MenuChoice,
                                                      const ReportDestination&, Console&)>;

struct OptionalResults {
  SectionRoutine stabilized_layers;            // menu choice 3
  SectionRoutine compaction_requirements;      // menu choice 4
  SectionRoutine swelling_subgrade_treatment;  // menu choice 5
  LightDesignRoutine run_light_design;         // first light-aircraft design
  LightRepeatRoutine repeat_light_design;      // after each return from the menu
};

}  // namespace pave::flex
