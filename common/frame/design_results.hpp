// The parts of a design run's results that both programs present alike: the traffic
// mix of the JSON inputs, the JSON of a mix entry and of the controlling aircraft, the
// whole JSON document around a program's inputs and results, the notes of a failed
// frost lookup and of an iteration that did not close, and the title of a section
// drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/design_check.hpp"
#include "common/core/traffic_mix.hpp"
#include "common/files/json_results.hpp"

namespace pave::frame {

// The traffic mix as the JSON inputs list it: each entry's aircraft (its catalogue
// name without the trailing blanks) and design load (lb), and, unless the design is a
// light-aircraft design, its annual departures.
template <class Catalogue>
Json traffic_mix_json(const Catalogue& catalogue, const TrafficMix& traffic, bool light) {
  Json mix = Json::array();
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    const MixEntry& entry = traffic.mix[static_cast<std::size_t>(i)];
    Json item{{"aircraft", trimmed(catalogue.aircraft[entry.mix_type].aircraft_name)},
              {"load_lb", entry.mix_design_load}};
    if (!light) item["annual_departures"] = entry.mix_departures;
    mix.push_back(item);
  }
  return mix;
}

// A mix entry as the JSON results list it, before the program's own results of it:
// aircraft, design load (lb) and annual departures.
template <class Catalogue>
Json mix_entry_json(const Catalogue& catalogue, const MixEntry& entry) {
  return Json{{"aircraft", trimmed(catalogue.aircraft[entry.mix_type].aircraft_name)},
              {"load_lb", entry.mix_design_load},
              {"annual_departures", entry.mix_departures}};
}

// The controlling aircraft, before the program's own results of it: its mix entry
// (1..), its aircraft and its design load (lb).
template <class Catalogue>
Json controlling_aircraft_json(const Catalogue& catalogue, const TrafficMix& traffic, int32_t entry,
                               int32_t type) {
  return Json{{"entry", entry},
              {"aircraft", trimmed(catalogue.aircraft[type].aircraft_name)},
              {"load_lb", traffic.mix[static_cast<std::size_t>(entry)].mix_design_load}};
}

// The JSON results of a design run: the program and its version, the catalogue file,
// the inputs used (with the values derived from them, when there are any), the
// results and the notes.
Json results_document(std::string_view program, const std::string& catalogue_path, Json inputs,
                      std::optional<Json> derived, Json results,
                      const std::vector<std::string>& notes);

// The design checks as the JSON lists them: one {id, passed, message} each.
Json checks_json(const DesignChecks& checks);

// The note of a depth of frost penetration outside its table.
inline constexpr std::string_view kFrostLookupFailedNote =
    "the depth of frost penetration is outside its table (interpolation failure); the report "
    "shows 0";

// The note of an iteration that did not close: "the <iteration> <what> did not close;
// the last value, <last> in, is used".
std::string not_closed_note(std::string_view iteration, std::string_view what, float last);

// The title lines of a section drawing: "<HEADING>, <design aircraft label>", the
// project title, the catalogue file.
std::vector<std::string> section_title_lines(std::string_view heading,
                                             std::string_view design_aircraft_label,
                                             std::string_view project_title,
                                             const std::string& catalogue_path);

}  // namespace pave::frame
