// The soil under the pavement: whether frost is considered, the subgrade frost code
// (frost depth data, or a frost support index in place of the CBR), the subgrade
// CBR, the subbases with their frost codes and CBRs, and the base course material.
#pragma once

#include <cstdint>

#include "common/console/console.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// "IS FROST TO BE CONSIDERED?": returns 1 (yes) or 2 (no).
int32_t ask_frost_considered(Console& console);

// Frost question, subgrade frost code (code 5 shows the soil frost groups and asks
// again), frost depth data for code 0, and the subgrade CBR for codes -1 and 0 (the
// frost groups 1..4 are designed on their frost support index). Sets
// subgrade_frost_code and subgrade_cbr.
void ask_subgrade_frost(FlexInputs& inputs, Console& console);

// The subgrade CBR question, into subgrade_cbr; a CBR of 0 or less is refused. A
// null answer keeps the strength the screens show.
void ask_subgrade_cbr(FlexInputs& inputs, Console& console);

// The number of subbases (0..3) into subbase_count; when it changed and is not 0,
// the data of subbases 1..count are asked anew.
void ask_subbase_count(FlexInputs& inputs, Console& console);

// Frost code and CBR of subbases first..last (a subbase in a frost group is designed
// on its frost support index). While the subgrade is not in a frost group every
// subbase gets code 0 and only its CBR is asked.
void ask_subbases(FlexInputs& inputs, Console& console, int32_t first, int32_t last);

// P-209 (answer 1) or P-208 (answer 2) into base_item.
void ask_base_type(FlexInputs& inputs, Console& console);

}  // namespace pave::flex
