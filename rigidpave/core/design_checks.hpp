// The design checks of a rigid design: the frost protection of the pavement, the
// range of the stress model, and for an overlay design the existing slab against the
// new slab needed in each traffic area.
#pragma once

#include "common/core/design_check.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The checks of a regular design, in this order:
// - "frost", when frost is considered and the depth of frost penetration is greater
//   than 0: the total thickness of the critical area, the slab as shown and the bases
//   under it (in an overlay design the existing slab and the bases, without the
//   overlay), against the depth of frost penetration;
// - "stress_model": the radius of relative stiffness of the controlling aircraft's
//   slab (at its last iterated thickness) within the 20 to 80 in the edge-stress
//   coefficients were fitted for; outside it the thickness is extrapolated;
// - in an overlay design "overlay_critical", "overlay_noncritical" and "overlay_edge":
//   the effective thickness of the existing slab (he', in new concrete) against the
//   thickness of new slab the area needs. Passed when it is less, so that the overlay
//   makes up the difference; failed when the existing slab alone carries the traffic,
//   the overlay formulas give nothing and the overlays shown are only their minimums.
DesignChecks design_checks(const RigidInputs& inputs, const RigidDesign& design);

}  // namespace pave::rigid
