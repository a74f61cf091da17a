/*
 * Turns the results JSON of a flexible design into the input and result sections of its HTML page.
 * flex_html_sections reads the light-aircraft flag, builds one html::Units from the whole document
 * and calls the helpers, which return finished HTML or rows of label, value and unit. Dimensional
 * values go through html::Units, while plain numbers and ratios go through json_number, in both
 * cases along with their path in the document. Keys and paths must match what design_run.cpp
 * writes, so a renamed key has to change in both places. Text taken from the JSON is escaped here,
 * because row values may carry markup.
 */
#include "flexpave/program/flex_html.hpp"

#include <string>
#include <vector>

#include "common/html/html_table.hpp"
#include "common/html/html_text.hpp"
#include "common/html/html_units.hpp"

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
  // Written without decimals: bounds of 3 and 5 give "3 to 5", and a lower bound of 10 with a null
  // upper one gives "over 10". The null is what regular_results_json writes for a class without an
  // upper limit.
  const std::string least =
      json_number(swelling["least_percent_swell"], "/results/swelling/least_percent_swell", 0);
  if (swelling["most_percent_swell"].is_null()) return "over " + least;
  return least + " to " +
         json_number(swelling["most_percent_swell"], "/results/swelling/most_percent_swell", 0);
}

// A code that is not a number gives an empty cell. Negative codes are caught before the "F - "
// form, so -1 never shows as "F - -1", while 0 gives "F - 0".
std::string frost_code(const Json& code) {
  if (!code.is_number()) return "";
  if (code.get<int>() < 0) return "frost not considered";
  return "F - " + std::to_string(code.get<int>());
}

// The subgrade's design strength is its CBR, or its frost support index for frost
// codes 1 to 4.
std::string strength_label(const Json& code, std::string_view layer) {
  // Codes -1 and 0 both keep the CBR label; code 2 for "Subgrade" gives "Subgrade frost support
  // index". The label has to follow the code because the number beside it changes its meaning with
  // it.
  const bool frost_support = code.is_number() && code.get<int>() > 0;
  return std::string(layer) + (frost_support ? " frost support index" : " design CBR");
}

// A light design shows the load of its first mix entry and has no separate CBR or base item row;
// its strength is printed with two decimals instead of one.
std::vector<Quantity> soil_inputs(const html::Units& u, const Json& inputs, bool light) {
  const std::string at = "/inputs";
  const Json& code = inputs["subgrade_frost_code"];
  std::vector<Quantity> rows;
  if (light) {
    // Reads entry 0 of the mix, so the document of a light design must hold at least one entry.
    rows.push_back({"Light aircraft load",
                    u.number(inputs["mix"][0], "/inputs/mix/0", "load_lb", 2), u.unit("lb")});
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

std::vector<Quantity> frost_inputs(const html::Units& u, const Json& inputs) {
  // The conditional yields a temporary, which the const reference keeps alive to the end of the
  // function. Without a "derived" object it is null, contains then answers false, and the two
  // depth rows are left out.
  const Json& derived = inputs.contains("derived") ? inputs["derived"] : Json();
  std::vector<Quantity> rows{
      {"Degree days (air freezing index)", u.number(inputs, "/inputs", "degree_days", 2),
       u.unit("degree days")},
      {"Dry density of the subgrade", u.number(inputs, "/inputs", "dry_density_lb_per_cu_ft", 2),
       u.unit("lb/cu ft")}};
  // The key is asked for through u.key because its name carries a unit; a literal
  // "frost_penetration_in" would tie the test to one unit system.
  if (derived.contains(u.key("frost_penetration_in"))) {
    const float depth = u.member(derived, "frost_penetration_in").get<float>();
    rows.push_back({"Depth of frost penetration",
                    u.number(derived, "/inputs/derived", "frost_penetration_in", 2), u.unit("in")});
    // Worked out here because the JSON holds only the full depth. A depth of 40 gives 26, in the
    // same unit as the row above since it starts from the value that u.member returns.
    rows.push_back({"65 % of the depth of frost penetration",
                    html::number(0.65f * depth, u.decimals("in", 2)), u.unit("in")});
  }
  return rows;
}

// The array and the paths count from 0 and the printed subbase numbers from 1, so element 0 is
// shown as subbase 1.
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

// The rows depend on which keys exist, as inputs_json leaves out the sections not asked for. With
// no rows the result is an empty string, not an empty table, and flex_html_sections uses that to
// drop the whole section.
std::string optional_inputs(const Json& inputs) {
  std::vector<Quantity> rows;
  if (inputs.contains("stabilized")) {
    const Json& s = inputs["stabilized"];
    rows.push_back({"Stabilized base material", escaped(s.value("base_material", "")), ""});
    rows.push_back(
        {"Base equivalency factor",
         json_number(s["base_equivalency_factor"], "/inputs/stabilized/base_equivalency_factor", 2),
         "in/in"});
    // Missing when the design has no subbase; the two subbase keys are written together, so
    // testing one is enough.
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
std::string area_table(const html::Units& u, const Json& areas, const std::string& at,
                       const std::string& caption) {
  // The largest number of subbases in any area sets the columns, so that the rows of all areas fit
  // under one heading line.
  std::size_t subbase_count = 0;
  for (const auto& [key, area] : areas.items()) {
    subbase_count = std::max(subbase_count, u.member(area, "subbases_in").size());
  }
  html::Table table{caption,
                    {{"Traffic area", false},
                     {u.heading("Surface", "in"), true},
                     {u.heading("Base", "in"), true}},
                    {}};
  // Counting down to 1 and not to 0 keeps the unsigned index from wrapping round; with no subbases
  // the loop does not run and Base is followed directly by Total.
  for (std::size_t j = subbase_count; j >= 1; --j) {
    table.columns.push_back({u.heading("Subbase " + std::to_string(j), "in"), true});
  }
  table.columns.push_back({u.heading("Total", "in"), true});
  for (const auto& [key, area] : areas.items()) {
    const std::string area_at = html::pointer_to(at, key);
    std::vector<std::string> row{escaped(html::traffic_area_name(key)),
                                 u.number(area, area_at, "surface_in", 1),
                                 u.number(area, area_at, "base_in", 1)};
    // Must run in the same order as the heading loop. With two subbases the cells are elements 1
    // and 0, under "Subbase 2" and "Subbase 1". An area with fewer subbases gets an empty cell,
    // which keeps its total in the last column.
    for (std::size_t j = subbase_count; j >= 1; --j) {
      row.push_back(j <= u.member(area, "subbases_in").size()
                        ? u.element(area, area_at, "subbases_in", j - 1, 1)
                        : "");
    }
    row.push_back("<strong>" + u.number(area, area_at, "total_in", 1) + "</strong>");
    table.rows.push_back(row);
  }
  return html::table_html(table);
}

// The thicknesses and traffic areas are always shown; stabilized layers, compaction and swelling
// follow in that order when their key is in the results.
std::vector<html::Section> regular_results(const html::Units& u, const Json& results) {
  std::vector<Quantity> totals{{"Total thickness above the subgrade",
                                u.number(results["total_above_subgrade"],
                                         "/results/total_above_subgrade", "thickness_in", 1),
                                u.unit("in")}};
  const Json& above = results["total_above_subbases"];
  for (std::size_t j = 0; j < above.size(); ++j) {
    totals.push_back({"Total thickness above subbase " + std::to_string(j + 1),
                      u.number(above[j], html::pointer_to("/results/total_above_subbases", j),
                               "thickness_in", 1),
                      u.unit("in")});
  }
  totals.push_back({"Minimum base course",
                    u.number(results["section"], "/results/section", "minimum_base_in", 1),
                    u.unit("in")});
  std::string layers = area_table(u, results["traffic_areas"], "/results/traffic_areas",
                                  "Layer thicknesses by traffic area");
  // The number test comes first so that get is not called on a null. A value of 0 or less adds no
  // sentence, and a positive one is the computed base that the minimum replaced.
  if (u.member(results, "subminimal_base_in").is_number() &&
      u.member(results, "subminimal_base_in").get<float>() > 0.0f) {
    layers += "<p>The computed base of the critical area, " +
              u.number(results, "/results", "subminimal_base_in", 1) + " " + u.unit("in") +
              ", is below the minimum base course; the minimum is used.</p>\n";
  }
  std::vector<html::Section> sections{{"Thicknesses", html::quantities_html("", totals)},
                                      {"Traffic areas", layers}};
  if (results.contains("stabilized")) {
    const Json& s = results["stabilized"];
    sections.push_back({"Stabilized layers",
                        html::quantities_html(
                            "", {{"Minimum total pavement thickness",
                                  u.number(s["minimum_total"], "/results/stabilized/minimum_total",
                                           "thickness_in", 1),
                                  u.unit("in")}}) +
                            area_table(u, s["traffic_areas"], "/results/stabilized/traffic_areas",
                                       "Layer thicknesses with stabilized base and subbase")});
  }
  if (results.contains("compaction")) {
    const Json& c = results["compaction"];
    // The table starts with one empty row, the last initializer, because the loop below appends
    // its cells to rows[0].
    html::Table table{
        "Depth below the top of the subgrade for each degree of compaction "
        "(% of maximum density), critical area",
        {{u.heading("95 %", "in"), true},
         {u.heading("90 %", "in"), true},
         {u.heading("85 %", "in"), true},
         {u.heading("80 %", "in"), true}},
        {{}}};
    const Json& depths = u.member(c, "depths_in");
    const std::string at = "/results/compaction";
    // The second limit keeps the row within the four columns of the heading, even if the array
    // were longer.
    for (std::size_t d = 0; d < depths.size() && d < 4; ++d) {
      // Each range starts where the one before ended, and the first at zero. Depths of 10 and 18
      // give "0 to 10" under 95 % and "10 to 18" under 90 %, apart from the decimals.
      const std::string from = d == 0 ? html::number(0.0f, u.decimals("in", 1))
                                      : u.element(c, at, "depths_in", d - 1, 1);
      table.rows[0].push_back(from + " to " + u.element(c, at, "depths_in", d, 1));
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
    // Every treatment line becomes a list item of its own and is escaped before it is placed
    // between the tags.
    for (const Json& line : s["treatment"])
      body += "<li>" + escaped(line.get<std::string>()) + "</li>\n";
    sections.push_back({"Swelling subgrade treatment", body + "</ul>\n"});
  }
  return sections;
}

// Takes element 0 of "subbases_in" as the one subbase of a light section, so a light design with
// more subbases would need further rows here.
std::vector<html::Section> light_results(const html::Units& u, const Json& results) {
  const Json& section = results["section"];
  return {
      {"Light-aircraft section",
       html::quantities_html(
           "",
           {{"Surface", u.number(section, "/results/section", "surface_in", 1), u.unit("in")},
            {"Base CBR", json_number(results["base_cbr"], "/results/base_cbr", 1), ""},
            {"Base", u.number(section, "/results/section", "base_in", 1), u.unit("in")},
            {"Subbase CBR", json_number(results["subbase_cbr"], "/results/subbase_cbr", 1), ""},
            {"Subbase", u.element(section, "/results/section", "subbases_in", 0, 1), u.unit("in")},
            {"Total above the subgrade",
             "<strong>" +
                 u.number(results["total_above_subgrade"], "/results/total_above_subgrade",
                          "thickness_in", 1) +
                 "</strong>",
             u.unit("in")}})}};
}

}  // namespace

html::ProgramSections flex_html_sections(const Json& results) {
  const Json& inputs = results["inputs"];
  // A document without the flag is treated as a regular design, which then requires the regular
  // result keys to be present.
  const bool light = inputs.value("light_aircraft_design", false);
  const html::Units u(results);
  html::ProgramSections sections;
  sections.method = light ? "Flexible pavement for light aircraft, CBR method"
                          : "Flexible pavement design, CBR method";
  std::string soil = html::quantities_html("", soil_inputs(u, inputs, light));
  // A light design has no "subbases" key, and a regular one without subbases has an empty array;
  // in both cases the table is left out, not printed with a heading alone.
  if (!light && inputs.contains("subbases") && !inputs["subbases"].empty()) {
    soil += subbases_table(inputs);
  }
  sections.inputs.push_back({"Subgrade and layers", soil});
  sections.inputs.push_back({"Frost", html::quantities_html("", frost_inputs(u, inputs))});
  if (!light) {
    if (const std::string optional = optional_inputs(inputs); !optional.empty()) {
      sections.inputs.push_back({"Stabilization and optional sections", optional});
    }
  }
  // The choice must agree with the kind of design that wrote the document, because the two layouts
  // share few keys: light results have no "traffic_areas" and regular ones no "base_cbr".
  sections.results =
      light ? light_results(u, results["results"]) : regular_results(u, results["results"]);
  return sections;
}

}  // namespace pave::flex
