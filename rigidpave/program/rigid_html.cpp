/*
 * Turns the JSON results document of a design into the method name, input sections and result
 * sections of the HTML report. rigid_html_sections picks the light-aircraft or the regular layout,
 * and the helpers gather rows of label, value and unit that html::quantities_html and
 * html::table_html turn into markup. One html::Units, made from the whole document, is handed down
 * to the helpers, so values and unit labels come from the same place. A value with a unit is
 * looked up by its US key, such as thickness_in, together with the path of the object that holds
 * it. Cells are markup, so text taken from the document passes through escaped first.
 */
#include "rigidpave/program/rigid_html.hpp"

#include <string>
#include <vector>

#include "common/html/html_table.hpp"
#include "common/html/html_text.hpp"
#include "common/html/html_units.hpp"

namespace pave::rigid {

namespace {

using html::escaped;
using html::json_number;
using html::pointer_to;
using html::Quantity;

// The order here is the order of the table rows and overlay blocks, whatever order the document
// has. An area missing from the document is skipped by both loops.
const char* const kAreaKeys[3] = {"critical", "noncritical", "edge"};

// Strips leading blanks only; trailing ones stay. A value that is not a string, null included,
// gives an empty text.
std::string text_of(const Json& value) {
  if (!value.is_string()) return "";
  const std::string text = value.get<std::string>();
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone has no first character to keep, and substr would throw on npos, so that
  // case is answered before the call.
  return first == std::string::npos ? "" : text.substr(first);
}

// A value of the dowels and joints: the number `key`_`unit` when the results hold
// one, otherwise the text `key` as the report prints it.
std::string dowel_value(const html::Units& u, const Json& dowels, const std::string& at,
                        const std::string& key, const std::string& unit, int decimals) {
  // With key "dowel_diameter" and unit "in" the name looked up is "dowel_diameter_in". The
  // presence test goes through u.key, so it asks for the name that u gives the value.
  const std::string numbered = key + "_" + unit;
  if (dowels.contains(u.key(numbered))) return u.number(dowels, at, numbered, decimals);
  // A key that is missing as well falls back to null, which text_of turns into an empty cell.
  return escaped(text_of(dowels.value(key, Json())));
}

// Shows one measure of the foundation's support, never both: the frost index of reaction when it
// is in force, otherwise the subgrade modulus k. The frost code has no unit, so it goes through
// json_number with its full path instead of through u.
std::vector<Quantity> foundation_inputs(const html::Units& u, const Json& inputs) {
  const Json& derived = inputs["derived"];
  // A document without the flag counts as having no frost index in force, so the subgrade modulus
  // is shown.
  const bool frost_index = derived.value("frost_index_in_force", false);
  std::vector<Quantity> rows{
      {"Frost code", "FG - " + json_number(inputs["frost_code"], "/inputs/frost_code", 0), ""}};
  if (frost_index) {
    rows.push_back({"Frost index of reaction",
                    u.number(derived, "/inputs/derived", "frost_index_of_reaction_pci", 1),
                    u.unit("pci")});
  } else {
    rows.push_back(
        {"Subgrade modulus k", u.number(inputs, "/inputs", "subgrade_k_pci", 1), u.unit("pci")});
  }
  rows.push_back({"Nonfrost base", u.number(inputs, "/inputs", "nonfrost_base_thickness_in", 2),
                  u.unit("in")});
  rows.push_back({"Granular base", u.number(inputs, "/inputs", "granular_base_thickness_in", 2),
                  u.unit("in")});
  // The type is a row only when the document holds it as text. The thickness row above stays in
  // either case, even for a thickness of zero.
  if (inputs["granular_base_type"].is_string()) {
    rows.push_back({"Granular base type", escaped(text_of(inputs["granular_base_type"])), ""});
  }
  rows.push_back({"Stabilized base", u.number(inputs, "/inputs", "stabilized_base_thickness_in", 2),
                  u.unit("in")});
  rows.push_back({"Frost considered", inputs.value("frost_considered", false) ? "yes" : "no", ""});
  rows.push_back({"Degree days (air freezing index)", u.number(inputs, "/inputs", "degree_days", 0),
                  u.unit("degree days")});
  rows.push_back({"Dry density of the subgrade",
                  u.number(inputs, "/inputs", "dry_density_lb_per_cu_ft", 2), u.unit("lb/cu ft")});
  // The penetration is a derived value, so both the object and the path differ from those of the
  // entered frost data above.
  rows.push_back({"Depth of frost penetration",
                  u.number(derived, "/inputs/derived", "frost_penetration_in", 2), u.unit("in")});
  return rows;
}

// Five rows are always present. The steel and existing slab rows follow only when the document has
// those members, so a plain new pavement ends at Poisson's ratio.
std::vector<Quantity> concrete_inputs(const html::Units& u, const Json& inputs) {
  // Any pavement type other than "overlay", a missing one included, reads as a new pavement.
  std::vector<Quantity> rows{
      {"Type of design (gear orientation)", escaped(text_of(inputs["design_option"])), ""},
      {"Pavement", inputs.value("pavement_type", "") == "overlay" ? "overlay" : "new pavement", ""},
      {"Flexural strength of the new concrete",
       u.number(inputs, "/inputs", "flexural_strength_psi", 0), u.unit("psi")},
      {"Modulus of elasticity", u.number(inputs, "/inputs", "elastic_modulus_psi", 0),
       u.unit("psi")},
      {"Poisson's ratio", json_number(inputs["poissons_ratio"], "/inputs/poissons_ratio", 2), ""}};
  if (inputs.contains("steel")) {
    const Json& steel = inputs["steel"];
    rows.push_back({"Reinforcing steel", escaped(text_of(steel["type"])), ""});
    rows.push_back({"Steel yield strength",
                    u.number(steel, "/inputs/steel", "yield_strength_psi", 0), u.unit("psi")});
    rows.push_back({"Steel working stress",
                    u.number(steel, "/inputs/steel", "working_stress_psi", 0), u.unit("psi")});
    rows.push_back({"Area of reinforcing steel",
                    u.number(steel, "/inputs/steel", "steel_area_sq_in_per_ft", 2),
                    u.unit("sq in per ft")});
    rows.push_back(
        {"Slab length", u.number(steel, "/inputs/steel", "slab_length_ft", 0), u.unit("ft")});
  }
  if (inputs.contains("overlay")) {
    const Json& o = inputs["overlay"];
    const std::string at = "/inputs/overlay";
    rows.push_back(
        {"Existing slab", u.number(o, at, "existing_slab_thickness_in", 2), u.unit("in")});
    rows.push_back({"Flexural strength of the existing slab",
                    u.number(o, at, "existing_flexural_strength_psi", 0), u.unit("psi")});
    // The condition indexes have no unit, so they take json_number and a path that includes the
    // key, while u.number gets the path of the parent and the key apart.
    rows.push_back({"Condition index, rigid overlay",
                    json_number(o["condition_index_rigid"], at + "/condition_index_rigid", 2), ""});
    rows.push_back({"Condition index, flexible overlay",
                    json_number(o["condition_index_flexible"], at + "/condition_index_flexible", 2),
                    ""});
  }
  return rows;
}

// The rows follow the way the modulus is built up: subgrade first, then the top of each base
// layer, then the value the design uses. Without base layers the list goes straight from the first
// to the last of these.
std::string foundation_results(const html::Units& u, const Json& results) {
  std::vector<Quantity> rows{{"Design subgrade modulus",
                              u.number(results, "/results", "design_subgrade_k_pci", 1),
                              u.unit("pci")}};
  const Json& layers = u.member(results, "k_on_base_layers_pci");
  for (std::size_t l = 0; l < layers.size(); ++l) {
    // Labels count from 1 and the array from 0, so element 0 is shown as base layer 1.
    rows.push_back({"Modulus on base layer " + std::to_string(l + 1),
                    u.element(results, "/results", "k_on_base_layers_pci", l, 1), u.unit("pci")});
  }
  rows.push_back(
      {"k used in the design (on top of the base)",
       "<strong>" + u.number(results, "/results", "k_used_in_design_pci", 1) + "</strong>",
       u.unit("pci")});
  // The escapes are the minus sign, the Greek mu and the superscript two. Psi divided by pci
  // leaves inches, hence the unit: by the formula in the label, E = 4,000,000 psi, a ratio of 0.2
  // and k = 200 pci give 4,000,000 / (12 x 0.96 x 200), about 1736 in.
  rows.push_back({"Stiffness factor E / (12 (1 \u2212 \u03bc\u00b2) k)",
                  u.number(results, "/results", "stiffness_factor_in", 2), u.unit("in")});
  rows.push_back({"Slab for the controlling aircraft",
                  u.number(results["slab"], "/results/slab", "thickness_in", 2), u.unit("in")});
  return html::quantities_html("", rows);
}

// The joint spacing as the report gives it: the slab length of reinforced slabs,
// otherwise the plain joint spacing of the thickness.
std::string joint_spacing(const html::Units& u, const Json& item, const std::string& at,
                          int slab_decimals) {
  // A steel area above zero is what marks a reinforced slab, not the presence of the steel member.
  // An area of zero falls through to the plain joint spacing.
  if (u.member(item["steel"], "steel_area_sq_in_per_ft").get<float>() > 0.0f) {
    return u.number(item["steel"], at + "/steel", "slab_length_ft", slab_decimals);
  }
  // The plain joint spacing, a range of feet as the report gives it ("20 TO 25").
  const Json& dowels = item["dowels_and_joints"];
  const std::string dowels_at = at + "/dowels_and_joints";
  // The two ends of the range are compared as printed, without decimals, so ends that look alike
  // on the page give one number and not "20 to 20". Ends of 20 and 25 ft give "20 to 25".
  const std::string shortest = u.number(dowels, dowels_at, "shortest_joint_spacing_ft", 0);
  const std::string longest = u.number(dowels, dowels_at, "longest_joint_spacing_ft", 0);
  return shortest == longest ? shortest : shortest + " to " + longest;
}

// Builds one row for each traffic area present. The notes on subminimal slabs are collected on the
// side and appended after the table, because paragraphs cannot stand between its rows.
std::string new_pavement_results(const html::Units& u, const Json& areas) {
  // The flag beside a heading is false for the column of names and true for the columns of
  // numbers. Each row below must supply seven cells in this order.
  html::Table table{"Slab, steel, joints and dowels by traffic area",
                    {{"Traffic area", false},
                     {u.heading("Slab", "in"), true},
                     {u.heading("Steel area", "sq in per ft"), true},
                     {u.heading("Joint spacing", "ft"), true},
                     {u.heading("Min. dowel length", "in"), true},
                     {u.heading("Max. dowel spacing", "in"), true},
                     {u.heading("Dowel diameter", "in"), true}},
                    {}};
  std::string notes;
  for (const char* key : kAreaKeys) {
    if (!areas.contains(key)) continue;
    const Json& area = areas[key];
    const std::string at = pointer_to("/results/new_pavement", key);
    const std::string dowels_at = at + "/dowels_and_joints";
    const Json& dowels = area["dowels_and_joints"];
    // The thickness in bold is the shown one, which can differ from the computed thickness_in that
    // the note below quotes.
    table.rows.push_back({escaped(html::traffic_area_name(key)),
                          "<strong>" + u.number(area, at, "shown_thickness_in", 1) + "</strong>",
                          u.number(area["steel"], at + "/steel", "steel_area_sq_in_per_ft", 2),
                          joint_spacing(u, area, at, 0),
                          u.number(dowels, dowels_at, "min_dowel_length_in", 1),
                          u.number(dowels, dowels_at, "max_dowel_spacing_in", 1),
                          dowel_value(u, dowels, dowels_at, "dowel_diameter", "in", 2)});
    // With a computed slab of 5.43 in and a shown thickness of 6.0 in, the table has 6.0 and the
    // note gives 5.43. The note keeps two decimals so that a slab just under the minimum can still
    // be told from it.
    if (area.value("subminimal", false)) {
      notes += "<p>" + escaped(html::traffic_area_name(key)) + " area: the computed slab, " +
               u.number(area, at, "thickness_in", 2) + " " + u.unit("in") +
               ", is below the minimum; the minimum is used.</p>\n";
    }
  }
  return html::table_html(table) + notes;
}

// Puts the slab needed at the existing concrete's strength first, once for the whole design. Each
// area then gets a heading, its required and effective thicknesses, and a table of its overlays.
std::string overlay_results(const html::Units& u, const Json& overlay) {
  std::string html;
  if (overlay.contains("existing_slab")) {
    html += html::quantities_html(
        "",
        {{"Slab needed at the flexural strength of the existing concrete",
          u.number(overlay["existing_slab"], "/results/overlay/existing_slab", "thickness_in", 2),
          u.unit("in")}});
  }
  for (const char* key : kAreaKeys) {
    if (!overlay["areas"].contains(key)) continue;
    const Json& area = overlay["areas"][key];
    const std::string at = pointer_to("/results/overlay/areas", key);
    html += "<h4>" + escaped(html::traffic_area_name(key)) + " traffic area</h4>\n";
    html += html::quantities_html(
        "", {{"Required thickness of new pavement",
              u.number(area["required"], at + "/required", "shown_in", 2), u.unit("in")},
             {"Effective thickness of the existing slab",
              u.number(area, at, "effective_existing_thickness_in", 2), u.unit("in")}});
    html::Table table{"Overlays",
                      {{"Overlay", false},
                       {u.heading("Thickness", "in"), true},
                       {u.heading("Steel area", "sq in per ft"), true},
                       {u.heading("Joint spacing", "ft"), true},
                       {u.heading("Min. dowel length", "in"), true},
                       {u.heading("Max. dowel spacing", "in"), true},
                       {u.heading("Dowel diameter", "in"), true}},
                      {}};
    // Each pair is the member name in the document and the label on the page. The two concrete
    // overlays share a loop because both carry steel, joints and dowels; the flexible one has only
    // a thickness and is added after it.
    for (const auto& [name, label] : {std::pair{"partially_bonded", "Partially bonded concrete"},
                                      std::pair{"unbonded", "Unbonded concrete"}}) {
      const Json& item = area[name];
      // An overlay that was not designed, with null or another non-object in its place, gets no
      // row.
      if (!item.is_object()) continue;
      const std::string item_at = pointer_to(at, name);
      const std::string dowels_at = item_at + "/dowels_and_joints";
      const Json& dowels = item["dowels_and_joints"];
      // The thickness, joint spacing and dowel lengths have two decimals here, where the new
      // pavement table uses one or none, so a reinforced slab length passes 2 as its decimals.
      table.rows.push_back(
          {label, "<strong>" + u.number(item, item_at, "shown_in", 2) + "</strong>",
           u.number(item["steel"], item_at + "/steel", "steel_area_sq_in_per_ft", 2),
           joint_spacing(u, item, item_at, 2),
           u.number(dowels, dowels_at, "min_dowel_length_in", 2),
           u.number(dowels, dowels_at, "max_dowel_spacing_in", 2),
           dowel_value(u, dowels, dowels_at, "dowel_diameter", "in", 2)});
    }
    // An asphalt overlay has no steel, joints or dowels. The five empty cells keep its row at the
    // seven columns of the headings.
    table.rows.push_back(
        {"Flexible (asphalt)",
         "<strong>" + u.number(area["flexible"], at + "/flexible", "shown_in", 2) + "</strong>", "",
         "", "", "", ""});
    html += html::table_html(table);
  }
  return html;
}

// Reads the load from the first entry of the mix, so a light-aircraft document needs at least one.
// The subgrade is described by the soil condition number and the texts that go with it.
html::ProgramSections light_sections(const html::Units& u, const Json& results) {
  const Json& inputs = results["inputs"];
  const Json& light = inputs["light_aircraft"];
  const Json& outcome = results["results"];
  html::ProgramSections sections;
  sections.method = "Rigid pavement for light aircraft";
  sections.inputs.push_back(
      {"Subgrade",
       html::quantities_html(
           "",
           {{"Light aircraft load", u.number(inputs["mix"][0], "/inputs/mix/0", "load_lb", 0),
             u.unit("lb")},
            {"Soil condition",
             json_number(light["soil_condition"], "/inputs/light_aircraft/soil_condition", 0), ""},
            {"Soil classification", escaped(text_of(light["soil_classification"])), ""},
            {"Drainage", escaped(text_of(light["drainage"])), ""},
            {"Frost", escaped(text_of(light["frost"])), ""}})});
  std::vector<Quantity> rows{
      {"Concrete slab",
       "<strong>" + u.number(outcome, "/results", "concrete_thickness_in", 1) + "</strong>",
       u.unit("in")},
      {"Subbase required", outcome.value("subbase_required", false) ? "yes" : "no", ""}};
  // The thickness row appears only when a subbase is required. A missing flag counts as not
  // required, here and in the row above.
  if (outcome.value("subbase_required", false)) {
    rows.push_back({"Minimum subbase",
                    u.number(outcome, "/results", "minimum_subbase_thickness_in", 1),
                    u.unit("in")});
  }
  sections.results.push_back({"Light-aircraft section", html::quantities_html("", rows)});
  return sections;
}

}  // namespace

// The entry point of these helpers. The document must hold "inputs" and "results"; the other
// members are read only on the branch that needs them.
html::ProgramSections rigid_html_sections(const Json& results) {
  const Json& inputs = results["inputs"];
  const html::Units u(results);
  // Leaves before the regular sections are built, since those read members such as "derived" and
  // "slab" that the light-aircraft sections do not use.
  if (inputs.value("light_aircraft_design", false)) return light_sections(u, results);
  html::ProgramSections sections;
  sections.method = "Rigid pavement design, edge-stress method";
  sections.inputs.push_back(
      {"Foundation and frost", html::quantities_html("", foundation_inputs(u, inputs))});
  sections.inputs.push_back({"Concrete, steel and existing pavement",
                             html::quantities_html("", concrete_inputs(u, inputs))});
  const Json& outcome = results["results"];
  sections.results.push_back({"Foundation and slab", foundation_results(u, outcome)});
  // New pavement and overlay are tested separately, so the section for each depends only on its
  // own member being there.
  if (outcome.contains("new_pavement")) {
    sections.results.push_back({"New pavement", new_pavement_results(u, outcome["new_pavement"])});
  }
  if (outcome.contains("overlay")) {
    sections.results.push_back({"Overlays", overlay_results(u, outcome["overlay"])});
  }
  return sections;
}

}  // namespace pave::rigid
