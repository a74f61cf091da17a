// Rounding of design thicknesses to the nearest half inch, used by the flexible
// totals, the stabilized layers and the concrete slab.
#pragma once

#include <cmath>

namespace pave {

// trunc(2 (x + 0.25)) / 2 with truncation toward zero: 12.74 -> 12.5, 12.75 -> 13.0.
inline float round_to_half_inch(float thickness) {
  return std::trunc(2.0f * (thickness + 0.25f)) / 2.0f;
}

}  // namespace pave
