// Treatment of swelling (expansive) subgrades: the swell potential of the soil and
// its potential for moisture fluctuation give a treatment rating 1..4, and the
// rating the recommended treatment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// swell_potential + moisture_potential - 1: 1 (low, low) to 4 (high, high).
int32_t treatment_rating_of(int32_t swell_potential, int32_t moisture_potential);

// The lines of the recommended treatment for a rating; a rating outside 1..4 (no
// ratings entered yet) gets the text of rating 1.
std::vector<std::string> treatment_lines(int32_t treatment_rating);

// Writes the swelling-subgrade section on the channels first_channel..last_channel.
// On the screen it asks the swell potential and the moisture fluctuation and stores
// them with their texts and the rating; disk and printer passes use the stored ones.
// The printer gets the section on a new page under its title block, the screen the
// title block before the summary, the disk file no title block.
void swelling_subgrade_treatment(FlexState& state, Console& console, int32_t first_channel,
                                 int32_t last_channel);

}  // namespace pave::flex
