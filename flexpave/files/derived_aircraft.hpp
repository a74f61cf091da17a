// The catalogue entry of an aircraft that a design file defines by its gear: its
// FCRAFT.ZBX record derived from the gear model as make_catalogues derives it (ESWL
// factors, load-repetition curve, contact area, minimums), written as the file holds
// it and read back as the aircraft file reader reads a type of the file, so that it
// designs exactly as the same row of a catalogue file does.
#pragma once

#include <optional>

#include "common/gear/gear_model.hpp"
#include "flexpave/core/flex_catalogue.hpp"

namespace pave::flex {

// Nothing when the record holds a value that is not a finite number.
std::optional<AircraftType> derived_flex_type(const catalogue::AircraftModel& model);

}  // namespace pave::flex
