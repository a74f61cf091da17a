/*
 * Builds the report page by joining strings. report_html writes the head and style sheet, then
 * calls the section builders in page order, and most builders return an empty string when their
 * data is absent, which report_html uses to leave out the heading too. Values are looked up
 * through member(), which gives null for a missing step, and null ends as an empty text or a dash
 * in the page. Plain text is escaped where it enters the HTML; bodies and table cells are already
 * HTML and must not be escaped again.
 */
#include "common/html/html_report.hpp"

#include "common/html/html_style.hpp"
#include "common/html/html_table.hpp"
#include "common/html/html_text.hpp"
#include "common/html/html_units.hpp"

namespace pave::html {

namespace {

// member() returns references to this null, so it has to outlive every caller; a local value there
// would leave them dangling.
const Json kNothing;

// The member `key` of `object`, or null.
const Json& member(const Json& object, std::string_view key) {
  // Accepting a parent that is not an object lets calls nest: with no "results" in the document,
  // member(member(document, "results"), "mix") is null instead of an error.
  if (!object.is_object()) return kNothing;
  const auto found = object.find(std::string(key));
  return found == object.end() ? kNothing : *found;
}

// A number or a boolean gives an empty text, not its digits, so only members stored as JSON
// strings show up through this function.
std::string text_of(const Json& value) {
  return value.is_string() ? value.get<std::string>() : "";
}

// The object or array `key` of the results, or of the document itself: a section
// added to either is shown.
const Json& results_or_document(const Json& document, std::string_view key) {
  // The copy under "results" wins when both places hold the key. A key stored there with the value
  // null counts as absent, and the document's own member is taken.
  const Json& in_results = member(member(document, "results"), key);
  return in_results.is_null() ? member(document, key) : in_results;
}

// Repeats the test of results_or_document so that the pointer names the place the value was read
// from: "/results/cumulative_damage" or "/cumulative_damage". Change the two together, or the
// data-json attributes point to the wrong member.
std::string pointer_of(const Json& document, std::string_view key) {
  return member(member(document, "results"), key).is_null() ? "/" + std::string(key)
                                                            : "/results/" + std::string(key);
}

// Only the heading is escaped; `id` and `body` go in as they stand. The style sheet selects on the
// class "major" and on the id "inputs" to place page breaks, so renaming either changes the
// printed layout.
std::string section_html(const std::string& id, const std::string& heading,
                         const std::string& body) {
  return "<section class=\"major\" id=\"" + id + "\">\n<h2>" + escaped(heading) + "</h2>\n" + body +
         "</section>\n";
}

// The sections keep the order of the vector. An empty vector gives an empty string, which callers
// can append without a test.
std::string subsections_html(const std::vector<Section>& sections) {
  std::string html;
  for (const Section& section : sections) {
    html += "<div class=\"part\">\n<h3>" + escaped(section.heading) + "</h3>\n" + section.body +
            "</div>\n";
  }
  return html;
}

// The section drawing as inline SVG: the document without its XML declaration.
std::string inline_svg(std::string_view svg) {
  // Everything before the first "<svg" is dropped, because an XML declaration is not allowed
  // inside an HTML body. Text without that tag gives an empty string, which report_html replaces
  // by a sentence.
  const std::size_t start = svg.find("<svg");
  return start == std::string_view::npos ? "" : std::string(svg.substr(start));
}

// The printed report, one <pre> per printed page (the report's form feeds start a
// page).
std::string printed_report_html(std::string_view printed) {
  std::string html;
  std::size_t start = 0;
  // Each pass takes the text from `start` to the next form feed or the end. For "A\fB" the passes
  // start at 0 and 2, and the next start, 4, is past the size 3. A form feed at the very end leads
  // to one more pass with an empty page, which writes nothing.
  while (start <= printed.size()) {
    std::size_t end = printed.find('\f', start);
    if (end == std::string_view::npos) end = printed.size();
    // Only newlines are cut at the front: leading blanks of the first line belong to its column
    // layout. Blanks and newlines at the end carry nothing, so a page made of them alone vanishes
    // instead of printing an empty box.
    std::string_view page = printed.substr(start, end - start);
    while (!page.empty() && page.front() == '\n') page.remove_prefix(1);
    while (!page.empty() && (page.back() == '\n' || page.back() == ' ')) page.remove_suffix(1);
    if (!page.empty()) html += "<pre class=\"printed\">" + escaped(page) + "</pre>\n";
    start = end + 1;
  }
  return html;
}

}  // namespace

// The rows reuse Quantity for its label and value only; the unit stays empty and is not written.
// Values are HTML, some with their own element, so each text is escaped while the row is built and
// not in the loop that writes it.
std::string title_block_html(const Json& results, const std::string& method) {
  const Json& run = member(results, "run");
  const std::string title = text_of(member(member(results, "inputs"), "project_title"));
  const std::string program = text_of(member(results, "program"));
  // The document's own version serves only when there is no run block. A run block without a
  // version shows none.
  const Json& version = run.is_null() ? member(results, "version") : member(run, "version");
  std::vector<Quantity> rows{
      {"Program", escaped(program + " " + text_of(version)), ""},
      {"Method", escaped(method), ""},
      {"Date and time of the run", "<time>" + escaped(text_of(member(run, "date"))) + "</time>",
       ""},
      {"Aircraft catalogue", escaped(text_of(member(run, "catalogue_name"))), ""},
      {"Catalogue SHA-256",
       "<code>" + escaped(text_of(member(run, "catalogue_sha256"))) + "</code>", ""},
  };
  std::string html =
      "<header class=\"title\">\n<p class=\"kind\">Airport pavement design report</p>\n";
  html += "<h1>" + escaped(title.empty() ? "(no project title)" : title) + "</h1>\n";
  html += "<dl class=\"run\">\n";
  for (const Quantity& row : rows) {
    html += "<dt>" + escaped(row.label) + "</dt><dd>" + row.value + "</dd>\n";
  }
  html += "</dl>\n";
  // A missing flag is null, which does not equal true, so the warning appears only when the run
  // states the flag.
  if (member(run, "shipped_sample_catalogue") == true) {
    html +=
        "<p class=\"warning\" role=\"note\"><strong>Sample catalogue.</strong> The aircraft "
        "catalogue is the illustrative sample shipped with the program. Its figures are "
        "illustrative and must be checked against the manufacturer's data before this design "
        "is used.</p>\n";
  }
  return html + "</header>\n";
}

// A light aircraft design lists its mix from the inputs with loads only; other designs list it
// from the results with departures and, when present, coverages. The result is empty when there is
// no mix, so report_html writes no Traffic heading.
std::string traffic_mix_html(const Json& results) {
  const Units u(results);
  const bool light = member(member(results, "inputs"), "light_aircraft_design") == true;
  const Json& mix =
      light ? member(member(results, "inputs"), "mix") : member(member(results, "results"), "mix");
  if (!mix.is_array() || mix.empty()) return "";
  // Has to follow the same choice as `mix` above, since the pointers of all cells start from it.
  const std::string base = light ? "/inputs/mix" : "/results/mix";
  Table table{light ? "The light aircraft" : "Traffic mix",
              {{"Aircraft", false}, {u.heading("Load", "lb"), true}},
              {}};
  // The first entry decides for the whole table whether the coverages column exists. A later entry
  // without the member still gets a cell, showing a dash, so the columns stay aligned.
  const bool coverages = !light && mix[0].contains("coverages");
  if (!light) {
    // The order of these columns must match the order in which the loop below pushes the cells,
    // under the same two conditions; table_html pairs them by position alone.
    table.columns.push_back({"Annual departures", true});
    if (coverages) table.columns.push_back({"Coverages (design period)", true});
    table.columns.push_back({"Equivalent annual departures of the controlling aircraft", true});
  }
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const Json& entry = mix[i];
    // For the first entry this is "/results/mix/0", to which the key of each cell is added.
    const std::string at = pointer_to(base, i);
    std::vector<std::string> row{escaped(text_of(member(entry, "aircraft"))),
                                 u.number(entry, at, "load_lb", 0)};
    if (!light) {
      row.push_back(json_number(member(entry, "annual_departures"), at + "/annual_departures", 0));
      if (coverages) row.push_back(json_number(member(entry, "coverages"), at + "/coverages", 0));
      row.push_back(json_number(member(entry, "equivalent_annual_departures"),
                                at + "/equivalent_annual_departures", 0));
    }
    table.rows.push_back(row);
  }
  return table_html(table);
}

// The load goes through Units, which picks the key and decimals of the document's unit system; the
// counts have no unit to convert and are read by their fixed keys.
std::string controlling_aircraft_html(const Json& results) {
  const Units u(results);
  const Json& aircraft = member(member(results, "results"), "controlling_aircraft");
  if (!aircraft.is_object()) return "";
  const std::string at = "/results/controlling_aircraft";
  std::vector<Quantity> rows{
      {"Controlling aircraft", escaped(text_of(member(aircraft, "aircraft"))), ""},
      {"Mix entry", json_number(member(aircraft, "entry"), at + "/entry", 0), ""},
      {"Design load", u.number(aircraft, at, "load_lb", 0), u.unit("lb")},
      {"Equivalent annual departures",
       json_number(member(aircraft, "equivalent_annual_departures"),
                   at + "/equivalent_annual_departures", 0),
       "per year"}};
  // The row is left out when the member is absent, instead of showing a dash.
  if (aircraft.contains("equivalent_coverages")) {
    rows.push_back({"Equivalent coverages",
                    json_number(aircraft["equivalent_coverages"], at + "/equivalent_coverages", 0),
                    "coverages"});
  }
  // No caption, because report_html already puts a heading above this table.
  return quantities_html("", rows);
}

// Writes a sentence with both thicknesses and the total factor, then one table row per aircraft. A
// missing number shows as a dash within the sentence, and without an aircraft array the table has
// its heading row only.
std::string cumulative_damage_html(const Json& results) {
  const Json& damage = results_or_document(results, "cumulative_damage");
  if (!damage.is_object()) return "";
  const std::string at = pointer_of(results, "cumulative_damage");
  const Units u(results);
  const Json& cdf = member(damage, "cdf");
  const std::string in = " " + u.unit("in");
  std::string html = "<p class=\"finding\">The controlling-aircraft design is " +
                     u.number(damage, at, "design_thickness_in", 1) + in +
                     "; the whole mix reaches CDF 1 at " +
                     u.number(damage, at, "thickness_at_cdf_1_in", 1) + in +
                     ". At the design thickness the cumulative damage factor of the mix is " +
                     json_number(cdf, at + "/cdf", 2) + ".</p>\n";
  Table table{"Shares of the cumulative damage at the design thickness",
              {{"Aircraft", false},
               {"Coverages (design period)", true},
               {"Coverages to failure", true},
               {"CDF", true},
               {"Share of the mix's CDF (%)", true}},
              {}};
  const Json& aircraft = member(damage, "aircraft");
  // Zero stands for a missing total and turns off the share column below.
  const float total = cdf.is_number() ? cdf.get<float>() : 0.0f;
  if (aircraft.is_array()) {
    for (std::size_t i = 0; i < aircraft.size(); ++i) {
      const Json& entry = aircraft[i];
      const std::string row_at = pointer_to(at + "/aircraft", i);
      const Json& share = member(entry, "cdf");
      // The share is computed here, so it is written with number() and carries no JSON pointer. An
      // entry of 0.25 in a total of 0.5 shows 50.0; a total of zero would divide by zero, so a
      // dash is written instead.
      table.rows.push_back(
          {escaped(text_of(member(entry, "aircraft"))),
           json_number(member(entry, "coverages"), row_at + "/coverages", 0),
           json_number(member(entry, "coverages_to_failure"), row_at + "/coverages_to_failure", 0),
           json_number(share, row_at + "/cdf", 3),
           share.is_number() && total > 0.0f ? number(100.0f * share.get<float>() / total, 1)
                                             : "\u2014"});
    }
  }
  return html + table_html(table);
}

// An absent list gives an empty string and no heading in the report, while an empty list gives a
// sentence saying that no check applies.
std::string design_checks_html(const Json& results) {
  const Json& checks = results_or_document(results, "checks");
  if (!checks.is_array()) return "";
  if (checks.empty()) return "<p>No design check applies to this design.</p>\n";
  Table table{"Design checks", {{"Check", false}, {"Result", false}, {"Finding", false}}, {}};
  for (const Json& check : checks) {
    // A check whose "passed" is missing or not a boolean is reported as not met.
    const bool passed = member(check, "passed") == true;
    table.rows.push_back(
        {escaped(text_of(member(check, "id"))),
         passed ? "<span class=\"pass\">met</span>" : "<strong class=\"fail\">not met</strong>",
         escaped(text_of(member(check, "message")))});
  }
  return table_html(table);
}

// Unlike the other optional parts this one is never empty: a missing list and an empty one both
// give the sentence below.
std::string notes_html(const Json& results) {
  const Json& notes = member(results, "notes");
  if (!notes.is_array() || notes.empty()) {
    return "<p>None: every thickness iteration closed and every table lookup was within its "
           "table.</p>\n";
  }
  std::string html = "<ul class=\"notes\">\n";
  for (const Json& note : notes) html += "<li>" + escaped(text_of(note)) + "</li>\n";
  return html + "</ul>\n";
}

std::string report_html(const Json& results, const ProgramSections& program,
                        std::string_view printed_report, std::string_view section_svg) {
  const std::string title = text_of(member(member(results, "inputs"), "project_title"));
  const std::string program_name = text_of(member(results, "program"));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      escaped(title.empty() ? program_name : title + " \u2014 " + program_name) +
      " design report</title>\n<style>\n" + std::string(kReportStyle) +
      "</style>\n</head>\n<body>\n";
  html += title_block_html(results, program.method);

  std::string inputs = subsections_html(program.inputs);
  if (const std::string mix = traffic_mix_html(results); !mix.empty()) {
    inputs += "<div class=\"part\">\n<h3>Traffic</h3>\n" + mix + "</div>\n";
  }
  // Written even when `inputs` is empty. The style sheet exempts this id from the page break
  // before major sections, so it can follow the title block on the first page.
  html += section_html("inputs", "Design inputs", inputs);

  std::string outcome;
  if (const std::string controlling = controlling_aircraft_html(results); !controlling.empty()) {
    outcome += "<div class=\"part\">\n<h3>Controlling aircraft</h3>\n" + controlling + "</div>\n";
  }
  outcome += subsections_html(program.results);
  html += section_html("results", "Design results", outcome);

  if (const std::string damage = cumulative_damage_html(results); !damage.empty()) {
    html += section_html("cumulative-damage", "Cumulative damage of the traffic mix", damage);
  }
  std::string checks = design_checks_html(results);
  if (!checks.empty())
    checks = "<div class=\"part\">\n<h3>Design checks</h3>\n" + checks + "</div>\n";
  // This section is always written, since the notes and the signature table do not depend on the
  // checks; only its heading changes when there are none.
  html += section_html("checks-and-notes", checks.empty() ? "Notes" : "Design checks and notes",
                       checks + "<div class=\"part\">\n<h3>Notes</h3>\n" + notes_html(results) +
                           "</div>\n" +
                           "<table class=\"signature\">\n<tbody>\n"
                           "<tr><th scope=\"row\">Designed by</th><td></td>"
                           "<th scope=\"row\">Date</th><td></td></tr>\n"
                           "<tr><th scope=\"row\">Checked by</th><td></td>"
                           "<th scope=\"row\">Date</th><td></td></tr>\n"
                           "</tbody>\n</table>\n");
  const std::string svg = inline_svg(section_svg);
  html += section_html("section-drawing", "Pavement section",
                       svg.empty() ? "<p>No section drawing was made for this design.</p>\n"
                                   : "<figure class=\"drawing\">\n" + svg +
                                         "<figcaption>The designed section to scale.</figcaption>\n"
                                         "</figure>\n");
  // With an empty printed report the heading still appears, with nothing below it.
  html += section_html("printed-report", "Appendix: the printed report",
                       printed_report_html(printed_report));
  return html + "</body>\n</html>\n";
}

}  // namespace pave::html
