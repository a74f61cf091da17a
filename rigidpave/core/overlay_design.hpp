// Overlay design: a partially bonded and an unbonded concrete overlay and a flexible
// overlay on an existing concrete slab, for the three traffic areas.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_controlling_aircraft.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/core/slab_thickness.hpp"
#include "rigidpave/core/steel_and_joints.hpp"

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
// departures Cv x ratio / design period and X a line in k; above 1 it is 1, below 0.6 it is 0.4.
float flexible_overlay_factor(float coverages, float k, float pass_to_coverage_ratio);

// The limits of F: above 1 becomes 1, below 0.6 becomes 0.4.
float limit_flexible_overlay_factor(float f);

// What the overlay design starts from: the design of a new slab for the traffic on
// the foundation of the inputs.
struct OverlayBasis {
  const RigidControlling& controlling;
  float slab_thickness = 0.0f;    // in, the controlling aircraft's, unrounded
  float k_top_of_base = 0.0f;     // pci
  float stiffness_factor = 0.0f;  // in
};

// The overlays of the three traffic areas.
struct OverlayDesign {
  // The existing concrete has a strength of its own: the slab thickness it would
  // need is computed for it (existing_slab), else it is the new slab's thickness.
  bool existing_slab_sized = false;
  SlabIteration existing_slab;
  std::array<OverlayArea, 3> areas;
};

// The overlay numbers of the three traffic areas from the new slab thickness, the
// existing slab and the steel input of `inputs`.
OverlayDesign overlay_design(const Catalogue& catalogue, const RigidInputs& inputs,
                             const OverlayBasis& basis);

}  // namespace pave::rigid
