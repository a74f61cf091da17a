// Overlay thicknesses, steel and dowels for the three traffic areas.
#include "rigidpave/core/overlay_design.hpp"

#include <cmath>

#include "common/core/design_period.hpp"

namespace pave::rigid {

namespace {

// The single-precision value of 1 / 1.4.
constexpr float kInversePartialBondExponent = 1.0f / 1.4f;

float power(float x, float exponent) {
  return float(std::pow(double(x), double(exponent)));
}

// Partially bonded overlay: (h^1.4 - Cr he'^1.4)^(1/1.4), 0 when the existing slab
// alone suffices.
float partially_bonded_thickness(float h, float effective_existing, float cond_index) {
  float required = power(h, 1.4f);
  float existing = cond_index * power(effective_existing, 1.4f);
  if (existing >= required) return 0.0f;
  return power(required - existing, kInversePartialBondExponent);
}

// Unbonded overlay: sqrt(h^2 - Cr he'^2), 0 when the existing slab alone suffices.
float unbonded_thickness(float h, float effective_existing, float cond_index) {
  if (cond_index * (effective_existing * effective_existing) >= h * h) return 0.0f;
  return float(std::sqrt(double(h * h - cond_index * (effective_existing * effective_existing))));
}

RigidOverlay rigid_overlay(float computed, float area, float length, float working_stress) {
  RigidOverlay overlay;
  apply_steel_rule(computed, area, length, working_stress);
  overlay.steel_area = area;
  overlay.slab_length = length;
  overlay.thickness = with_minimum(computed, kMinimumSlabThickness);
  overlay.dowels = dowel_and_joint_rule(overlay.thickness.shown, true);
  return overlay;
}

}  // namespace

ShownThickness with_minimum(float computed, float minimum) {
  ShownThickness t;
  t.computed = computed;
  t.raised = computed < minimum;
  t.shown = t.raised ? minimum : computed;
  return t;
}

float limit_flexible_overlay_factor(float f) {
  if (f > 1.0f) f = 1.0f;
  if (f < 0.6f) f = 0.4f;
  return f;
}

float flexible_overlay_factor(float coverages, float k, float pass_to_coverage_ratio) {
  float departures = coverages * pass_to_coverage_ratio / kDesignPeriodYears;
  float x = k <= 275.0f ? 2.2726f + 0.005277f * k : 1.299f + 0.0088541f * k;
  float f = 0.9f + 0.1676f * (float(std::log10(double(departures))) - x);
  return limit_flexible_overlay_factor(f);
}

OverlayDesign overlay_design(const Catalogue& catalogue, const RigidInputs& inputs,
                             const OverlayBasis& basis) {
  OverlayDesign design;
  const RigidControlling& controlling = basis.controlling;
  const AircraftType& controlling_type = catalogue.aircraft[controlling.controlling_type];
  float h_critical = basis.slab_thickness;
  float hb_critical = h_critical;
  if (inputs.base_slab_strength != inputs.new_concrete_strength) {
    design.existing_slab_sized = true;
    design.existing_slab = slab_thickness_routine(
        controlling_type, inputs.design_option, basis.stiffness_factor,
        controlling.equivalent_coverages, inputs.base_slab_strength,
        controlling.entry[controlling.controlling_entry].mix_design_load_copy);
    hb_critical = design.existing_slab.thickness;
  }
  const float he = inputs.base_slab_thickness;
  const float cr = inputs.cond_index_rigid;
  const float cb = inputs.cond_index_flexible;
  const std::array<float, 3> factors = {1.0f, kNoncriticalFactor, kEdgeFactor};

  std::array<OverlayArea, 3>& areas = design.areas;
  float bonded_critical_length = 0.0f;
  float unbonded_critical_length = 0.0f;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    OverlayArea& area = areas[i];
    area.area_label = kTrafficAreas[i];
    float h = i == 0 ? h_critical : factors[i] * h_critical;
    float hb = i == 0 ? hb_critical : factors[i] * hb_critical;
    area.existing_concrete_thickness = hb;

    // Existing slab expressed in the new concrete. An existing concrete that needs
    // no thickness (h_b = 0, as for a strength of 0 or less) counts as no slab at all;
    // any other h_b, also a negative one from absurdly little traffic, goes through
    // the ratio.
    float effective = hb != 0.0f ? h * he / hb : 0.0f;
    if (effective <= 0.0f) effective = 0.001f;
    area.effective_existing_thickness = effective;

    float bonded = partially_bonded_thickness(h, effective, cr);
    float unbonded = unbonded_thickness(h, effective, cr);

    area.flexible_factor =
        flexible_overlay_factor(controlling.equivalent_coverages, basis.k_top_of_base,
                                controlling_type.pass_to_coverage_ratio);
    float flexible = 2.5f * (area.flexible_factor * hb - cb * he);
    if (flexible < 0.0f) flexible = 0.0f;

    // Steel on the computed thicknesses; the edge slabs keep the critical-area joint
    // spacing of the same overlay and get the steel that spacing needs.
    float bonded_area = inputs.steel_area_input;
    float bonded_length = inputs.slab_length_input;
    float unbonded_area = inputs.steel_area_input;
    float unbonded_length = inputs.slab_length_input;
    if (i == 2) {
      bonded_area = 0.0f;
      bonded_length = bonded_critical_length;
      unbonded_area = 0.0f;
      unbonded_length = unbonded_critical_length;
    }
    area.partially_bonded =
        rigid_overlay(bonded, bonded_area, bonded_length, inputs.steel_working_stress);
    area.unbonded =
        rigid_overlay(unbonded, unbonded_area, unbonded_length, inputs.steel_working_stress);
    if (i == 0) {
      bonded_critical_length = area.partially_bonded.slab_length;
      unbonded_critical_length = area.unbonded.slab_length;
    }

    area.required = with_minimum(h, kMinimumSlabThickness);
    area.flexible = with_minimum(flexible, kMinimumFlexibleOverlay);
    area.partially_bonded_shown = cr >= kPartialBondConditionIndex;
  }
  return design;
}

}  // namespace pave::rigid
