// The report of a regular design pass.
#include "flexpave/dialogue/design_pass.hpp"

#include "flexpave/dialogue/results_report.hpp"
#include "flexpave/dialogue/thickness_table.hpp"

namespace pave::flex {

void write_design_pass(const SectionContext& context, SectionAnswers& answers, OutputRange range,
                       const OptionalResults& optional, Console& console) {
  const FlexDesign& design = *context.design;
  write_thickness_messages(context.inputs, design, console);
  if (context.inputs.traffic.mix_count >= 2) {
    write_equivalent_departures_table(context.catalogue, context.inputs, design, range, console);
  }
  write_controlling_aircraft(context.catalogue, design, range, console);
  write_thickness_table(design.areas, range, console);
  write_subminimal_note(range, console);

  // On disk and printer passes, the optional sections requested on the screen since
  // the inputs last changed, as computed with the design.
  if (range.first != kDisk && range.first != kPrinter) return;
  if (answers.stabilization_type > 0 && optional.stabilized_layers) {
    optional.stabilized_layers(context, answers, range, console);
  }
  if (answers.compaction_subgrade_type > 0 && optional.compaction_requirements) {
    optional.compaction_requirements(context, answers, range, console);
  }
  if (answers.swelling_requested > 0 && optional.swelling_subgrade_treatment) {
    optional.swelling_subgrade_treatment(context, answers, range, console);
  }
}

}  // namespace pave::flex
