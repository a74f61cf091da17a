// The flexible design pass.
#include "flexpave/core/flex_design.hpp"

namespace pave::flex {

FlexDesign design(const Catalogue& catalogue, const FlexInputs& inputs,
                  const SectionAnswers& answers) {
  FlexDesign result;
  result.controlling = controlling_aircraft(catalogue, inputs);
  const FlexControlling& controlling = result.controlling;
  const AircraftType& type = catalogue.aircraft[controlling.controlling_type];
  // Load and coverages are fixed here for the subgrade and all subbases, so their totals differ
  // only by layer strength and can be subtracted from each other to give layer thicknesses.
  const float load = controlling.entry[controlling.controlling_entry].mix_design_load_copy;
  const float coverages = controlling.equivalent_coverages;
  result.above_subgrade = cbr_thickness(type, coverages, subgrade_strength(inputs), load);
  // Carries just the thicknesses, which is the form distribute_layers takes; slots beyond
  // subbase_count stay 0.
  SubbaseTable<float> above_subbase{};
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    result.above_subbase[j] = cbr_thickness(type, coverages, subbase_strength(inputs, j), load);
    above_subbase[j] = result.above_subbase[j].thickness;
  }
  // Has to come before the layer minimums, which add an inch of surface above 25000 departures.
  result.equivalent_departures = equivalent_departures(catalogue, controlling);
  // With 30 in above the subgrade, 18 in above a single subbase and a 4 in surface, the subbase
  // gets 12 in and the base the remaining 14 in, provided its minimum is not larger.
  result.section =
      distribute_layers(result.above_subgrade.thickness, above_subbase, inputs.subbase_count,
                        layer_minimums(type, load, result.equivalent_departures, inputs.base_item));
  result.areas = traffic_areas(result.section, inputs.subbase_count, TableMode::design, false);

  // The areas must be filled by now: stabilized_section reads the controlling aircraft and the
  // critical area out of the partly built result. A section that is not requested stays an empty
  // optional.
  if (answers.stabilization_type > 0) {
    result.sections.stabilized =
        stabilized_section(catalogue, inputs, result, answers.stabilization);
  }
  if (answers.compaction_subgrade_type > 0) {
    result.sections.compaction = compaction_section(
        catalogue, inputs, controlling.controlling_entry, answers.compaction_subgrade_type);
  }
  if (answers.swelling_requested > 0)
    result.sections.swelling = swelling_treatment(answers.swelling);
  return result;
}

StabilizedSection stabilized_section(const Catalogue& catalogue, const FlexInputs& inputs,
                                     const FlexDesign& design,
                                     const StabilizationAnswers& answers) {
  const FlexControlling& controlling = design.controlling;
  const float load = controlling.entry[controlling.controlling_entry].mix_design_load_copy;
  // Same aircraft, load and coverages as the design totals; only the strength changes, and it is
  // fixed at 20 whatever the frost codes say.
  const CbrThickness min_total = cbr_thickness(catalogue.aircraft[controlling.controlling_type],
                                               controlling.equivalent_coverages, 20.0f, load);
  return stabilize(min_total, design.areas.areas[0], inputs.subbase_count, false, answers);
}

CompactionSection compaction_section(const Catalogue& catalogue, const FlexInputs& inputs,
                                     int32_t controlling_entry, int32_t subgrade_type) {
  // The load comes from the mix entry in the inputs, not from the copy in the controlling result
  // that sizes the layers.
  const MixEntry& controlling = inputs.traffic.mix[controlling_entry];
  return compaction_section(catalogue.aircraft[controlling.mix_type].gear_type,
                            controlling.mix_design_load, subgrade_type);
}

}  // namespace pave::flex
