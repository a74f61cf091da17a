// Slab thickness: the thickness of a concrete slab whose edge stress under the main
// gear of an aircraft equals the allowable stress of the concrete, adjusted for the
// number of coverages (factor 1 at 5000 coverages).
#pragma once

#include <cstdint>

#include "common/console.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// The aircraft data and foundation stiffness that one thickness computation uses.
struct SlabLoading {
  float main_gear_load_fraction = 0.0f;
  float gear_divisor = 0.0f;
  float a = 0.0f;  // stress coefficients of the gear orientation designed for
  float b = 0.0f;
  float c = 0.0f;
  float stiffness_factor = 0.0f;  // E / ((1 - mu^2) k 12), in
};

// Outcome of the edge-stress iteration.
struct SlabIteration {
  float thickness = 0.0f;     // after the coverage adjustment, unrounded
  bool closed = true;         // false: 30 new thicknesses without two within 0.001 in
  float last_iterate = 0.0f;  // the last iterated thickness, before the adjustment
};

// Coverage factor on the iterated thickness: 1 + A (log10 Cv - log10 5000), with
// A = 0.15603 above 5000 coverages and 0.07058 otherwise.
float coverage_factor(float coverages);

// The edge-stress iteration from h = 10 in with the coverage adjustment, for
// coverages Cv, flexural strength R (psi) and design load W (lb). A strength or a
// number of coverages of 0 or less gives a thickness of 0.
SlabIteration iterate_slab_thickness(float coverages, float strength, const SlabLoading& loading,
                                     float load);

// The coefficients of aircraft `aircraft` for the state's design option and its
// stiffness factor. A design option other than 2 uses the coefficients of the gear
// parallel to the joint.
SlabLoading slab_loading(const RigidState& state, int32_t aircraft);

// The thickness routine: as iterate_slab_thickness for aircraft `aircraft` of the
// catalogue; when the iteration does not close, writes the non-closure message on
// the screen and returns the thickness from the last iterate.
float slab_thickness_routine(const RigidState& state, Console& console, float coverages,
                             float strength, int32_t aircraft, float load);

// stiffness_factor = elastic_modulus / ((1 - poissons_ratio^2) k_top_of_base 12).
void compute_stiffness_factor(RigidState& state);

// slab_thickness of the controlling aircraft: the thickness routine for the
// equivalent coverages, the new concrete strength and the design load of the
// controlling mix entry.
void compute_slab_thickness(RigidState& state, Console& console);

// Thickness factors of the three traffic areas: CRITICAL, NONCRIT, EDGE.
inline constexpr float kNoncriticalFactor = 0.9f;
inline constexpr float kEdgeFactor = 0.7f;

}  // namespace pave::rigid
