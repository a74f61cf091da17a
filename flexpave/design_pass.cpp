// One design pass of the regular design.
#include "flexpave/design_pass.hpp"

#include "flexpave/cbr_thickness.hpp"
#include "flexpave/equivalent_departures.hpp"
#include "flexpave/layer_thickness.hpp"
#include "flexpave/results_report.hpp"
#include "flexpave/thickness_table.hpp"

namespace pave::flex {

// Calculates a design and prints it on the channels set in the state. The steps share one
// FlexState, and the thickness table is written only after the layer minimums are set and the
// layers distributed. A pass whose first channel is neither disk nor printer ends with the table
// and its note.
void run_design_pass(FlexState& state, Console& console, const OptionalResults& optional) {
  const int32_t first = state.first_channel;
  const int32_t last = state.last_channel;
  compute_equivalent_departures(state, console);
  design_total_thicknesses(state, console);
  if (state.mix_count >= 2) write_equivalent_departures_table(state, console, first, last);
  write_controlling_aircraft(state, console, first, last);
  set_layer_minimums(state);
  distribute_layers(state);
  write_thickness_table(state, console, first, last, kDesignTable);
  write_subminimal_note(console, first, last);

  // On disk and printer passes, the optional sections produced on the screen since
  // the inputs last changed.
  if (first != state.disk_channel && first != state.printer_channel) return;
  // Each optional section needs a request value above 0 and a routine set in the table; an unset
  // routine skips its own section only.
  if (state.stabilization_type > 0 && optional.stabilized_layers) {
    optional.stabilized_layers(state, console, first, last);
  }
  if (state.compaction_subgrade_type > 0 && optional.compaction_requirements) {
    optional.compaction_requirements(state, console, first, last);
  }
  if (state.swelling_requested > 0 && optional.swelling_subgrade_treatment) {
    optional.swelling_subgrade_treatment(state, console, first, last);
  }
}

}  // namespace pave::flex
