// The traffic mix: the catalogue listed in three columns, then picks of aircraft
// types one after another, each with its design load and annual departures, until
// the user answers 0.
#pragma once

#include "common/console/console.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

enum class MixEntryMode {
  first_entry,  // input sequence: the light-aircraft entry may be the first pick
  re_entry,     // review screen: the mix is entered anew, light aircraft refused
};

// The aircraft list: 7 empty lines, the heading and the types arranged column by
// column in three columns.
Lines aircraft_list(const Catalogue& catalogue);

// Runs the selection dialogue; sets the traffic mix and design_aircraft_label of
// `inputs`, and returns true when the light-aircraft entry was accepted (the
// light-aircraft design follows). A 51st pick is refused and ends the selection
// with the 50 entries.
bool enter_traffic_mix(const Catalogue& catalogue, FlexInputs& inputs, Console& console,
                       MixEntryMode mode);

}  // namespace pave::flex
