// Equivalent annual departures of the flexible design: the traffic mix reduced to
// the controlling aircraft, each entry sized on the subgrade by the CBR method.
#pragma once

#include <cstdint>

#include "common/core/controlling_aircraft.hpp"
#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

using FlexControlling = ControllingAircraft<CbrThickness>;

// The controlling aircraft of the mix of `inputs`. For two or more entries the CBR
// thickness of each on the subgrade strength picks the controlling aircraft; a
// single entry controls without any thickness being computed.
FlexControlling controlling_aircraft(const Catalogue& catalogue, const FlexInputs& inputs);

// Equivalent annual departures of the controlling aircraft: its pass-to-coverage
// ratio x equivalent coverages / design period.
float equivalent_departures(const Catalogue& catalogue, const FlexControlling& controlling);

// The equivalent annual departures of mix entry i in terms of the controlling
// aircraft, as the equivalent departures table shows them.
float entry_equivalent_departures(const Catalogue& catalogue, const FlexControlling& controlling,
                                  int32_t i);

}  // namespace pave::flex
