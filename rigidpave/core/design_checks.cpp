/*
 * Turns a finished rigid design into a list of pass or fail findings, each with a sentence that
 * quotes the numbers compared. The entry point at the end adds the frost check only when it
 * applies, then the stress-model check, then one check per traffic area for an overlay design. The
 * helpers above it read the design and inputs without changing them, so the order of the pushes is
 * the order of the list.
 */
#include "rigidpave/core/design_checks.hpp"

#include <array>
#include <cstdio>
#include <string_view>

namespace pave::rigid {

namespace {

// Indexed in step with the overlay areas, whose factors run critical, noncritical, edge;
// reordering one alone would mislabel the checks.
constexpr std::array<std::string_view, 3> kAreaNames = {"critical", "noncritical", "edge"};

std::string one_decimal_inches(float inches) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f in", static_cast<double>(inches));
  return text;
}

// The bases under the slab, in: the stabilized subbase, the granular base and, in a
// frost group, the non-frost base.
float bases_thickness(const RigidInputs& inputs) {
  float total = inputs.stabilized_base_thickness + inputs.granular_base_thickness;
  // Outside codes 1 to 4 the non-frost base is left out, even if the inputs hold a thickness for
  // it.
  if (inputs.frost_code >= 1 && inputs.frost_code <= 4) total += inputs.nonfrost_base_thickness;
  return total;
}

DesignCheck stress_model_check(const RigidDesign& design) {
  const float l = radius_of_relative_stiffness(design.slab.last_iterate, design.stiffness_factor);
  // Both limits count as inside the range.
  const bool fitted = l >= kFittedRadiusLowest && l <= kFittedRadiusHighest;
  const std::string compared =
      "the radius of relative stiffness of the controlling aircraft's "
      "slab, l = " +
      one_decimal_inches(l) + ", is ";
  const std::string range = "the 20 to 80 in the edge-stress coefficients were fitted for";
  return {"stress_model", fitted,
          fitted ? compared + "within " + range
                 : compared + "outside " + range + ": the slab thickness is extrapolated"};
}

DesignCheck overlay_check(std::string_view area_name, const OverlayArea& area) {
  // The computed thickness, not the shown one, so the minimum slab does not affect the outcome.
  // With 5.2 in computed and 5.6 in effective the check fails, though the table shows the minimum.
  const float needed = area.required.computed;
  const float effective = area.effective_existing_thickness;
  const std::string compared = std::string(area_name) +
                               " area: the effective thickness of the existing slab, " +
                               inches_text(effective) + " of new concrete, is ";
  // Equal thicknesses go to the failing branch, matching the overlay formulas, which give a
  // positive thickness only when the existing slab falls short.
  if (effective < needed) {
    return {"overlay_" + std::string(area_name), true,
            compared + "less than the " + inches_text(needed) +
                " of new slab needed: the overlay makes up the difference"};
  }
  return {"overlay_" + std::string(area_name), false,
          compared + "at least the " + inches_text(needed) +
              " of new slab needed: the existing slab carries the traffic alone, and the "
              "overlays shown are their minimum thicknesses"};
}

}  // namespace

DesignChecks design_checks(const RigidInputs& inputs, const RigidDesign& design) {
  DesignChecks checks;
  if (inputs.frost_considered && inputs.frost_penetration > 0.0f) {
    float top = 0.0f;
    if (design.new_pavement) top = (*design.new_pavement)[0].shown_thickness;
    // Placed after the new-pavement line so that the existing slab wins if both results are
    // present; with neither, only the bases count.
    if (design.overlay) top = inputs.base_slab_thickness;
    checks.push_back(
        frost_protection_check(top + bases_thickness(inputs), inputs.frost_penetration));
  }
  checks.push_back(stress_model_check(design));
  if (design.overlay) {
    for (std::size_t a = 0; a < kAreaNames.size(); ++a) {
      checks.push_back(overlay_check(kAreaNames[a], design.overlay->areas[a]));
    }
  }
  return checks;
}

}  // namespace pave::rigid
