#include "rigidpave/program/rigid_html.hpp"

#include <string>
#include <vector>

#include "common/html/html_table.hpp"
#include "common/html/html_text.hpp"

namespace pave::rigid {

namespace {

using html::escaped;
using html::json_number;
using html::pointer_to;
using html::Quantity;

const char* const kAreaKeys[3] = {"critical", "noncritical", "edge"};

std::string text_of(const Json& value) {
  if (!value.is_string()) return "";
  const std::string text = value.get<std::string>();
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// A value of the dowels and joints: the number `key`_`unit` when the results hold
// one, otherwise the text `key` as the report prints it.
std::string dowel_value(const Json& dowels, const std::string& at, const std::string& key,
                        const std::string& unit, int decimals) {
  const std::string numbered = key + "_" + unit;
  if (dowels.contains(numbered)) {
    return json_number(dowels[numbered], pointer_to(at, numbered), decimals);
  }
  return escaped(text_of(dowels.value(key, Json())));
}

std::vector<Quantity> foundation_inputs(const Json& inputs) {
  const Json& derived = inputs["derived"];
  const bool frost_index = derived.value("frost_index_in_force", false);
  std::vector<Quantity> rows{
      {"Frost code", "FG - " + json_number(inputs["frost_code"], "/inputs/frost_code", 0), ""}};
  if (frost_index) {
    rows.push_back({"Frost index of reaction",
                    json_number(derived["frost_index_of_reaction_pci"],
                                "/inputs/derived/frost_index_of_reaction_pci", 1),
                    "pci"});
  } else {
    rows.push_back({"Subgrade modulus k",
                    json_number(inputs["subgrade_k_pci"], "/inputs/subgrade_k_pci", 1), "pci"});
  }
  rows.push_back(
      {"Nonfrost base",
       json_number(inputs["nonfrost_base_thickness_in"], "/inputs/nonfrost_base_thickness_in", 2),
       "in"});
  rows.push_back(
      {"Granular base",
       json_number(inputs["granular_base_thickness_in"], "/inputs/granular_base_thickness_in", 2),
       "in"});
  if (inputs["granular_base_type"].is_string()) {
    rows.push_back({"Granular base type", escaped(text_of(inputs["granular_base_type"])), ""});
  }
  rows.push_back({"Stabilized base",
                  json_number(inputs["stabilized_base_thickness_in"],
                              "/inputs/stabilized_base_thickness_in", 2),
                  "in"});
  rows.push_back({"Frost considered", inputs.value("frost_considered", false) ? "yes" : "no", ""});
  rows.push_back({"Degree days (air freezing index)",
                  json_number(inputs["degree_days"], "/inputs/degree_days", 0), "\u00b0F-days"});
  rows.push_back(
      {"Dry density of the subgrade",
       json_number(inputs["dry_density_lb_per_cu_ft"], "/inputs/dry_density_lb_per_cu_ft", 2),
       "lb/ft\u00b3"});
  rows.push_back(
      {"Depth of frost penetration",
       json_number(derived["frost_penetration_in"], "/inputs/derived/frost_penetration_in", 2),
       "in"});
  return rows;
}

std::vector<Quantity> concrete_inputs(const Json& inputs) {
  std::vector<Quantity> rows{
      {"Type of design (gear orientation)", escaped(text_of(inputs["design_option"])), ""},
      {"Pavement", inputs.value("pavement_type", "") == "overlay" ? "overlay" : "new pavement", ""},
      {"Flexural strength of the new concrete",
       json_number(inputs["flexural_strength_psi"], "/inputs/flexural_strength_psi", 0), "psi"},
      {"Modulus of elasticity",
       json_number(inputs["elastic_modulus_psi"], "/inputs/elastic_modulus_psi", 0), "psi"},
      {"Poisson's ratio", json_number(inputs["poissons_ratio"], "/inputs/poissons_ratio", 2), ""}};
  if (inputs.contains("steel")) {
    const Json& steel = inputs["steel"];
    rows.push_back({"Reinforcing steel", escaped(text_of(steel["type"])), ""});
    rows.push_back({"Steel yield strength",
                    json_number(steel["yield_strength_psi"], "/inputs/steel/yield_strength_psi", 0),
                    "psi"});
    rows.push_back({"Steel working stress",
                    json_number(steel["working_stress_psi"], "/inputs/steel/working_stress_psi", 0),
                    "psi"});
    rows.push_back(
        {"Area of reinforcing steel",
         json_number(steel["steel_area_sq_in_per_ft"], "/inputs/steel/steel_area_sq_in_per_ft", 2),
         "in\u00b2/ft"});
    rows.push_back({"Slab length",
                    json_number(steel["slab_length_ft"], "/inputs/steel/slab_length_ft", 0), "ft"});
  }
  if (inputs.contains("overlay")) {
    const Json& o = inputs["overlay"];
    const std::string at = "/inputs/overlay";
    rows.push_back(
        {"Existing slab",
         json_number(o["existing_slab_thickness_in"], at + "/existing_slab_thickness_in", 2),
         "in"});
    rows.push_back({"Flexural strength of the existing slab",
                    json_number(o["existing_flexural_strength_psi"],
                                at + "/existing_flexural_strength_psi", 0),
                    "psi"});
    rows.push_back({"Condition index, rigid overlay",
                    json_number(o["condition_index_rigid"], at + "/condition_index_rigid", 2), ""});
    rows.push_back({"Condition index, flexible overlay",
                    json_number(o["condition_index_flexible"], at + "/condition_index_flexible", 2),
                    ""});
  }
  return rows;
}

std::string foundation_results(const Json& results) {
  std::vector<Quantity> rows{
      {"Design subgrade modulus",
       json_number(results["design_subgrade_k_pci"], "/results/design_subgrade_k_pci", 1), "pci"}};
  const Json& layers = results["k_on_base_layers_pci"];
  for (std::size_t l = 0; l < layers.size(); ++l) {
    rows.push_back({"Modulus on base layer " + std::to_string(l + 1),
                    json_number(layers[l], pointer_to("/results/k_on_base_layers_pci", l), 1),
                    "pci"});
  }
  rows.push_back(
      {"k used in the design (on top of the base)",
       "<strong>" +
           json_number(results["k_used_in_design_pci"], "/results/k_used_in_design_pci", 1) +
           "</strong>",
       "pci"});
  rows.push_back({"Stiffness factor E / (12 (1 \u2212 \u03bc\u00b2) k)",
                  json_number(results["stiffness_factor_in"], "/results/stiffness_factor_in", 2),
                  "in"});
  rows.push_back({"Slab for the controlling aircraft",
                  json_number(results["slab"]["thickness_in"], "/results/slab/thickness_in", 2),
                  "in"});
  return html::quantities_html("", rows);
}

// The joint spacing as the report gives it: the slab length of reinforced slabs,
// otherwise the plain joint spacing of the thickness.
std::string joint_spacing(const Json& item, const std::string& at, int slab_decimals) {
  if (item["steel"]["steel_area_sq_in_per_ft"].get<float>() > 0.0f) {
    return json_number(item["steel"]["slab_length_ft"], at + "/steel/slab_length_ft",
                       slab_decimals);
  }
  // The plain joint spacing, a range of feet as the report gives it ("20 TO 25").
  const Json& dowels = item["dowels_and_joints"];
  const std::string dowels_at = at + "/dowels_and_joints";
  const std::string shortest =
      json_number(dowels["shortest_joint_spacing_ft"], dowels_at + "/shortest_joint_spacing_ft", 0);
  const std::string longest =
      json_number(dowels["longest_joint_spacing_ft"], dowels_at + "/longest_joint_spacing_ft", 0);
  return shortest == longest ? shortest : shortest + " to " + longest;
}

std::string new_pavement_results(const Json& areas) {
  html::Table table{"Slab, steel, joints and dowels by traffic area",
                    {{"Traffic area", false},
                     {"Slab (in)", true},
                     {"Steel area (in\u00b2/ft)", true},
                     {"Joint spacing (ft)", true},
                     {"Min. dowel length (in)", true},
                     {"Max. dowel spacing (in)", true},
                     {"Dowel diameter (in)", true}},
                    {}};
  std::string notes;
  for (const char* key : kAreaKeys) {
    if (!areas.contains(key)) continue;
    const Json& area = areas[key];
    const std::string at = pointer_to("/results/new_pavement", key);
    const std::string dowels_at = at + "/dowels_and_joints";
    const Json& dowels = area["dowels_and_joints"];
    table.rows.push_back(
        {escaped(html::traffic_area_name(key)),
         "<strong>" + json_number(area["shown_thickness_in"], at + "/shown_thickness_in", 1) +
             "</strong>",
         json_number(area["steel"]["steel_area_sq_in_per_ft"],
                     at + "/steel/steel_area_sq_in_per_ft", 2),
         joint_spacing(area, at, 0),
         json_number(dowels["min_dowel_length_in"], dowels_at + "/min_dowel_length_in", 1),
         json_number(dowels["max_dowel_spacing_in"], dowels_at + "/max_dowel_spacing_in", 1),
         dowel_value(dowels, dowels_at, "dowel_diameter", "in", 2)});
    if (area.value("subminimal", false)) {
      notes += "<p>" + escaped(html::traffic_area_name(key)) + " area: the computed slab, " +
               json_number(area["thickness_in"], at + "/thickness_in", 2) +
               " in, is below the minimum; the minimum is used.</p>\n";
    }
  }
  return html::table_html(table) + notes;
}

std::string overlay_results(const Json& overlay) {
  std::string html;
  if (overlay.contains("existing_slab")) {
    html +=
        html::quantities_html("", {{"Slab needed at the flexural strength of the existing concrete",
                                    json_number(overlay["existing_slab"]["thickness_in"],
                                                "/results/overlay/existing_slab/thickness_in", 2),
                                    "in"}});
  }
  for (const char* key : kAreaKeys) {
    if (!overlay["areas"].contains(key)) continue;
    const Json& area = overlay["areas"][key];
    const std::string at = pointer_to("/results/overlay/areas", key);
    html += "<h4>" + escaped(html::traffic_area_name(key)) + " traffic area</h4>\n";
    html += html::quantities_html(
        "", {{"Required thickness of new pavement",
              json_number(area["required"]["shown_in"], at + "/required/shown_in", 2), "in"},
             {"Effective thickness of the existing slab",
              json_number(area["effective_existing_thickness_in"],
                          at + "/effective_existing_thickness_in", 2),
              "in"}});
    html::Table table{"Overlays",
                      {{"Overlay", false},
                       {"Thickness (in)", true},
                       {"Steel area (in\u00b2/ft)", true},
                       {"Joint spacing (ft)", true},
                       {"Min. dowel length (in)", true},
                       {"Max. dowel spacing (in)", true},
                       {"Dowel diameter (in)", true}},
                      {}};
    for (const auto& [name, label] : {std::pair{"partially_bonded", "Partially bonded concrete"},
                                      std::pair{"unbonded", "Unbonded concrete"}}) {
      const Json& item = area[name];
      if (!item.is_object()) continue;
      const std::string item_at = pointer_to(at, name);
      const std::string dowels_at = item_at + "/dowels_and_joints";
      const Json& dowels = item["dowels_and_joints"];
      table.rows.push_back(
          {label,
           "<strong>" + json_number(item["shown_in"], item_at + "/shown_in", 2) + "</strong>",
           json_number(item["steel"]["steel_area_sq_in_per_ft"],
                       item_at + "/steel/steel_area_sq_in_per_ft", 2),
           joint_spacing(item, item_at, 2),
           json_number(dowels["min_dowel_length_in"], dowels_at + "/min_dowel_length_in", 2),
           json_number(dowels["max_dowel_spacing_in"], dowels_at + "/max_dowel_spacing_in", 2),
           dowel_value(dowels, dowels_at, "dowel_diameter", "in", 2)});
    }
    table.rows.push_back(
        {"Flexible (asphalt)",
         "<strong>" + json_number(area["flexible"]["shown_in"], at + "/flexible/shown_in", 2) +
             "</strong>",
         "", "", "", "", ""});
    html += html::table_html(table);
  }
  return html;
}

html::ProgramSections light_sections(const Json& results) {
  const Json& inputs = results["inputs"];
  const Json& light = inputs["light_aircraft"];
  const Json& outcome = results["results"];
  html::ProgramSections sections;
  sections.method = "Rigid pavement for light aircraft";
  sections.inputs.push_back(
      {"Subgrade",
       html::quantities_html(
           "",
           {{"Light aircraft load",
             json_number(inputs["mix"][0]["load_lb"], "/inputs/mix/0/load_lb", 0), "lb"},
            {"Soil condition",
             json_number(light["soil_condition"], "/inputs/light_aircraft/soil_condition", 0), ""},
            {"Soil classification", escaped(text_of(light["soil_classification"])), ""},
            {"Drainage", escaped(text_of(light["drainage"])), ""},
            {"Frost", escaped(text_of(light["frost"])), ""}})});
  std::vector<Quantity> rows{
      {"Concrete slab",
       "<strong>" +
           json_number(outcome["concrete_thickness_in"], "/results/concrete_thickness_in", 1) +
           "</strong>",
       "in"},
      {"Subbase required", outcome.value("subbase_required", false) ? "yes" : "no", ""}};
  if (outcome.value("subbase_required", false)) {
    rows.push_back({"Minimum subbase",
                    json_number(outcome["minimum_subbase_thickness_in"],
                                "/results/minimum_subbase_thickness_in", 1),
                    "in"});
  }
  sections.results.push_back({"Light-aircraft section", html::quantities_html("", rows)});
  return sections;
}

}  // namespace

html::ProgramSections rigid_html_sections(const Json& results) {
  const Json& inputs = results["inputs"];
  if (inputs.value("light_aircraft_design", false)) return light_sections(results);
  html::ProgramSections sections;
  sections.method = "Rigid pavement design, edge-stress method";
  sections.inputs.push_back(
      {"Foundation and frost", html::quantities_html("", foundation_inputs(inputs))});
  sections.inputs.push_back({"Concrete, steel and existing pavement",
                             html::quantities_html("", concrete_inputs(inputs))});
  const Json& outcome = results["results"];
  sections.results.push_back({"Foundation and slab", foundation_results(outcome)});
  if (outcome.contains("new_pavement")) {
    sections.results.push_back({"New pavement", new_pavement_results(outcome["new_pavement"])});
  }
  if (outcome.contains("overlay")) {
    sections.results.push_back({"Overlays", overlay_results(outcome["overlay"])});
  }
  return sections;
}

}  // namespace pave::rigid
