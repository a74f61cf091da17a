/*
 * Computes a flexible pavement design from a design file's inputs and turns the outcome into a
 * report, notes, JSON and a section drawing. flex_run_results comes first; the other public
 * functions take its FlexRunResults together with the same FlexRunInputs. run.light picks the
 * branch in each of them: results.light is filled for a light aircraft, results.design and
 * results.damage otherwise, so inputs and results of different runs must not be mixed. The helpers
 * in the unnamed namespace build JSON fragments, which flex_results_json joins with the notes and
 * checks. Mix entries and subbases count from 1 in the design structures and from 0 in the JSON
 * arrays.
 */
#include "flexpave/program/design_run.hpp"

#include <ostream>

#include "common/console/record.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/design_results.hpp"
#include "flexpave/core/design_checks.hpp"
#include "flexpave/dialogue/compaction.hpp"
#include "flexpave/dialogue/design_pass.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"
#include "flexpave/dialogue/light_aircraft.hpp"
#include "flexpave/dialogue/optional_results.hpp"
#include "flexpave/dialogue/report_heading.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/swelling_subgrade.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/damage_results.hpp"
#include "flexpave/program/section_drawing_of.hpp"

namespace pave::flex {

namespace {

constexpr std::string_view kProgram = "flexpave";

// Indexed by the position of an area in AreaTable::areas, so the order here must follow that table
// and area_count must not exceed 3. The HTML page names its rows from these keys.
const char* const kAreaKeys[3] = {"critical", "noncritical", "edge"};

// The thickness is written even when the iteration did not close, so a reader of the JSON has to
// look at "closed" before relying on the number.
Json cbr_thickness_json(const CbrThickness& thickness) {
  return Json{{"thickness_in", thickness.thickness},
              {"closed", thickness.closed},
              {"equivalent_pressure_psi", thickness.equivalent_pressure}};
}

// The base sits in layer_thickness[1] and subbase j in layer_thickness[j + 1], while the surface
// has a field of its own. The total is summed here from the layers written: surface 4, base 8 and
// subbases 10 and 6 give 28, with subbases_in holding 10 and then 6.
Json area_table_json(const AreaTable& table) {
  Json areas = Json::object();
  for (int32_t a = 0; a < table.area_count; ++a) {
    const AreaThicknesses& area = table.areas[static_cast<std::size_t>(a)];
    Json subbases = Json::array();
    float total = area.surface_thickness + area.layer_thickness[1];
    for (int32_t j = 1; j <= table.subbase_count; ++j) {
      subbases.push_back(area.layer_thickness[static_cast<std::size_t>(j + 1)]);
      total += area.layer_thickness[static_cast<std::size_t>(j + 1)];
    }
    areas[kAreaKeys[a]] = Json{{"label", trimmed(area.traffic_area_name)},
                               {"total_in", total},
                               {"surface_in", area.surface_thickness},
                               {"base_in", area.layer_thickness[1]},
                               {"subbases_in", subbases}};
  }
  return areas;
}

// The given CBR values are written next to the design strengths that subgrade_strength and
// subbase_strength derive from the same inputs, so the two can differ when a frost code applies.
Json inputs_json(const Catalogue& catalogue, const FlexRunInputs& run) {
  const FlexInputs& inputs = run.inputs;
  Json json{{"project_title", trimmed(run.project_title)},
            {"light_aircraft_design", run.light},
            {"mix", frame::traffic_mix_json(catalogue, inputs.traffic, run.light)},
            {"derived_aircraft", design_file::file_aircraft_json(run.file_aircraft)},
            {"subgrade_frost_code", inputs.subgrade_frost_code},
            {"subgrade_cbr", inputs.subgrade_cbr},
            {"subgrade_design_strength", subgrade_strength(inputs)},
            {"degree_days", inputs.degree_days},
            {"dry_density_lb_per_cu_ft", inputs.dry_density}};
  // A light design ends here: its JSON has no "subbases", "base_item", "stabilized", "compaction"
  // or "swelling" key, and a reader must test for them or branch on "light_aircraft_design".
  if (run.light) return json;
  Json subbases = Json::array();
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    subbases.push_back(Json{{"frost_code", inputs.subbase[j].frost_code},
                            {"cbr", inputs.subbase[j].cbr},
                            {"design_strength", subbase_strength(inputs, j)}});
  }
  json["subbases"] = subbases;
  // Any item number other than 208 comes out as P-209, so a further base item would need its own
  // case here.
  json["base_item"] = inputs.base_item == 208 ? "P-208" : "P-209";
  const SectionAnswers& answers = run.answers;
  // An answer of 0 means that the section was not asked for. Its key is then left out instead of
  // being written as null, and the HTML page relies on that by testing with contains. The same
  // holds for compaction and swelling below.
  if (answers.stabilization_type > 0) {
    const StabilizationAnswers& s = answers.stabilization;
    Json stabilized{{"base_material", trimmed(s.base_material)},
                    {"base_equivalency_factor", s.base_equivalency_factor}};
    // Without a subbase there is no layer for the second material and factor to apply to, so both
    // keys are absent together.
    if (inputs.subbase_count > 0) {
      stabilized["subbase_material"] = trimmed(s.subbase_material);
      stabilized["subbase_equivalency_factor"] = s.subbase_equivalency_factor;
    }
    json["stabilized"] = stabilized;
  }
  if (answers.compaction_subgrade_type > 0) {
    json["compaction"] = Json{
        {"subgrade_soil", answers.compaction_subgrade_type == 1 ? "cohesionless" : "cohesive"}};
  }
  if (answers.swelling_requested > 0) {
    json["swelling"] = Json{{"swell_potential", answers.swelling.swell_potential},
                            {"moisture_potential", answers.swelling.moisture_potential}};
  }
  return json;
}

// Subbase j lands at index j - 1 of the array, and a count of 0 gives an empty array, not a
// missing key. The count comes from the caller, since a regular design takes it from its inputs
// and a light one from kLightSubbaseCount.
Json layer_section_json(const LayerSection& section, int32_t subbase_count) {
  Json subbases = Json::array();
  for (int32_t j = 1; j <= subbase_count; ++j) subbases.push_back(section.subbase_thickness[j]);
  return Json{{"surface_in", section.surface_thickness},
              {"base_in", section.base_thickness},
              {"minimum_base_in", section.minimum_base_thickness},
              {"subbases_in", subbases}};
}

// Index i means the same aircraft in the traffic mix, in controlling.entry and in
// controlling.sizing, so one loop can join the three into one JSON entry.
Json regular_results_json(const Catalogue& catalogue, const FlexRunInputs& run,
                          const FlexDesign& design) {
  const FlexInputs& inputs = run.inputs;
  const FlexControlling& controlling = design.controlling;
  Json entries = Json::array();
  for (int32_t i = 1; i <= inputs.traffic.mix_count; ++i) {
    Json entry = frame::mix_entry_json(catalogue, inputs.traffic.mix[i]);
    entry["coverages"] = controlling.entry[i].mix_coverages;
    entry["equivalent_annual_departures"] = entry_equivalent_departures(catalogue, controlling, i);
    // The sizing values count only when entries_sized is set; otherwise the entry has no
    // "thickness" key. flex_run_notes applies the same guard before it reads them.
    if (controlling.entries_sized) entry["thickness"] = cbr_thickness_json(controlling.sizing[i]);
    entries.push_back(entry);
  }
  Json above_subbases = Json::array();
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    above_subbases.push_back(cbr_thickness_json(design.above_subbase[j]));
  }
  Json aircraft = frame::controlling_aircraft_json(
      catalogue, inputs.traffic, controlling.controlling_entry, controlling.controlling_type);
  // Added afterwards because the shared helper is given the traffic and the chosen entry, but not
  // the design that holds this figure.
  aircraft["equivalent_annual_departures"] = design.equivalent_departures;
  Json results{{"controlling_aircraft", aircraft},
               {"mix", entries},
               {"total_above_subgrade", cbr_thickness_json(design.above_subgrade)},
               {"total_above_subbases", above_subbases},
               {"section", layer_section_json(design.section, inputs.subbase_count)},
               {"traffic_areas", area_table_json(design.areas)},
               {"subminimal_base_in", design.areas.subminimal_base}};
  const OptionalSections& sections = design.sections;
  // Each optional section must be tested before it is dereferenced; one that was not computed
  // leaves no key in the results.
  if (sections.stabilized) {
    results["stabilized"] =
        Json{{"minimum_total", cbr_thickness_json(sections.stabilized->min_total_thickness)},
             {"traffic_areas", area_table_json(sections.stabilized->table)}};
  }
  if (sections.compaction) {
    results["compaction"] =
        Json{{"group", sections.compaction->group}, {"depths_in", sections.compaction->depths}};
  }
  if (sections.swelling) {
    Json lines = Json::array();
    for (const std::string& line : sections.swelling->lines) lines.push_back(trimmed(line));
    // An upper bound that is not above 0 stands for a swell class without one and becomes null,
    // which the HTML page prints as "over" the lower bound. Both arms are wrapped in Json to give
    // the conditional a single type.
    results["swelling"] =
        Json{{"swell", trimmed(sections.swelling->swell_text)},
             {"least_percent_swell", sections.swelling->least_percent_swell},
             {"most_percent_swell", sections.swelling->most_percent_swell > 0.0f
                                        ? Json(sections.swelling->most_percent_swell)
                                        : Json(nullptr)},
             {"moisture", trimmed(sections.swelling->moisture_text)},
             {"treatment_rating", sections.swelling->treatment_rating},
             {"treatment", lines}};
  }
  return results;
}

// "found" plays the part that "closed" has in a regular design: it tells whether the table lookup
// gave a thickness. The two CBR values are constants of the light method, not inputs of the run.
Json light_results_json(const LightDesign& light) {
  const auto lookup = [](const LightLookup& l) {
    return Json{{"thickness_in", l.thickness}, {"found", l.found}};
  };
  return Json{{"total_above_subgrade", lookup(light.above_subgrade)},
              {"total_above_subbase", lookup(light.above_subbase)},
              {"base_cbr", kLightBaseCbr},
              {"subbase_cbr", kLightSubbaseCbr},
              {"section", layer_section_json(light.section, kLightSubbaseCount)}};
}

// The phrase passed as what completes the sentence, for example "above subbase 2", so the notes on
// unclosed iterations share one wording.
std::string thickness_note(std::string_view what, const CbrThickness& thickness) {
  return frame::not_closed_note("thickness iteration", what, thickness.thickness);
}

}  // namespace

// The members of the branch not taken keep their default values, which look like results but are
// none; callers have to check run.light before reading.
FlexRunResults flex_run_results(const Catalogue& catalogue, const FlexRunInputs& run) {
  FlexRunResults results;
  if (run.light) {
    results.light = light_design(run.inputs, LightDesign{});
  } else {
    results.design = design(catalogue, run.inputs, run.answers);
    // Needs the finished design as input, so it must stay after the call that fills
    // results.design.
    results.damage = cumulative_damage(catalogue, run.inputs, results.design);
  }
  return results;
}

void write_flex_report(const Catalogue& catalogue, const FlexRunInputs& run,
                       const FlexRunResults& results, Console& console) {
  // Lives until the function returns and so spans both the disk and the printer range.
  const OutputPass pass(console);
  const std::string title = padded_characters(run.project_title, kProjectTitleWidth);
  // The disk report of the "disk" pass and the printed report of the "printer" pass of
  // the end menu.
  for (const OutputRange range : {kDiskPass, kPrinterPass}) {
    if (run.light) {
      light_report_header(run.inputs, title, range, console);
      light_design_results(run.inputs, results.light, range, console);
      continue;
    }
    OptionalResults optional;
    optional.stabilized_layers = stabilized_layers;
    optional.compaction_requirements = compaction_requirements;
    optional.swelling_subgrade_treatment = swelling_subgrade_treatment;
    // Copied afresh for each range, so nothing done to the answers in the disk pass can reach the
    // printer pass or the caller's run.
    SectionAnswers answers = run.answers;
    write_report_heading(run.inputs, title, range, console);
    const SectionContext context{catalogue, run.inputs, &results.design, nullptr};
    write_design_pass(context, answers, range, optional, console);
  }
}

// The notes come in a fixed order: frost lookup, mix entries, subgrade, subbases from 1 upwards,
// stabilization. An empty vector means that none of the conditions arose.
std::vector<std::string> flex_run_notes(const FlexRunInputs& run, const FlexRunResults& results) {
  std::vector<std::string> notes;
  if (run.frost_lookup_failed) notes.emplace_back(frame::kFrostLookupFailedNote);
  if (run.light) {
    // One note covers both lookups, so it appears once even if both fail. The return below keeps
    // the default-valued regular design from being examined.
    if (!results.light.above_subgrade.found || !results.light.above_subbase.found) {
      notes.push_back("a light-aircraft thickness is outside its table (interpolation failure)");
    }
    return notes;
  }
  const FlexDesign& design = results.design;
  if (design.controlling.entries_sized) {
    for (int32_t i = 1; i <= run.inputs.traffic.mix_count; ++i) {
      if (!design.controlling.sizing[i].closed) {
        notes.push_back(
            thickness_note("of mix entry " + std::to_string(i), design.controlling.sizing[i]));
      }
    }
  }
  if (!design.above_subgrade.closed) {
    notes.push_back(thickness_note("above the subgrade", design.above_subgrade));
  }
  for (int32_t j = 1; j <= run.inputs.subbase_count; ++j) {
    if (!design.above_subbase[j].closed) {
      notes.push_back(
          thickness_note("above subbase " + std::to_string(j), design.above_subbase[j]));
    }
  }
  if (design.sections.stabilized && !design.sections.stabilized->min_total_thickness.closed) {
    notes.push_back(thickness_note("of the minimum total for stabilization",
                                   design.sections.stabilized->min_total_thickness));
  }
  return notes;
}

Json flex_results_json(const Catalogue& catalogue, const std::string& catalogue_path,
                       const FlexRunInputs& run, const FlexRunResults& results) {
  Json derived{{"frost_penetration_in", run.inputs.frost_penetration},
               {"frost_lookup_failed", run.frost_lookup_failed}};
  Json design_results = run.light ? light_results_json(results.light)
                                  : regular_results_json(catalogue, run, results.design);
  // Has to be set before design_results is moved into the document below. A light design gets an
  // explicit null, so the key is present for both kinds of design.
  design_results["cumulative_damage"] =
      run.light ? Json(nullptr) : cumulative_damage_json(catalogue, run.inputs, results.damage);
  Json json =
      frame::results_document(kProgram, catalogue_path, inputs_json(catalogue, run), derived,
                              std::move(design_results), flex_run_notes(run, results));
  json["checks"] = frame::checks_json(flex_run_checks(run, results));
  return json;
}

DesignChecks flex_run_checks(const FlexRunInputs& run, const FlexRunResults& results) {
  return run.light ? light_design_checks(run.inputs, results.light)
                   : design_checks(run.inputs, results.design);
}

section::SectionDrawing flex_run_drawing(const FlexRunInputs& run, const FlexRunResults& results,
                                         const std::string& catalogue_path) {
  std::vector<std::string> title =
      frame::section_title_lines("FLEXIBLE PAVEMENT SECTION", run.inputs.design_aircraft_label,
                                 run.project_title, catalogue_path);
  // Only the chosen arm of the conditional is evaluated, so title is moved from once.
  section::SectionDrawing drawing =
      run.light ? flex_light_section_drawing(run.inputs, results.light, std::move(title))
                : flex_section_drawing(run.inputs, results.design, std::move(title),
                                       &run.answers.stabilization);
  // Neither drawing builder is told the unit system of the run, so the conversion is applied to
  // the finished drawing, and only for SI.
  return run.units == units::UnitSystem::si ? section::in_millimetres(std::move(drawing)) : drawing;
}

}  // namespace pave::flex
