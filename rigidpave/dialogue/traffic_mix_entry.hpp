// Traffic mix entry: the user picks aircraft from the three-column list of the
// catalogue by their ID and gives each a design load and annual departures. The
// light aircraft is designed on its own path and may only be chosen alone.
#pragma once

#include <cstdint>

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The catalogue list: heading and rows filled column by column, with its leading
// and trailing empty lines.
Lines aircraft_list(const Catalogue& catalogue);

// Builds the traffic mix of `inputs`. With `light_allowed` false the mix is emptied
// first and the light aircraft is refused. Returns when the selection ends, after
// the light aircraft was accepted or refused, or when the mix is full; true when the
// light aircraft was accepted (the light-aircraft design follows). Sets
// design_aircraft_label on every return.
bool enter_traffic_mix(const Catalogue& catalogue, RigidInputs& inputs, Console& console,
                       bool light_allowed);

}  // namespace pave::rigid
