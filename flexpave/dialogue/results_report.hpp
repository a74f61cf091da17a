// The results of a design pass around the thickness table: the equivalent
// departures of the mix, the controlling aircraft and the closing note. Each writer
// sends the same records to every channel of the range and changes nothing.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// The thickness iterations of the design pass that did not close, on the screen:
// those of the mix entries sized for the controlling aircraft, in entry order, then
// those of the totals above the subgrade and above each subbase.
void write_thickness_messages(const FlexInputs& inputs, const FlexDesign& design, Console& console);

// One row per mix entry: design load, design departures and the departures
// converted to the controlling aircraft.
void write_equivalent_departures_table(const Catalogue& catalogue, const FlexInputs& inputs,
                                       const FlexDesign& design, OutputRange range,
                                       Console& console);

// The controlling aircraft with its design load and equivalent annual departures,
// followed by a pause when the range starts at the screen.
void write_controlling_aircraft(const Catalogue& catalogue, const FlexDesign& design,
                                OutputRange range, Console& console);

// "ADDITIONAL NOTE: VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES.", then a page
// eject on the printer.
void write_subminimal_note(OutputRange range, Console& console);

}  // namespace pave::flex
