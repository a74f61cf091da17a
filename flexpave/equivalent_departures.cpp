// Controlling aircraft and equivalent departures of the flexible design.
#include "flexpave/equivalent_departures.hpp"

#include "common/controlling_aircraft.hpp"
#include "flexpave/cbr_thickness.hpp"

namespace pave::flex {

// The mix and the results are one-based, so both loops run from 1 to mix_count and slot 0 stays
// unused.
float compute_equivalent_departures(FlexState& state, Console& console) {
  state.traffic_area_name = "CRITICAL";
  TrafficMix traffic;
  traffic.mix_count = state.mix_count;
  for (int32_t i = 1; i <= state.mix_count; ++i) {
    traffic.mix[i] = {state.mix[i].mix_type, state.mix[i].mix_design_load,
                      state.mix[i].mix_departures};
  }
  // find_controlling_aircraft compares entries through this callback, which sizes one aircraft
  // type for given coverages and load on the subgrade CBR alone; subbases play no part.
  const auto result = find_controlling_aircraft(
      state.aircraft, traffic, [&](float coverages, int32_t type, float load) {
        return cbr_thickness(console, state.aircraft[type], coverages, state.subgrade_cbr, load);
      });
  for (int32_t i = 1; i <= state.mix_count; ++i) {
    state.mix[i].mix_design_load_copy = result.entry[i].mix_design_load_copy;
    state.mix[i].mix_coverages = result.entry[i].mix_coverages;
    state.mix[i].mix_equivalent_coverages = result.entry[i].mix_equivalent_coverages;
  }
  state.controlling_entry = result.controlling_entry;
  state.controlling_type = result.controlling_type;
  state.equivalent_coverages = result.equivalent_coverages;
  // Uses the ratio of the controlling type, so controlling_type must be stored first. A ratio of 2
  // with 10000 equivalent coverages gives 2 * 10000 / 20 = 1000 departures.
  state.equivalent_departures = state.aircraft[state.controlling_type].pass_to_coverage_ratio *
                                state.equivalent_coverages / 20.0f;
  return state.equivalent_departures;
}

}  // namespace pave::flex
