/*
 * Adds up the layers of a section and sets the total against the frost penetration; regular and
 * light designs both end in frost_checks, so the same conditions apply to them.
 */
#include "flexpave/core/design_checks.hpp"

namespace pave::flex {

namespace {

DesignChecks frost_checks(const FlexInputs& inputs, float total) {
  DesignChecks checks;
  // A depth of 0, which a failed lookup leaves behind, gives an empty list just as code -1 does.
  if (inputs.subgrade_frost_code >= 0 && inputs.frost_penetration > 0.0f) {
    checks.push_back(frost_protection_check(total, inputs.frost_penetration));
  }
  return checks;
}

}  // namespace

DesignChecks design_checks(const FlexInputs& inputs, const FlexDesign& design) {
  const AreaThicknesses& critical = design.areas.areas[0];
  float total = critical.surface_thickness;
  // Slot 1 is the base and slot j + 1 is subbase j, so two subbases make the loop run from 1 to 3.
  for (int32_t layer = 1; layer <= design.areas.subbase_count + 1; ++layer) {
    total += critical.layer_thickness[static_cast<std::size_t>(layer)];
  }
  return frost_checks(inputs, total);
}

DesignChecks light_design_checks(const FlexInputs& inputs, const LightDesign& light) {
  const LayerSection& s = light.section;
  return frost_checks(inputs, s.surface_thickness + s.base_thickness + s.subbase_thickness[1]);
}

}  // namespace pave::flex
