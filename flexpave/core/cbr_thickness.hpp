// Total pavement thickness by the CBR method: a load-repetition factor from the
// traffic, an equivalent single-wheel load (ESWL) that grows with depth, and the
// thickness equation solved by iteration because the ESWL depends on the depth.
#pragma once

#include <cstdint>

#include "common/core/half_inch_rounding.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

struct CbrThickness {
  // Inches above the layer: rounded to the nearest 0.5 in when the iteration
  // closes, the last computed value unrounded when it does not.
  float thickness = 0.0f;
  float unrounded_thickness = 0.0f;  // in, the last computed value before rounding
  float equivalent_pressure = 0.0f;  // psi: ESWL / tire contact area, last iteration
  bool closed = true;                // false: 30 trials without two within 0.125 in
};

using pave::round_to_half_inch;

// Load repetition factor of curve 1..8 for the given coverages.
float load_repetition_factor(int32_t alpha_curve, float coverages);

// The coverages at which curve 1..8 gives the load repetition factor `alpha`: the
// inverse of load_repetition_factor, which rises with log10(coverages) on each of its
// three pieces (the straight line below 10 coverages, the cubic from 10 to 10000, the
// straight continuation above). Infinite where the coverages exceed a float.
float coverages_at_factor(int32_t alpha_curve, float alpha);

// ESWL factor of the aircraft type at a depth in inches: a cubic through the four
// tabled factors of the 30-inch segment holding the depth, and beyond 90 in a
// straight line that reaches 1 at 190 in.
float eswl_factor_at_depth(const AircraftType& type, float depth);

// The ESWL of the aircraft type at `load` (lb) at `depth` (in), divided by the
// contact area of one tire: psi.
float eswl_pressure(const AircraftType& type, float load, float depth);

// The CBR thickness equation: the thickness (in) that the load repetition factor
// `alpha` gives for the ESWL pressure `pressure` (psi) of a tire of contact area
// `area` (sq in) on a layer of `strength` (CBR).
float thickness_equation(float alpha, float area, float pressure, float strength);

// Thickness that the aircraft type at `load` (lb) needs above a layer of `strength`
// (CBR or frost support index) for `coverages`. When 30 trials do not close, the
// result says so and holds the last computed thickness. A strength or coverages of
// 0 or less (or a curve number outside 1..8) gives a thickness of 0.
CbrThickness cbr_thickness(const AircraftType& type, float coverages, float strength, float load);

}  // namespace pave::flex
