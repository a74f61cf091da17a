// The rigid design pass.
#include "rigidpave/core/rigid_design.hpp"

namespace pave::rigid {

// Runs the design as a chain in which each step needs the one before: the base modulus gives the
// stiffness factor, that factor helps find the controlling aircraft, and that aircraft sets the
// slab thickness. The pavement type then decides which one of the two optional results is filled.
RigidDesign design(const Catalogue& catalogue, const RigidInputs& inputs) {
  RigidDesign result;
  result.foundation = foundation_modulus(inputs);
  result.stiffness_factor = stiffness_factor(inputs.elastic_modulus, inputs.poissons_ratio,
                                             result.foundation.k_top_of_base);
  result.controlling = controlling_aircraft(catalogue, inputs, result.stiffness_factor);
  const RigidControlling& controlling = result.controlling;
  // Two different indexes are in play: controlling_type selects from the catalogue,
  // controlling_entry from the entries of the controlling result.
  result.slab = slab_thickness_routine(
      catalogue.aircraft[controlling.controlling_type], inputs.design_option,
      result.stiffness_factor, controlling.equivalent_coverages, inputs.new_concrete_strength,
      controlling.entry[controlling.controlling_entry].mix_design_load_copy);
  result.equivalent_departures = equivalent_departures(catalogue, controlling);
  if (inputs.pavement_type == PavementType::new_pavement) {
    // The thickness goes in unrounded, since the rows derive the other areas from it before
    // rounding.
    result.new_pavement = new_pavement_rows(inputs, result.slab.thickness);
  } else {
    result.overlay = overlay_design(catalogue, inputs,
                                    {controlling, result.slab.thickness,
                                     result.foundation.k_top_of_base, result.stiffness_factor});
  }
  return result;
}

}  // namespace pave::rigid
