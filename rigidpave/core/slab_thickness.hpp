// Slab thickness: the thickness of a concrete slab whose edge stress under the main
// gear of an aircraft equals the allowable stress of the concrete, adjusted for the
// number of coverages (factor 1 at 5000 coverages).
#pragma once

#include <cstdint>

#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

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
  float thickness = 0.0f;     // in, after the coverage adjustment, unrounded
  bool closed = true;         // false: 30 new thicknesses without two within 0.001 in
  float last_iterate = 0.0f;  // in, the last iterated thickness, before the adjustment
};

// Radius of relative stiffness l (in) of a slab of thickness h (in) on a foundation
// of stiffness factor `stiffness_factor` (in): (h^3 x factor)^(1/4), of a product of
// 0 or less taken as 0.001. The edge-stress coefficients are fitted for l of 20 to 80 in.
float radius_of_relative_stiffness(float thickness, float stiffness_factor);
inline constexpr float kFittedRadiusLowest = 20.0f;   // in
inline constexpr float kFittedRadiusHighest = 80.0f;  // in

// Coverage factor on the iterated thickness: 1 + A (log10 Cv - log10 5000), with
// A = 0.15603 above 5000 coverages and 0.07058 otherwise.
float coverage_factor(float coverages);

// The edge-stress iteration from h = 10 in with the coverage adjustment, for
// coverages Cv, flexural strength R (psi) and design load W (lb). A strength or a
// number of coverages of 0 or less gives a thickness of 0.
SlabIteration iterate_slab_thickness(float coverages, float strength, const SlabLoading& loading,
                                     float load);

// The loading of `aircraft` with its gear at `orientation` to the joint (the
// coefficient set of the angled or of the parallel gear) on a foundation of
// stiffness factor `stiffness_factor` (in).
SlabLoading slab_loading(const AircraftType& aircraft, GearOrientation orientation,
                         float stiffness_factor);

// The thickness routine: iterate_slab_thickness for `aircraft` of the catalogue at
// `coverages`, flexural strength `strength` (psi) and design load `load` (lb).
SlabIteration slab_thickness_routine(const AircraftType& aircraft, GearOrientation orientation,
                                     float stiffness_factor, float coverages, float strength,
                                     float load);

// Radius-of-stiffness factor of the slab on its foundation (in):
// E / ((1 - mu^2) k 12) for the elastic modulus E (psi), Poisson's ratio mu and the
// modulus on top of the base k (pci).
float stiffness_factor(float elastic_modulus, float poissons_ratio, float k_top_of_base);

// Thickness factors of the three traffic areas: CRITICAL, NONCRIT, EDGE.
inline constexpr float kNoncriticalFactor = 0.9f;
inline constexpr float kEdgeFactor = 0.7f;

}  // namespace pave::rigid
