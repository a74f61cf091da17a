// Depth of frost penetration from the air freezing index (degree days) and the dry
// density of the subgrade, interpolated in the frost depth table, shared by both
// programs.
#pragma once

namespace pave {

// The outcome of a depth lookup.
struct FrostDepth {
  bool found = false;  // false: outside the table (or degree days of 0 or less)
  float depth = 0.0f;  // inches, when found
};

// Interpolates the frost depth table for `degree_days` (degree days) and
// `dry_density` (lb/cu ft): linear in log10(degree days) and in density, on
// log10(depth). Above 4500 degree days or above 150 lb/cu ft the lookup fails;
// below the table it extrapolates from the first interval. Degree days of 0 or less
// have no logarithm and fail as well.
FrostDepth frost_depth(float degree_days, float dry_density);

}  // namespace pave
