// The aircraft of the table as the design programs see them: the catalogue types
// that flexpave and rigidpave would read from the catalogues made of the table, so
// that a pavement is evaluated with the programs' own design routines.
#pragma once

#include "common/gear/gear_model.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"

namespace pave::acn {

// The flexpave aircraft type of `model` (its record of the flexible catalogue).
flex::AircraftType flexible_type(const catalogue::AircraftModel& model);

// The rigidpave aircraft type of `model`, with the stress coefficients fitted to the
// edge-stress solution of its gear (the record of the rigid catalogue).
rigid::AircraftType rigid_type(const catalogue::AircraftModel& model);

}  // namespace pave::acn
