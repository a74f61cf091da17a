// The thickness table: surface, base and subbases for the critical, non-critical
// and edge traffic areas, with sub-minimal computed values in parentheses under the
// critical row.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/traffic_areas.hpp"

namespace pave::flex {

// Writes the table of `table` on every channel of the range, after 13 empty lines on
// the screen: the heading, the critical row with the parenthesised values, and the
// non-critical and edge rows when the table has them.
void write_thickness_table(const AreaTable& table, OutputRange range, Console& console);

}  // namespace pave::flex
