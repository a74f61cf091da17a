// The design of a flexible pavement from its inputs: everything a design pass
// computes and the report shows, without any dialogue. A caller asks the inputs (the
// dialogue or a design file), calls design() and prints the result on any channel.
#pragma once

#include <optional>

#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/compaction_depths.hpp"
#include "flexpave/core/equivalent_departures.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/layer_thickness.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/core/stabilization.hpp"
#include "flexpave/core/swelling_treatment.hpp"
#include "flexpave/core/traffic_areas.hpp"

namespace pave::flex {

// The optional sections requested by the answers.
struct OptionalSections {
  std::optional<StabilizedSection> stabilized;
  std::optional<CompactionSection> compaction;
  std::optional<SwellingTreatment> swelling;
};

struct FlexDesign {
  FlexControlling controlling;         // controlling aircraft, equivalent coverages per entry
  float equivalent_departures = 0.0f;  // of the controlling aircraft
  CbrThickness above_subgrade;         // total above the subgrade
  SubbaseTable<CbrThickness> above_subbase{};  // totals above subbase 1..subbase_count
  LayerSection section;                        // surface, base and subbases
  AreaTable areas;                             // the CRITICAL, NONCRIT and EDGE areas
  OptionalSections sections;
};

// The design pass: controlling aircraft and equivalent coverages (each mix entry
// sized on the subgrade), the totals of the controlling aircraft above the subgrade
// and above each subbase, the equivalent annual departures, the layer minimums and
// the layer distribution, the traffic areas; and the optional sections that
// `answers` request.
FlexDesign design(const Catalogue& catalogue, const FlexInputs& inputs,
                  const SectionAnswers& answers = {});

// The stabilized section of a design with the answers of the stabilization
// questions: the minimum total thickness is the controlling aircraft's total on a
// subgrade of strength 20.
StabilizedSection stabilized_section(const Catalogue& catalogue, const FlexInputs& inputs,
                                     const FlexDesign& design, const StabilizationAnswers& answers);

// The compaction section of a design for soil type `subgrade_type`: the group of
// the controlling aircraft's gear type at the design load of the controlling entry.
CompactionSection compaction_section(const Catalogue& catalogue, const FlexInputs& inputs,
                                     int32_t controlling_entry, int32_t subgrade_type);

}  // namespace pave::flex
