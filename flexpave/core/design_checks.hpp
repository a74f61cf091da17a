// The design checks of a flexible design: the frost protection of the pavement, when
// frost is considered and the depth of frost penetration is known.
#pragma once

#include "common/core/design_check.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/light_design.hpp"

namespace pave::flex {

// The checks of a design: the frost protection of the critical area's total thickness
// (surface, base and subbases, in), when the subgrade frost code is 0 to 4 and the
// depth of frost penetration is greater than 0.
DesignChecks design_checks(const FlexInputs& inputs, const FlexDesign& design);

// The checks of a light-aircraft design, on the total of its section.
DesignChecks light_design_checks(const FlexInputs& inputs, const LightDesign& light);

}  // namespace pave::flex
