// The cumulative damage of a flexible design run in its JSON results: the analysis
// on the subgrade, with the strength it is made on, and the same on each subbase.
#pragma once

#include "common/files/json_results.hpp"
#include "flexpave/core/cumulative_damage.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// The object "cumulative_damage": the subgrade's analysis (frame::cumulative_damage_json)
// with "design_strength" (its CBR or frost support index) and "subbases", the same
// object for each subbase in order.
Json cumulative_damage_json(const Catalogue& catalogue, const FlexInputs& inputs,
                            const FlexCumulativeDamage& damage);

}  // namespace pave::flex
