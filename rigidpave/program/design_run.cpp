/*
 * Carries a design run from its completed inputs to its outputs: the computed results, the printed
 * and disk reports, the notes, the JSON document, the checks and the section drawing.
 * rigid_run_results comes first, and the other functions take its value together with the same
 * inputs. A run is either a light-aircraft design or a regular one, and run.light selects the
 * branch throughout; only the matching part of the results is filled, so inputs and results must
 * come from the same run.
 */
#include "rigidpave/program/design_run.hpp"

#include <ostream>

#include "common/console/record.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/design_results.hpp"
#include "rigidpave/core/design_checks.hpp"
#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"
#include "rigidpave/dialogue/light_aircraft.hpp"
#include "rigidpave/dialogue/results_report.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/damage_results.hpp"
#include "rigidpave/program/section_drawing_of.hpp"

namespace pave::rigid {

namespace {

constexpr std::string_view kProgram = "rigidpave";
// Indexed by traffic area in the order of the new-pavement rows and the overlay areas. The strings
// are keys of the JSON results, so a change here changes the output format.
const char* const kAreaKeys[3] = {"critical", "noncritical", "edge"};

// Writes the closed flag and the last iterate beside the thickness, so a reader can tell a settled
// slab from one whose iteration ran out.
Json slab_json(const SlabIteration& slab) {
  return Json{{"thickness_in", slab.thickness},
              {"closed", slab.closed},
              {"last_iterate_in", slab.last_iterate}};
}

// Keeps the computed value next to the one shown: a flexible overlay computed at 3.5 in against
// the 4.0 in minimum gives computed 3.5, shown 4.0 and raised true.
Json shown_json(const ShownThickness& thickness) {
  return Json{{"computed_in", thickness.computed},
              {"shown_in", thickness.shown},
              {"raised_to_minimum", thickness.raised}};
}

Json dowels_json(const DowelsAndJoints& dowels) {
  return Json{{"shortest_joint_spacing_ft", dowels.shortest_joint_spacing},
              {"longest_joint_spacing_ft", dowels.longest_joint_spacing},
              {"dowel_diameter_in", dowels.dowel_diameter},
              {"min_dowel_length_in", dowels.min_dowel_length},
              {"max_dowel_spacing_in", dowels.max_dowel_spacing}};
}

// A steel area of 0 stands for a slab without steel; it is written as 0, not left out.
Json steel_json(float steel_area, float slab_length) {
  return Json{{"steel_area_sq_in_per_ft", steel_area}, {"slab_length_ft", slab_length}};
}

// Writes the title, mix and derived aircraft for both kinds of run, then either the light-aircraft
// soil group or the full set of regular inputs. Keys that do not apply to a light run are absent,
// not null.
Json inputs_json(const Catalogue& catalogue, const RigidRunInputs& run) {
  const RigidInputs& inputs = run.inputs;
  Json json{{"project_title", trimmed(run.project_title)},
            {"light_aircraft_design", run.light},
            {"mix", frame::traffic_mix_json(catalogue, inputs.traffic, run.light)},
            {"derived_aircraft", design_file::file_aircraft_json(run.file_aircraft)}};
  if (run.light) {
    const LightSoil soil = light_soil(run.light_inputs.light_soil_condition);
    // The leading blanks of the frost text are cut off before trimming. The text must hold at
    // least one nonblank character, because substr throws when the search finds none.
    json["light_aircraft"] =
        Json{{"soil_condition", run.light_inputs.light_soil_condition},
             {"soil_classification", trimmed(soil.soil_class)},
             {"drainage", soil.drainage},
             {"frost", trimmed(soil.frost.substr(soil.frost.find_first_not_of(' ')))}};
    return json;
  }
  json["design_option"] = inputs.design_option == GearOrientation::angled ? "optional" : "standard";
  json["pavement_type"] = inputs.pavement_type == PavementType::overlay ? "overlay" : "new";
  json["frost_considered"] = inputs.frost_considered;
  json["frost_code"] = inputs.frost_code;
  json["degree_days"] = inputs.degree_days;
  json["dry_density_lb_per_cu_ft"] = inputs.dry_density;
  json["subgrade_k_pci"] = inputs.subgrade_k;
  json["nonfrost_base_thickness_in"] = inputs.nonfrost_base_thickness;
  json["granular_base_thickness_in"] = inputs.granular_base_thickness;
  // The base type means something only when there is a granular base, so a thickness of 0 gives
  // null whatever type is stored.
  json["granular_base_type"] =
      inputs.granular_base_thickness > 0.0f
          ? Json(inputs.granular_base_type == GranularBaseType::crushed ? "crushed" : "uncrushed")
          : Json(nullptr);
  json["stabilized_base_thickness_in"] = inputs.stabilized_base_thickness;
  json["flexural_strength_psi"] = inputs.new_concrete_strength;
  json["elastic_modulus_psi"] = inputs.elastic_modulus;
  json["poissons_ratio"] = inputs.poissons_ratio;
  if (inputs.pavement_type == PavementType::overlay) {
    json["overlay"] = Json{{"existing_slab_thickness_in", inputs.base_slab_thickness},
                           {"existing_flexural_strength_psi", inputs.base_slab_strength},
                           {"condition_index_rigid", inputs.cond_index_rigid},
                           {"condition_index_flexible", inputs.cond_index_flexible}};
  }
  // A type of 0 means no steel and leaves the key out. A positive type indexes kSteelTypes
  // directly, so it must lie within that table.
  if (run.steel_type > 0) {
    const SteelType& steel = kSteelTypes[static_cast<std::size_t>(run.steel_type)];
    json["steel"] = Json{{"steel_area_sq_in_per_ft", inputs.steel_area_input},
                         {"slab_length_ft", inputs.slab_length_input},
                         {"type", std::string(steel.name)},
                         {"yield_strength_psi", steel.yield_strength},
                         {"working_stress_psi", inputs.steel_working_stress}};
  }
  return json;
}

// Collects the results of a regular design: the foundation, the controlling aircraft, the mix and
// the slab, followed by the new-pavement or overlay group. Those two groups are optional in the
// design, and an absent one has no key in the output.
Json regular_results_json(const Catalogue& catalogue, const RigidRunInputs& run,
                          const RigidDesign& design) {
  const RigidInputs& inputs = run.inputs;
  const RigidControlling& controlling = design.controlling;
  Json entries = Json::array();
  // The mix, entry and sizing arrays count from 1, while the JSON array is filled from 0, so mix
  // entry 1 becomes element 0.
  for (int32_t i = 1; i <= inputs.traffic.mix_count; ++i) {
    Json entry = frame::mix_entry_json(catalogue, inputs.traffic.mix[i]);
    entry["coverages"] = controlling.entry[i].mix_coverages;
    entry["equivalent_coverages"] = controlling.entry[i].mix_equivalent_coverages;
    entry["equivalent_annual_departures"] = entry_equivalent_departures(catalogue, controlling, i);
    // The slabs of single entries are filled only when the design sized them, so the key is left
    // out otherwise.
    if (controlling.entries_sized) entry["slab"] = slab_json(controlling.sizing[i]);
    entries.push_back(entry);
  }
  Json layers = Json::array();
  // Only the first layer_count values are in use; with no layers the result is an empty array.
  for (int32_t l = 0; l < design.foundation.layer_count; ++l) {
    layers.push_back(design.foundation.k_on_layer[static_cast<std::size_t>(l)]);
  }
  Json aircraft = frame::controlling_aircraft_json(
      catalogue, inputs.traffic, controlling.controlling_entry, controlling.controlling_type);
  aircraft["equivalent_coverages"] = controlling.equivalent_coverages;
  aircraft["equivalent_annual_departures"] = design.equivalent_departures;
  Json results{{"design_subgrade_k_pci", design_subgrade_modulus(inputs)},
               {"k_on_base_layers_pci", layers},
               {"k_used_in_design_pci", design.foundation.k_top_of_base},
               {"stiffness_factor_in", design.stiffness_factor},
               {"controlling_aircraft", aircraft},
               {"mix", entries},
               {"slab", slab_json(design.slab)}};
  if (design.new_pavement) {
    Json areas = Json::object();
    for (std::size_t a = 0; a < 3; ++a) {
      const NewPavementRow& row = (*design.new_pavement)[a];
      // The computed, rounded and shown thicknesses are kept apart, so a slab raised to the 6-inch
      // minimum still reveals the rounded value it was raised from.
      Json area{{"label", trimmed(row.area_label)},
                {"thickness_in", row.thickness},
                {"rounded_thickness_in", row.rounded_thickness},
                {"shown_thickness_in", row.shown_thickness},
                {"subminimal", row.subminimal}};
      area["steel"] = steel_json(row.steel_area, row.slab_length);
      area["dowels_and_joints"] = dowels_json(row.dowels);
      areas[kAreaKeys[a]] = area;
    }
    results["new_pavement"] = areas;
  }
  if (design.overlay) {
    const OverlayDesign& overlay = *design.overlay;
    Json areas = Json::object();
    // Shared by the partially bonded and unbonded overlays, so both get the same keys.
    const auto rigid_overlay = [](const RigidOverlay& o) {
      Json j = shown_json(o.thickness);
      j["steel"] = steel_json(o.steel_area, o.slab_length);
      j["dowels_and_joints"] = dowels_json(o.dowels);
      return j;
    };
    for (std::size_t a = 0; a < 3; ++a) {
      const OverlayArea& area = overlay.areas[a];
      Json item{{"label", trimmed(area.area_label)},
                {"required", shown_json(area.required)},
                {"existing_concrete_thickness_in", area.existing_concrete_thickness},
                {"effective_existing_thickness_in", area.effective_existing_thickness}};
      // A partially bonded overlay is designed only from a condition index of 0.75 upward. An
      // index of 0.60 gives null here, while the unbonded and flexible overlays are still written.
      item["partially_bonded"] =
          area.partially_bonded_shown ? rigid_overlay(area.partially_bonded) : Json(nullptr);
      item["unbonded"] = rigid_overlay(area.unbonded);
      item["flexible_factor"] = area.flexible_factor;
      item["flexible"] = shown_json(area.flexible);
      areas[kAreaKeys[a]] = item;
    }
    Json json_overlay = Json::object();
    // The existing slab has an iteration of its own only when its concrete strength differs from
    // the new concrete; otherwise there is nothing to report and the key is omitted.
    if (overlay.existing_slab_sized)
      json_overlay["existing_slab"] = slab_json(overlay.existing_slab);
    json_overlay["areas"] = areas;
    results["overlay"] = json_overlay;
  }
  return results;
}

std::string slab_note(const std::string& what, const SlabIteration& slab) {
  return frame::not_closed_note("slab thickness iteration", what, slab.thickness);
}

}  // namespace

// Fills either the light result or the design with its damage, and leaves the other part at its
// default. The damage is computed from the design, so the design must come first.
RigidRunResults rigid_run_results(const Catalogue& catalogue, const RigidRunInputs& run) {
  RigidRunResults results;
  if (run.light) {
    // The light design takes its load from mix entry 1 and looks at no other entry.
    results.light = light_design(run.inputs.traffic.mix[1].mix_design_load, run.light_inputs);
  } else {
    results.design = design(catalogue, run.inputs);
    results.damage = cumulative_damage(catalogue, run.inputs, results.design);
  }
  return results;
}

// Writes the reports to the disk and printer channels. The title is padded to its fixed width in
// both kinds of report.
void write_rigid_report(const Catalogue& catalogue, const RigidRunInputs& run,
                        const RigidRunResults& results, Console& console) {
  // A named local, so the pass lasts until the function returns and covers whichever branch writes
  // the report.
  const OutputPass pass(console);
  if (run.light) {
    for (const int channel : {kDisk, kPrinter}) {
      write_light_report(run.inputs, run.light_inputs, results.light,
                         padded_characters(run.project_title, kProjectTitleWidth), channel,
                         console);
    }
    return;
  }
  // The disk report of the "disk" pass and the printed report of the "printer" pass
  // of the end menu: the printer alone ejects the page after the controlling aircraft
  // twice, where the pass to disk and printer ejects it once.
  for (const OutputRange range : {kDiskPass, kPrinterPass}) {
    write_design_report(catalogue, run.inputs, results.design,
                        padded_characters(run.project_title, kProjectTitleWidth), range, console);
  }
}

// Gathers the warnings of a run: the frost lookup first, then each slab iteration that did not
// close, in the order mix entries, controlling aircraft, existing slab. An empty list means that
// none of these occurred.
std::vector<std::string> rigid_run_notes(const RigidRunInputs& run,
                                         const RigidRunResults& results) {
  const RigidDesign& design = results.design;
  std::vector<std::string> notes;
  if (run.frost_lookup_failed) notes.emplace_back(frame::kFrostLookupFailedNote);
  // A light run leaves results.design at its defaults, so the closed flags below must not be read
  // for it.
  if (run.light) return notes;
  // Without sized entries the sizing flags carry no result, and reading them could produce false
  // notes.
  if (design.controlling.entries_sized) {
    for (int32_t i = 1; i <= run.inputs.traffic.mix_count; ++i) {
      if (!design.controlling.sizing[i].closed) {
        notes.push_back(
            slab_note("of mix entry " + std::to_string(i), design.controlling.sizing[i]));
      }
    }
  }
  if (!design.slab.closed) notes.push_back(slab_note("of the controlling aircraft", design.slab));
  // The overlay and its existing slab are both optional, so presence and sizing are tested before
  // the closed flag.
  if (design.overlay && design.overlay->existing_slab_sized &&
      !design.overlay->existing_slab.closed) {
    notes.push_back(slab_note("of the existing slab", design.overlay->existing_slab));
  }
  return notes;
}

namespace {

// The JSON document of the run, before its checks.
Json rigid_results_document(const Catalogue& catalogue, const std::string& catalogue_path,
                            const RigidRunInputs& run, const RigidRunResults& results) {
  // A light run has no derived frost values and no damage. The first are passed as an empty
  // optional, while cumulative_damage is written as null so that the key is there in both kinds of
  // document.
  if (run.light) {
    return frame::results_document(
        kProgram, catalogue_path, inputs_json(catalogue, run), std::nullopt,
        Json{{"concrete_thickness_in", results.light.concrete_thickness},
             {"subbase_required", results.light.subbase_required},
             {"minimum_subbase_thickness_in", results.light.minimum_subbase_thickness},
             {"cumulative_damage", nullptr}},
        rigid_run_notes(run, results));
  }
  const Json derived{{"frost_penetration_in", run.inputs.frost_penetration},
                     {"frost_lookup_failed", run.frost_lookup_failed},
                     {"frost_index_of_reaction_pci", run.inputs.frost_index_of_reaction},
                     {"frost_index_in_force", run.inputs.frost_index_in_force}};
  Json regular = regular_results_json(catalogue, run, results.design);
  regular["cumulative_damage"] = cumulative_damage_json(catalogue, run.inputs, results.damage);
  // The results object is moved into the document, so additions such as the damage above must be
  // made before this call.
  return frame::results_document(kProgram, catalogue_path, inputs_json(catalogue, run), derived,
                                 std::move(regular), rigid_run_notes(run, results));
}

}  // namespace

Json rigid_results_json(const Catalogue& catalogue, const std::string& catalogue_path,
                        const RigidRunInputs& run, const RigidRunResults& results) {
  Json json = rigid_results_document(catalogue, catalogue_path, run, results);
  // Added after the document is built, so both the light and the regular form carry the key.
  json["checks"] = frame::checks_json(rigid_run_checks(run, results));
  return json;
}

DesignChecks rigid_run_checks(const RigidRunInputs& run, const RigidRunResults& results) {
  // The checks read the regular design, which a light run does not fill, so the list stays empty.
  if (run.light) return {};
  return design_checks(run.inputs, results.design);
}

// Draws the section of either kind of design under a common title block.
section::SectionDrawing rigid_run_drawing(const RigidRunInputs& run, const RigidRunResults& results,
                                          const std::string& catalogue_path) {
  std::vector<std::string> title =
      frame::section_title_lines("RIGID PAVEMENT SECTION", run.inputs.design_aircraft_label,
                                 run.project_title, catalogue_path);
  // The title is moved in both branches, but only one of them is evaluated, so it is handed over
  // once and must not be used afterwards.
  section::SectionDrawing drawing =
      run.light ? rigid_light_section_drawing(run.light_inputs, results.light, std::move(title))
                : rigid_section_drawing(run.inputs, results.design, std::move(title), run.units);
  // The conversion to millimetres is applied to the finished drawing, so it covers light and
  // regular sections alike.
  return run.units == units::UnitSystem::si ? section::in_millimetres(std::move(drawing)) : drawing;
}

}  // namespace pave::rigid
