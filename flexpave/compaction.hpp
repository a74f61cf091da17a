// Compaction requirements of the subgrade: the soil-type question, the page of
// compaction rules and, for the critical traffic area, the depth ranges below the
// top of the subgrade over which each degree of compaction applies, looked up by the
// controlling aircraft's gear type and design load.
#pragma once

#include <array>
#include <cstdint>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Compaction group 1..16 of a gear type and a design load W (lb):
//   gear 2:      4 (W <= 50000), 5 (<= 100000), 6 (<= 150000), 7 above;
//   gear 1 or 3: 8 (W <= 100000), 9 (<= 200000), 10 (<= 300000), 11 above;
//   gear 4:      12 (W <= 400000), 13 (<= 600000), 14 above;
//   gear 5:      15 (W < 12500), 16 from 12500 on;
//   other gears: 1 (W <= 30000), 2 (<= 50000), 3 above.
int32_t compaction_group(int32_t gear_type, float design_load);

// The four depths d1 < d2 < d3 < d4 (in below the top of the subgrade) of a
// compaction group for a soil type (1 cohesionless, 2 cohesive): the ranges 0-d1,
// d1-d2, d2-d3 and d3-d4 take 100, 95, 90, 85 % of the maximum density on
// cohesionless soil and 95, 90, 85, 80 % on cohesive soil.
std::array<int32_t, 4> compaction_depths(int32_t group, int32_t subgrade_type);

// Writes the compaction section on the channels first_channel..last_channel. While
// compaction_subgrade_type is 0 or less it first asks on the screen whether the
// subgrade is cohesionless or cohesive and stores the answer with its soil text;
// later passes use the stored type. The group is that of the controlling aircraft,
// gear_type(mix_type(controlling_entry)) at mix_design_load(controlling_entry).
void compaction_requirements(FlexState& state, Console& console, int32_t first_channel,
                             int32_t last_channel);

}  // namespace pave::flex
