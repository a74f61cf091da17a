// Controlling aircraft and equivalent departures of the flexible design.
#include "flexpave/equivalent_departures.hpp"

#include "common/controlling_aircraft.hpp"
#include "flexpave/cbr_thickness.hpp"

namespace pave::flex {

float compute_equivalent_departures(FlexState& state, Console& console) {
  state.traffic_area_name = "CRITICAL";
  find_controlling_aircraft(state, [&](float coverages, int32_t type, float load) {
    return cbr_thickness(console, state.aircraft[type], coverages, state.subgrade_cbr, load)
        .thickness;
  });
  state.equivalent_departures = state.aircraft[state.controlling_type].pass_to_coverage_ratio *
                                state.equivalent_coverages / 20.0f;
  return state.equivalent_departures;
}

}  // namespace pave::flex
