// The thickness table of a design: surface, base and subbases for the critical,
// non-critical and edge traffic areas, with sub-minimal computed values in
// parentheses under the critical row.
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

inline constexpr int32_t kDesignTable = 1;      // the regular design
inline constexpr int32_t kStabilizedTable = 0;  // the stabilized section

// Writes the table on every channel of first..last. The critical row comes from
// surface_thickness, base_thickness, subbase_thickness and table_layer_thickness
// (which holds the values set aside as sub-minimal, or in mode 0 the stabilized
// layers); the non-critical row takes 1 inch off the surface and 0.9 of the base and
// subbases, the edge row 0.7 of the critical surface and base with the top layer
// below them taking up the difference. Mode 1 keeps the critical layers in
// case_layer_thickness. The light-aircraft design gets the critical row only.
// Afterwards surface_thickness and table_layer_thickness hold the edge values.
void write_thickness_table(FlexState& state, Console& console, int32_t first_channel,
                           int32_t last_channel, int32_t mode);

}  // namespace pave::flex
