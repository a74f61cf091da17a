// The HTML report of a design run: one self-contained HTML5 page (inline style sheet
// and section drawing, no script, no external file) that an engineer prints and
// files. It is built from the run's JSON results document, so that its numbers are
// those of the JSON, with the printed report as an appendix. The parts that differ
// between the programs (their inputs and results) come as finished sections; the
// title block, the traffic mix, the controlling aircraft, the cumulative damage, the
// design checks, the notes, the drawing and the appendix are common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/files/json_results.hpp"

namespace pave::html {

struct Section {
  std::string heading;  // plain text
  std::string body;     // HTML
};

// What a program adds to the report of one of its designs.
struct ProgramSections {
  std::string method;            // "Flexible pavement design, CBR method"
  std::vector<Section> inputs;   // the inputs used, before the traffic mix
  std::vector<Section> results;  // the results, after the controlling aircraft
};

// The whole page. `results`: the results document of the run (program, version,
// catalogue, run block, inputs, results, notes, and the design checks and cumulative
// damage when it holds them); `printed_report`: the printed report of the run, shown
// in the appendix; `section_svg`: the section drawing (an SVG document), or empty when
// none was drawn.
std::string report_html(const Json& results, const ProgramSections& program,
                        std::string_view printed_report, std::string_view section_svg);

// The sections built from the results document alone, in the order of the report;
// report_html puts them together with the program's own. Each is empty when the
// document holds nothing for it.
std::string title_block_html(const Json& results, const std::string& method);
std::string traffic_mix_html(const Json& results);
std::string controlling_aircraft_html(const Json& results);
std::string cumulative_damage_html(const Json& results);
std::string design_checks_html(const Json& results);
std::string notes_html(const Json& results);

}  // namespace pave::html
