// The ACN of an aircraft on a rigid pavement: the reference slab thickness at which
// the largest interior bending stress under one main gear equals the standard working
// stress on a standard subgrade, and the derived single wheel at the standard tire
// pressure that gives that stress in that slab. Westergaard's interior case with the
// standard concrete (E = 4,000,000 psi, Poisson's ratio 0.15) and the tire prints of
// the interior-load influence charts.
#pragma once

#include "acnpcn/core/acn_standards.hpp"
#include "common/gear/gear_model.hpp"
#include "common/gear/interior_stress.hpp"

namespace pave::acn {

struct RigidAcn {
  Subgrade subgrade = Subgrade::A;
  double k = 0.0;                    // pci, of the standard subgrade
  double reference_thickness = 0.0;  // in
  double radius_of_stiffness = 0.0;  // in, of the reference slab
  double dswl = 0.0;                 // lb, at the standard tire pressure
  double acn = 0.0;
};

// Radius of relative stiffness (in) of a slab `thickness` in thick of the standard
// concrete on a foundation of modulus `k` pci: (E h^3 / (12 (1 - nu^2) k))^(1/4).
double radius_of_stiffness(double thickness, double k);

// The largest interior bending stress (psi) of `gear` in a slab `thickness` in thick
// on `k` pci: 6 M / h^2 of the largest principal moment under the gear.
double interior_stress(const catalogue::InteriorGear& gear, double thickness, double k);

// The ACN of `model` (gross load, share on the main gears and tire pressure as it
// holds them) on the standard rigid subgrade `subgrade`.
RigidAcn rigid_acn(const catalogue::AircraftModel& model, Subgrade subgrade);

}  // namespace pave::acn
