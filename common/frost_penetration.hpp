// Depth of frost penetration from the air freezing index (degree days) and the dry
// density of the subgrade, interpolated in the frost depth table, shared by both
// programs.
#pragma once

#include "common/console.hpp"

namespace pave {

// The outcome of a depth lookup.
struct FrostDepth {
  bool found = false;  // false: outside the table (or degree days of 0 or less)
  float depth = 0.0f;  // inches, when found
};

// Interpolates the frost depth table: linear in log10(degree days) and in density,
// on log10(depth). Above 4500 degree days or above 150 lb/cu ft the lookup fails;
// below the table it extrapolates from the first interval. Degree days of 0 or less
// have no logarithm and fail as well.
FrostDepth frost_depth(float degree_days, float dry_density);

// The screen of a failed table lookup: "INTERPOLATION ROUTINE FAILURE" and a pause.
void write_interpolation_failure(Console& console);

// What a failed lookup does beyond its screen.
enum class FrostFailure {
  request_review,  // flexpave: run_status = 6, the design parameters are reviewed again
  screen_only,     // rigidpave: nothing but the screen
};

// Sets state.frost_penetration from state.degree_days and state.dry_density. On
// failure frost_penetration is left as it was, the failure screen is shown and,
// for request_review, run_status is set to 6. A state with a frost_table_ready
// field gets it set to 1 (the table is held in logarithms from the first lookup on).
template <class State>
void frost_penetration_lookup(State& state, Console& console, FrostFailure on_failure) {
  if constexpr (requires { state.frost_table_ready; }) state.frost_table_ready = 1;
  const FrostDepth result = frost_depth(state.degree_days, state.dry_density);
  if (result.found) {
    state.frost_penetration = result.depth;
    return;
  }
  if (on_failure == FrostFailure::request_review) state.run_status = 6;
  write_interpolation_failure(console);
}

}  // namespace pave
