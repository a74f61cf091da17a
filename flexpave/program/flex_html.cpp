#include "flexpave/program/flex_html.hpp"

#include <string>
#include <vector>

#include "common/html/html_table.hpp"
#include "common/html/html_text.hpp"

namespace pave::flex {

namespace {

using html::escaped;
using html::json_number;
using html::Quantity;

// The frost code as the report writes it, "F - 2", or that frost is not considered
// (code -1, which the report shows as "F - *").
// The percent swell of a swell class as the report gives it: "3 to 5", "6 to 10", or
// "over 10" for the class without an upper bound.
std::string percent_swell(const Json& swelling) {
  const std::string least =
      json_number(swelling["least_percent_swell"], "/results/swelling/least_percent_swell", 0);
  if (swelling["most_percent_swell"].is_null()) return "over " + least;
  return least + " to " +
         json_number(swelling["most_percent_swell"], "/results/swelling/most_percent_swell", 0);
}

std::string frost_code(const Json& code) {
  if (!code.is_number()) return "";
  if (code.get<int>() < 0) return "frost not considered";
  return "F - " + std::to_string(code.get<int>());
}

// The subgrade's design strength is its CBR, or its frost support index for frost
// codes 1 to 4.
std::string strength_label(const Json& code, std::string_view layer) {
  const bool frost_support = code.is_number() && code.get<int>() > 0;
  return std::string(layer) + (frost_support ? " frost support index" : " design CBR");
}

std::vector<Quantity> soil_inputs(const Json& inputs, bool light) {
  const std::string at = "/inputs";
  const Json& code = inputs["subgrade_frost_code"];
  std::vector<Quantity> rows;
  if (light) {
    rows.push_back({"Light aircraft load",
                    json_number(inputs["mix"][0]["load_lb"], "/inputs/mix/0/load_lb", 2), "lb"});
  }
  rows.push_back({"Subgrade frost code", escaped(frost_code(code)), ""});
  if (!light) {
    rows.push_back(
        {"Subgrade CBR", json_number(inputs["subgrade_cbr"], at + "/subgrade_cbr", 1), ""});
  }
  rows.push_back({strength_label(code, "Subgrade"),
                  json_number(inputs["subgrade_design_strength"], at + "/subgrade_design_strength",
                              light ? 2 : 1),
                  ""});
  if (!light) rows.push_back({"Base course (item)", escaped(inputs.value("base_item", "")), ""});
  return rows;
}

std::vector<Quantity> frost_inputs(const Json& inputs) {
  const Json& derived = inputs.contains("derived") ? inputs["derived"] : Json();
  std::vector<Quantity> rows{
      {"Degree days (air freezing index)",
       json_number(inputs["degree_days"], "/inputs/degree_days", 2), "\u00b0F-days"},
      {"Dry density of the subgrade",
       json_number(inputs["dry_density_lb_per_cu_ft"], "/inputs/dry_density_lb_per_cu_ft", 2),
       "lb/ft\u00b3"}};
  if (derived.contains("frost_penetration_in")) {
    const float depth = derived["frost_penetration_in"].get<float>();
    rows.push_back(
        {"Depth of frost penetration",
         json_number(derived["frost_penetration_in"], "/inputs/derived/frost_penetration_in", 2),
         "in"});
    rows.push_back(
        {"65 % of the depth of frost penetration", html::number(0.65f * depth, 2), "in"});
  }
  return rows;
}

std::string subbases_table(const Json& inputs) {
  const Json& subbases = inputs["subbases"];
  html::Table table{"Subbases (subbase 1 is the lowest)",
                    {{"Subbase", false},
                     {"Frost code", false},
                     {"CBR", true},
                     {"Design strength (CBR or frost support index)", true}},
                    {}};
  for (std::size_t j = 0; j < subbases.size(); ++j) {
    const std::string at = html::pointer_to("/inputs/subbases", j);
    table.rows.push_back({std::to_string(j + 1), escaped(frost_code(subbases[j]["frost_code"])),
                          json_number(subbases[j]["cbr"], at + "/cbr", 1),
                          json_number(subbases[j]["design_strength"], at + "/design_strength", 1)});
  }
  return html::table_html(table);
}

std::string optional_inputs(const Json& inputs) {
  std::vector<Quantity> rows;
  if (inputs.contains("stabilized")) {
    const Json& s = inputs["stabilized"];
    rows.push_back({"Stabilized base material", escaped(s.value("base_material", "")), ""});
    rows.push_back(
        {"Base equivalency factor",
         json_number(s["base_equivalency_factor"], "/inputs/stabilized/base_equivalency_factor", 2),
         "in/in"});
    if (s.contains("subbase_material")) {
      rows.push_back({"Stabilized subbase material", escaped(s.value("subbase_material", "")), ""});
      rows.push_back({"Subbase equivalency factor",
                      json_number(s["subbase_equivalency_factor"],
                                  "/inputs/stabilized/subbase_equivalency_factor", 2),
                      "in/in"});
    }
  }
  if (inputs.contains("compaction")) {
    rows.push_back({"Compaction requirements for a subgrade soil",
                    escaped(inputs["compaction"].value("subgrade_soil", "")), ""});
  }
  if (inputs.contains("swelling")) {
    const Json& s = inputs["swelling"];
    rows.push_back({"Swell potential (1 low, 2 medium, 3 high)",
                    json_number(s["swell_potential"], "/inputs/swelling/swell_potential", 0), ""});
    rows.push_back({"Potential for moisture fluctuation (1 low, 2 high)",
                    json_number(s["moisture_potential"], "/inputs/swelling/moisture_potential", 0),
                    ""});
  }
  return rows.empty() ? "" : html::quantities_html("Optional sections asked for", rows);
}

// The layers of each traffic area, the subbases from the top (the highest number)
// down, and their total.
std::string area_table(const Json& areas, const std::string& at, const std::string& caption) {
  std::size_t subbase_count = 0;
  for (const auto& [key, area] : areas.items()) {
    subbase_count = std::max(subbase_count, area["subbases_in"].size());
  }
  html::Table table{
      caption, {{"Traffic area", false}, {"Surface (in)", true}, {"Base (in)", true}}, {}};
  for (std::size_t j = subbase_count; j >= 1; --j) {
    table.columns.push_back({"Subbase " + std::to_string(j) + " (in)", true});
  }
  table.columns.push_back({"Total (in)", true});
  for (const auto& [key, area] : areas.items()) {
    const std::string area_at = html::pointer_to(at, key);
    std::vector<std::string> row{escaped(html::traffic_area_name(key)),
                                 json_number(area["surface_in"], area_at + "/surface_in", 1),
                                 json_number(area["base_in"], area_at + "/base_in", 1)};
    for (std::size_t j = subbase_count; j >= 1; --j) {
      row.push_back(j <= area["subbases_in"].size()
                        ? json_number(area["subbases_in"][j - 1],
                                      html::pointer_to(area_at + "/subbases_in", j - 1), 1)
                        : "");
    }
    row.push_back("<strong>" + json_number(area["total_in"], area_at + "/total_in", 1) +
                  "</strong>");
    table.rows.push_back(row);
  }
  return html::table_html(table);
}

std::vector<html::Section> regular_results(const Json& results) {
  std::vector<Quantity> totals{{"Total thickness above the subgrade",
                                json_number(results["total_above_subgrade"]["thickness_in"],
                                            "/results/total_above_subgrade/thickness_in", 1),
                                "in"}};
  const Json& above = results["total_above_subbases"];
  for (std::size_t j = 0; j < above.size(); ++j) {
    totals.push_back(
        {"Total thickness above subbase " + std::to_string(j + 1),
         json_number(above[j]["thickness_in"],
                     html::pointer_to("/results/total_above_subbases", j) + "/thickness_in", 1),
         "in"});
  }
  totals.push_back(
      {"Minimum base course",
       json_number(results["section"]["minimum_base_in"], "/results/section/minimum_base_in", 1),
       "in"});
  std::string layers = area_table(results["traffic_areas"], "/results/traffic_areas",
                                  "Layer thicknesses by traffic area");
  if (results.value("subminimal_base_in", 0.0f) > 0.0f) {
    layers += "<p>The computed base of the critical area, " +
              json_number(results["subminimal_base_in"], "/results/subminimal_base_in", 1) +
              " in, is below the minimum base course; the minimum is used.</p>\n";
  }
  std::vector<html::Section> sections{{"Thicknesses", html::quantities_html("", totals)},
                                      {"Traffic areas", layers}};
  if (results.contains("stabilized")) {
    const Json& s = results["stabilized"];
    sections.push_back({"Stabilized layers",
                        html::quantities_html(
                            "", {{"Minimum total pavement thickness",
                                  json_number(s["minimum_total"]["thickness_in"],
                                              "/results/stabilized/minimum_total/thickness_in", 1),
                                  "in"}}) +
                            area_table(s["traffic_areas"], "/results/stabilized/traffic_areas",
                                       "Layer thicknesses with stabilized base and subbase")});
  }
  if (results.contains("compaction")) {
    const Json& c = results["compaction"];
    html::Table table{
        "Depth below the top of the subgrade for each degree of compaction "
        "(% of maximum density), critical area",
        {{"95 % (in)", true}, {"90 % (in)", true}, {"85 % (in)", true}, {"80 % (in)", true}},
        {{}}};
    const Json& depths = c["depths_in"];
    for (std::size_t d = 0; d < depths.size() && d < 4; ++d) {
      const std::string from =
          d == 0 ? html::number(0.0f, 1)
                 : json_number(depths[d - 1],
                               html::pointer_to("/results/compaction/depths_in", d - 1), 1);
      table.rows[0].push_back(
          from + " to " +
          json_number(depths[d], html::pointer_to("/results/compaction/depths_in", d), 1));
    }
    sections.push_back({"Compaction requirements",
                        "<p>Soil group " + json_number(c["group"], "/results/compaction/group", 0) +
                            ".</p>\n" + html::table_html(table)});
  }
  if (results.contains("swelling")) {
    const Json& s = results["swelling"];
    std::string body = "<p>Swell potential " + escaped(s.value("swell", "")) + " (" +
                       percent_swell(s) +
                       " % swell by ASTM D-1883), potential for moisture fluctuation " +
                       escaped(s.value("moisture", "")) + ".</p>\n<ul>\n";
    for (const Json& line : s["treatment"])
      body += "<li>" + escaped(line.get<std::string>()) + "</li>\n";
    sections.push_back({"Swelling subgrade treatment", body + "</ul>\n"});
  }
  return sections;
}

std::vector<html::Section> light_results(const Json& results) {
  const Json& section = results["section"];
  return {
      {"Light-aircraft section",
       html::quantities_html(
           "",
           {{"Surface", json_number(section["surface_in"], "/results/section/surface_in", 1), "in"},
            {"Base CBR", json_number(results["base_cbr"], "/results/base_cbr", 1), ""},
            {"Base", json_number(section["base_in"], "/results/section/base_in", 1), "in"},
            {"Subbase CBR", json_number(results["subbase_cbr"], "/results/subbase_cbr", 1), ""},
            {"Subbase", json_number(section["subbases_in"][0], "/results/section/subbases_in/0", 1),
             "in"},
            {"Total above the subgrade",
             "<strong>" +
                 json_number(results["total_above_subgrade"]["thickness_in"],
                             "/results/total_above_subgrade/thickness_in", 1) +
                 "</strong>",
             "in"}})}};
}

}  // namespace

html::ProgramSections flex_html_sections(const Json& results) {
  const Json& inputs = results["inputs"];
  const bool light = inputs.value("light_aircraft_design", false);
  html::ProgramSections sections;
  sections.method = light ? "Flexible pavement for light aircraft, CBR method"
                          : "Flexible pavement design, CBR method";
  std::string soil = html::quantities_html("", soil_inputs(inputs, light));
  if (!light && inputs.contains("subbases") && !inputs["subbases"].empty()) {
    soil += subbases_table(inputs);
  }
  sections.inputs.push_back({"Subgrade and layers", soil});
  sections.inputs.push_back({"Frost", html::quantities_html("", frost_inputs(inputs))});
  if (!light) {
    if (const std::string optional = optional_inputs(inputs); !optional.empty()) {
      sections.inputs.push_back({"Stabilization and optional sections", optional});
    }
  }
  sections.results =
      light ? light_results(results["results"]) : regular_results(results["results"]);
  return sections;
}

}  // namespace pave::flex
