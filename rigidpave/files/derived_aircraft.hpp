// The catalogue entry of an aircraft that a design file defines by its gear: its
// RCRAFT.ZBX record derived from the gear model as make_catalogues derives it (the
// edge-stress coefficients fitted to the plate solution, parallel and, for gears of
// four or more wheels, rotated), written as the file holds it and read back as the
// aircraft file reader reads an aircraft of the file, so that it designs exactly as
// the same row of a catalogue file does.
#pragma once

#include <optional>

#include "common/gear/gear_model.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"

namespace pave::rigid {

// Nothing when the record holds a value that is not a finite number.
std::optional<AircraftType> derived_rigid_type(const catalogue::AircraftModel& model);

}  // namespace pave::rigid
