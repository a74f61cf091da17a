// The designed rigid section as a drawing to scale. A new pavement: one column per
// traffic area (CRITICAL, NONCRIT, EDGE), each with its slab (the thickness shown
// in the results, at least 6 in) over the bases: stabilized subbase, granular base
// and, on a frost group, the non-frost base. An overlay: one column per overlay of
// the critical area (partially bonded where designed, unbonded, flexible), each
// over the existing slab and the bases. Below them the subgrade with its modulus k
// (or frost group and frost index of reaction), and the depth of frost penetration,
// dashed, where frost is considered. A light-aircraft design is one column: its
// concrete slab and, where the soil conditions need one, the 4-inch subbase, on a
// subgrade named by its soil classification, drainage and frost.
#pragma once

#include <string>
#include <vector>

#include "common/core/units.hpp"
#include "common/drawing/section_drawing.hpp"
#include "rigidpave/core/light_design.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// The subgrade's k is labelled in the units `system` (the thicknesses stay in inches;
// section::in_millimetres turns them).
section::SectionDrawing rigid_section_drawing(const RigidInputs& inputs, const RigidDesign& design,
                                              std::vector<std::string> title_lines,
                                              units::UnitSystem system = units::UnitSystem::us);

section::SectionDrawing rigid_light_section_drawing(const LightInputs& inputs,
                                                    const LightDesign& light,
                                                    std::vector<std::string> title_lines);

}  // namespace pave::rigid
