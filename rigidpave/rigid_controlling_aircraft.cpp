// Controlling aircraft of the rigid traffic mix, sized by the slab thickness.
#include "rigidpave/rigid_controlling_aircraft.hpp"

#include "common/controlling_aircraft.hpp"
#include "rigidpave/slab_thickness.hpp"

namespace pave::rigid {

void compute_controlling_aircraft(RigidState& state, Console& console) {
  // The shared search receives the sizing as a callback; state is captured by reference, so each
  // call uses the stiffness factor current at that moment.
  find_controlling_aircraft(state, [&](float coverages, int32_t type, float load) {
    return slab_thickness_routine(state, console, coverages, state.new_concrete_strength, type,
                                  load);
  });
}

void compute_equivalent_departures(RigidState& state) {
  // Inverts coverages = departures x 20 / ratio: a ratio of 3 and 10000 coverages give 1500
  // departures.
  state.equivalent_departures =
      state.pass_to_coverage_ratio[state.controlling_type] * state.equivalent_coverages / 20.0f;
}

float entry_equivalent_departures(const RigidState& state, int32_t i) {
  // Uses the controlling aircraft's ratio, not the entry's own.
  return state.pass_to_coverage_ratio[state.controlling_type] * state.mix_equivalent_coverages[i] /
         20.0f;
}

}  // namespace pave::rigid
