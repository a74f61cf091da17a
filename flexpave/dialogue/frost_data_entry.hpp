// The frost penetration inputs of flexpave: the degree days and the dry density of
// the subgrade, followed by the depth lookup.
#pragma once

#include <cstdint>

#include "common/console/console.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// Item numbers of the callers: 4 or 15 ask the degree days, 5 or 16 the dry density,
// 97 both (degree days first).
inline constexpr int32_t kAskBothFrostInputs = 97;

// Asks what `item` names (each field is set to 0 just before its screen; an
// unreadable answer starts again with the degree days where they are asked), then
// sets frost_penetration to 0 and looks the depth up. A failed lookup shows the
// failure screen and leaves the penetration at 0.
void ask_frost_data(FlexInputs& inputs, Console& console, int32_t item);

}  // namespace pave::flex
