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
  float equivalent_pressure = 0.0f;  // psi: ESWL / tire contact area, last iteration
  bool closed = true;                // false: 30 trials without two within 0.125 in
};

using pave::round_to_half_inch;

// Load repetition factor of curve 1..8 for the given coverages.
float load_repetition_factor(int32_t alpha_curve, float coverages);

// ESWL factor of the aircraft type at a depth in inches: a cubic through the four
// tabled factors of the 30-inch segment holding the depth, and beyond 90 in a
// straight line that reaches 1 at 190 in.
float eswl_factor_at_depth(const AircraftType& type, float depth);

// The equivalent single-wheel pressure (psi) of the aircraft type at `load` (lb) and
// `depth` (in): the ESWL of one main gear at that depth over the contact area of one
// tire.
float equivalent_pressure(const AircraftType& type, float load, float depth);

// The thickness equation of the CBR method, in inches: the thickness over a layer of
// `strength` (CBR) for a load repetition factor `alpha`, a tire contact area `area`
// (sq in) and an equivalent single-wheel pressure `pressure` (psi, the ESWL over the
// contact area). Below a strength-to-pressure ratio of 0.22
//   t = alpha sqrt(area (pressure / (8.1 strength) - 1 / pi)),
// above it a curve in g = log10(strength / pressure) times alpha sqrt(area).
float cbr_thickness_equation(float alpha, float area, float pressure, float strength);

// Thickness that the aircraft type at `load` (lb) needs above a layer of `strength`
// (CBR or frost support index) for `coverages`. When 30 trials do not close, the
// result says so and holds the last computed thickness. A strength or coverages of
// 0 or less (or a curve number outside 1..8) gives a thickness of 0.
CbrThickness cbr_thickness(const AircraftType& type, float coverages, float strength, float load);

}  // namespace pave::flex
