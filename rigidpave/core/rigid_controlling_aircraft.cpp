// Controlling aircraft of the rigid traffic mix, sized by the slab thickness.
#include "rigidpave/core/rigid_controlling_aircraft.hpp"

namespace pave::rigid {

RigidControlling controlling_aircraft(const Catalogue& catalogue, const RigidInputs& inputs,
                                      float stiffness) {
  // The shared reduction decides which entries to size and at what coverages; the callback
  // supplies only the slab routine, with the strength, design option and stiffness held the same
  // for each call so the thicknesses can be compared.
  return find_controlling_aircraft(
      catalogue.aircraft, inputs.traffic, [&](float coverages, int32_t type, float load) {
        return slab_thickness_routine(catalogue.aircraft[type], inputs.design_option, stiffness,
                                      coverages, inputs.new_concrete_strength, load);
      });
}

float equivalent_departures(const Catalogue& catalogue, const RigidControlling& controlling) {
  return annual_departures(catalogue.aircraft[controlling.controlling_type].pass_to_coverage_ratio,
                           controlling.equivalent_coverages);
}

float entry_equivalent_departures(const Catalogue& catalogue, const RigidControlling& controlling,
                                  int32_t i) {
  // Uses the controlling aircraft's ratio, not that of entry i, because the entry's equivalent
  // coverages are already expressed in the controlling aircraft's terms.
  return annual_departures(catalogue.aircraft[controlling.controlling_type].pass_to_coverage_ratio,
                           controlling.entry[i].mix_equivalent_coverages);
}

}  // namespace pave::rigid
