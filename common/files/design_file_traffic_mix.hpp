// The traffic mix of a design file, the same for both programs: an array of tables
// [[mix]], one entry per aircraft, each with the aircraft's catalogue name, its
// design load and its design annual departures:
//
//   [[mix]]
//   aircraft = "B-727-200"
//   load = 172000        # lb; left out: the catalogue gross load
//   departures = 3000    # per year
//
// The light aircraft ("LIGHT AC") is designed alone, without departures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/traffic_mix.hpp"
#include "common/core/units.hpp"
#include "common/files/accepted_ranges.hpp"
#include "common/files/design_file_keys.hpp"
#include "common/files/design_file_reader.hpp"

namespace pave::design_file {

// What a design file needs to know of a catalogue aircraft.
struct CatalogueAircraft {
  std::string name;         // as the catalogue stores it, without trailing blanks
  float gross_load = 0.0f;  // lb
  int32_t gear_type = 0;    // 1 single, 2 dual, 3 dual tandem
};

// The catalogue in file order: element 0 is aircraft type 1.
using AircraftCatalogue = std::vector<CatalogueAircraft>;

// The aircraft of a loaded catalogue (aircraft[1..aircraft_type_count], each with its
// name, gross load and gear type), for the names of a traffic mix.
template <class Catalogue>
AircraftCatalogue aircraft_catalogue_of(const Catalogue& loaded) {
  AircraftCatalogue catalogue;
  for (int32_t t = 1; t <= loaded.aircraft_type_count; ++t) {
    const auto& type = loaded.aircraft[static_cast<std::size_t>(t)];
    catalogue.push_back({type.aircraft_name, type.gross_load, type.gear_type});
  }
  return catalogue;
}

// The key reference's paragraph on the traffic mix.
inline constexpr std::string_view kTrafficMixDoc =
    "The traffic mix: one table per aircraft, 1 to 50 of them, in the order of the "
    "equivalent departures table. The same aircraft may be given more than once.";

// The key of the project title, printed in the report heading, in the run inputs `Run`.
// Its 40 characters are counted as characters, not bytes; the report prints the title
// whole in a field of 40 characters (padded_characters()).
template <class Run>
constexpr Field<Run> title_key(std::string Run::*title) {
  return text_key("title", title, 40, value(""),
                  "project title, printed in the report heading in a field of 40 characters "
                  "padded with blanks; a letter such as É counts as one character, and the "
                  "field then takes more than 40 bytes of the report line");
}

// The unit systems a design file may give its numbers in.
inline constexpr std::array<Choice, 2> kUnitSystems = {{
    enum_choice("US", units::UnitSystem::us),
    enum_choice("SI", units::UnitSystem::si),
}};

// The key of the units of a design file's numbers, in the run inputs' member `Member`.
template <auto Member>
constexpr auto units_key() {
  return enum_choice_key<Member>(
      "units", kUnitSystems, value("US"),
      "the units of every number of the file: US customary units as the key tables list "
      "them, or SI units (see \"SI units\"); the JSON results and the HTML report are "
      "then in the same units, the printed and disk reports in US units");
}

// The catalogue name of the light aircraft, without its padding.
inline constexpr std::string_view kLightAircraft = "LIGHT AC";

// The type number (1..size) of the first catalogue aircraft whose name, without its
// trailing blanks, is `name` exactly (letter case included); 0 when there is none.
int32_t find_aircraft(const AircraftCatalogue& catalogue, std::string_view name);

// The traffic mix of a design file.
struct MixOfFile {
  // In file order, entry 1 first: the catalogue type number, the design load (lb; the
  // gross load when not given, or given as 0) and the design annual departures (0 for
  // the light aircraft).
  TrafficMix traffic;
  bool light_aircraft = false;  // the mix is the light aircraft alone
};

// The problem of a design load of `aircraft` (lb) outside the accepted loads: 10 % to
// 150 % of its catalogue gross load, or for the light aircraft the range of `rule`;
// nothing when the load is accepted.
// The loads are stated as `section` states quantities (in its file's units); without a
// section, in lb.
std::optional<std::string> design_load_problem(const CatalogueAircraft& aircraft, bool light,
                                               const LoadRule& rule, float load,
                                               const Section* section = nullptr);

// The keys of one [[mix]] entry, for the key reference, the loads as `rule` states
// them.
std::vector<KeyDescription> traffic_mix_keys(const LoadRule& rule);

// Reads the [[mix]] entries of the top level `root`. Problems: no entry, more than
// 50 entries (reported once, at the 51st), an aircraft that is not in `catalogue`,
// the light aircraft together with other aircraft, departures left out (or given
// for the light aircraft), and the problems of the keys themselves. A design load
// outside 10 % to 150 % of the aircraft's catalogue gross load is a problem too (0
// takes the gross load), and for the light aircraft one outside the range of `rule`,
// which applies to its gross load as well when the load is not given.
MixOfFile read_traffic_mix(const Section& root, const AircraftCatalogue& catalogue,
                           const LoadRule& rule);

}  // namespace pave::design_file
