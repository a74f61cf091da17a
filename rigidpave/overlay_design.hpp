// Overlay design: a partially bonded and an unbonded concrete overlay and a flexible
// overlay on an existing concrete slab, for the three traffic areas.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"
#include "rigidpave/steel_and_joints.hpp"

namespace pave::rigid {

inline constexpr float kMinimumFlexibleOverlay = 4.0f;  // in
// A partially bonded overlay is designed only on a slab of at least this condition.
inline constexpr float kPartialBondConditionIndex = 0.75f;

// A thickness of the overlay tables: shown at its minimum when the computed value
// is below it, with the computed value in a marker "(xx.x)".
struct ShownThickness {
  float computed = 0.0f;
  float shown = 0.0f;
  bool raised = false;  // computed below the minimum: the marker holds the computed value
};

ShownThickness with_minimum(float computed, float minimum);

// One rigid overlay row: thickness, steel and the dowels of its shown thickness.
struct RigidOverlay {
  ShownThickness thickness;
  float steel_area = 0.0f;   // sq in per ft; 0 = no steel: the joint spacing text is shown
  float slab_length = 0.0f;  // ft
  DowelsAndJoints dowels;    // for the shown thickness, overlay joint spacing
};

// The numbers of the results table of one traffic area.
struct OverlayArea {
  std::string_view area_label;
  ShownThickness required;                    // new-pavement thickness of the area, minimum 6.0
  float existing_concrete_thickness = 0.0f;   // h_b of the area
  float effective_existing_thickness = 0.0f;  // he'
  bool partially_bonded_shown = false;        // condition index for a rigid overlay of 0.75 or more
  RigidOverlay partially_bonded;              // "PART BND"
  RigidOverlay unbonded;                      // "NO BOND "
  float flexible_factor = 0.0f;               // F
  ShownThickness flexible;                    // "FLEXIBLE", minimum 4.0
};

// Flexible-overlay factor F = 0.9 + 0.1676 (log10 D - X), D the equivalent annual
// departures Cv x ratio / 20 and X a line in k; above 1 it is 1, below 0.6 it is 0.4.
float flexible_overlay_factor(float coverages, float k, float pass_to_coverage_ratio);

// The limits of F: above 1 becomes 1, below 0.6 becomes 0.4.
float limit_flexible_overlay_factor(float f);

// The overlay numbers of the three traffic areas from slab_thickness, the existing
// slab and the steel input. Runs the thickness routine once more for the strength of
// the existing concrete when it differs from the new concrete (its non-closure
// message goes to the screen). The state's steel input is not altered.
std::array<OverlayArea, 3> overlay_design(const RigidState& state, Console& console);

}  // namespace pave::rigid
