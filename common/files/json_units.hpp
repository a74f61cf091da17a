// The results document of a design in the units of its design file. The design
// writes its results in US units, each key naming its unit (thickness_in, load_lb,
// flexural_strength_psi); for an SI file the finished document is walked once and
// every key with a US unit suffix is renamed to its SI unit and its numbers
// converted, by the table of units (common/core/units.hpp).
#pragma once

#include "common/core/units.hpp"
#include "common/files/json_results.hpp"

namespace pave {

// `document` (US units) in the unit system `system`: itself for US; for SI every
// key with a US unit suffix renamed to the SI suffix (thickness_in → thickness_mm)
// and every number under it (a value, the elements of an array) converted, each
// the nearest float to the US value times the factor, and "units": "SI" after the
// document's "version" (at its end when it has none).
Json in_units(const Json& document, units::UnitSystem system);

}  // namespace pave
