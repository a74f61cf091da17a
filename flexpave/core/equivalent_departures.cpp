// Controlling aircraft and equivalent departures of the flexible design.
#include "flexpave/core/equivalent_departures.hpp"

namespace pave::flex {

FlexControlling controlling_aircraft(const Catalogue& catalogue, const FlexInputs& inputs) {
  const float strength = subgrade_strength(inputs);
  // The strength is fetched once and captured for the whole mix, so the thicknesses being compared
  // differ only through aircraft, load and coverages.
  return find_controlling_aircraft(
      catalogue.aircraft, inputs.traffic, [&](float coverages, int32_t type, float load) {
        return cbr_thickness(catalogue.aircraft[type], coverages, strength, load);
      });
}

float equivalent_departures(const Catalogue& catalogue, const FlexControlling& controlling) {
  return annual_departures(catalogue.aircraft[controlling.controlling_type].pass_to_coverage_ratio,
                           controlling.equivalent_coverages);
}

// Takes the pass-to-coverage ratio of the controlling type, not that of entry i's own aircraft,
// because the result is counted in departures of the controlling aircraft. The index i is the mix
// entry's, as for controlling_entry.
float entry_equivalent_departures(const Catalogue& catalogue, const FlexControlling& controlling,
                                  int32_t i) {
  return annual_departures(catalogue.aircraft[controlling.controlling_type].pass_to_coverage_ratio,
                           controlling.entry[i].mix_equivalent_coverages);
}

}  // namespace pave::flex
