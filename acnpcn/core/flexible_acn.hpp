// The ACN of an aircraft on a flexible pavement: the reference thickness that the
// CBR method gives for 10,000 coverages of one main gear on a standard subgrade, and
// the derived single wheel at the standard tire pressure that needs the same
// thickness.
#pragma once

#include "acnpcn/core/acn_standards.hpp"
#include "common/gear/gear_model.hpp"

namespace pave::acn {

struct FlexibleAcn {
  Subgrade subgrade = Subgrade::A;
  double cbr = 0.0;                  // of the standard subgrade
  double alpha = 0.0;                // load repetition factor of the gear
  double reference_thickness = 0.0;  // in
  double eswl = 0.0;                 // lb, of one main gear at the reference thickness
  double dswl = 0.0;                 // lb, at the standard tire pressure
  double acn = 0.0;
};

// The CBR method's thickness (in) of one main gear of `model`, with the load
// repetition factor `alpha`, over a subgrade of `cbr`: the thickness equation of
// flexpave with the equal-deflection ESWL of the gear at the thickness sought, solved
// to convergence (no rounding).
double flexible_thickness(const catalogue::AircraftModel& model, double alpha, double cbr);

// The load (lb) on one wheel at `tire_pressure` psi, load repetition factor 0.995,
// that needs `thickness` in over `cbr`: the thickness equation grows with the square
// root of the contact area at a given pressure, so it is solved directly.
double single_wheel_load(double thickness, double tire_pressure, double cbr);

// The ACN of `model` (gross load, share on the main gears and tire pressure as it
// holds them) on the standard flexible subgrade `subgrade`.
FlexibleAcn flexible_acn(const catalogue::AircraftModel& model, Subgrade subgrade, AlphaSet set);

}  // namespace pave::acn
