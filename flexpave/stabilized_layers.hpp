// Stabilized base and subbase: a stabilized material carries more than the same
// thickness of granular material, so the critical-area base and subbases of the
// design are divided by the equivalency factors of the chosen materials and shown
// in the thickness table, with the minimum total pavement thickness (the thickness
// the controlling aircraft needs on a subgrade of strength 20).
#pragma once

#include <cstdint>
#include <string>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// One stabilization material of the selection list.
struct StabilizationMaterial {
  std::string material_text;  // 45 characters, as printed in the summary
  std::string base_range;     // 10 characters: allowable factors for a base
  std::string subbase_range;  // 10 characters: allowable factors for a subbase
};

// The material of a selection answer 1..6; any other answer is taken as 1 (P-401).
StabilizationMaterial stabilization_material_of(int32_t answer);

// Writes the stabilized section on the channels first_channel..last_channel. When
// last_channel is the screen it first asks the materials and equivalency factors of
// the base and, with subbases, of the subbases; other passes reuse the stored ones.
// Then the summary with the minimum total thickness (followed by a pause on the
// screen), the thickness table of the stabilized section for the three traffic
// areas, and on disk and printer passes the reference note.
void stabilized_layers(FlexState& state, Console& console, int32_t first_channel,
                       int32_t last_channel);

}  // namespace pave::flex
