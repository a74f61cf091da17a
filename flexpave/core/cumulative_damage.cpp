// Miner's rule over the flexible mix on the CBR thickness relation.
#include "flexpave/core/cumulative_damage.hpp"

#include <cmath>
#include <limits>

namespace pave::flex {

namespace {

// The entries' coverages of the design pass.
MixTable<float> applied_coverages(const FlexDesign& design) {
  // Entries count from 1; slot 0 and the slots past mix_count keep their initial value.
  MixTable<float> coverages{};
  for (int32_t i = 1; i <= design.controlling.mix_count; ++i) {
    coverages[static_cast<std::size_t>(i)] = design.controlling.entry[i].mix_coverages;
  }
  return coverages;
}

// The aircraft comes from the inputs and the load from the design, both at index i, so the two
// tables must hold the mix in the same order.
float entry_coverages_to_failure(const Catalogue& catalogue, const FlexInputs& inputs,
                                 const FlexDesign& design, float strength, float thickness,
                                 int32_t i) {
  return coverages_to_failure(catalogue.aircraft[inputs.traffic.mix[i].mix_type],
                              design.controlling.entry[i].mix_design_load_copy, strength,
                              thickness);
}

LayerDamage damage_on_layer(const Catalogue& catalogue, const FlexInputs& inputs,
                            const FlexDesign& design, float strength, float design_total) {
  LayerDamage layer;
  layer.strength = strength;
  // This has to come before the search below, which takes the damage at the design thickness as an
  // argument.
  layer.at_design = layer_damage(catalogue, inputs, design, strength, design_total);
  const int32_t count = design.controlling.mix_count;
  const MixTable<float> coverages = applied_coverages(design);
  // The search gets the summed damage as a function of thickness. The applied coverages do not
  // depend on thickness and are gathered once, outside the function; only the coverages to failure
  // are worked out again for each trial.
  layer.unit = unit_damage_thickness(
      [&](float thickness) {
        float cdf = 0.0f;
        for (int32_t i = 1; i <= count; ++i) {
          cdf += damage_share(
              coverages[static_cast<std::size_t>(i)],
              entry_coverages_to_failure(catalogue, inputs, design, strength, thickness, i));
        }
        return cdf;
      },
      design_total, layer.at_design.cdf, kDamageSearchLimit);
  return layer;
}

}  // namespace

// Runs the thickness relation backwards. Thickness is proportional to the repetition factor, so
// the thickness at factor 1 divides the given one to yield the factor it can carry: 20 in over 25
// in gives 0.8, which the aircraft's curve turns into coverages.
float coverages_to_failure(const AircraftType& type, float load, float strength, float thickness) {
  if (!(strength > 0.0f) || type.alpha_curve < 1 || type.alpha_curve > 8) return 0.0f;
  // A negative or NaN thickness counts as 0.
  const float depth = thickness > 0.0f ? thickness : 0.0f;
  const float per_unit_factor =
      thickness_equation(1.0f, type.tire_contact_area, eswl_pressure(type, load, depth), strength);
  // When the relation asks for no thickness at all, no number of coverages leads to failure; the
  // test also keeps a zero out of the division below.
  if (!(per_unit_factor > 0.0f)) return std::numeric_limits<float>::infinity();
  return coverages_at_factor(type.alpha_curve, depth / per_unit_factor);
}

MixDamage layer_damage(const Catalogue& catalogue, const FlexInputs& inputs,
                       const FlexDesign& design, float strength, float thickness) {
  return mix_damage(
      design.controlling.mix_count, applied_coverages(design), thickness, [&](int32_t i) {
        return entry_coverages_to_failure(catalogue, inputs, design, strength, thickness, i);
      });
}

FlexCumulativeDamage cumulative_damage(const Catalogue& catalogue, const FlexInputs& inputs,
                                       const FlexDesign& design) {
  FlexCumulativeDamage damage;
  // Damage is taken at the unrounded design thickness, here and for the subbases.
  damage.subgrade = damage_on_layer(catalogue, inputs, design, subgrade_strength(inputs),
                                    design.above_subgrade.unrounded_thickness);
  damage.subbase_count = inputs.subbase_count;
  // Subbases count from 1, and with a count of 0 only the subgrade is evaluated.
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    damage.subbase[j] = damage_on_layer(catalogue, inputs, design, subbase_strength(inputs, j),
                                        design.above_subbase[j].unrounded_thickness);
  }
  return damage;
}

}  // namespace pave::flex
