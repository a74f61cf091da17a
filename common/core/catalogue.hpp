// The aircraft catalogue of either program: the aircraft types of its data file in
// file order, indexed from 1 as the user sees them. Each program's aircraft type
// adds its own fields to the ones both catalogues hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pave {

inline constexpr int kAircraftNameWidth = 12;
inline constexpr int kAircraftCodeWidth = 1;

// The name of the light-aircraft catalogue entry: "LIGHT AC" (and four blanks, in the
// 12 columns of the catalogue file).
inline const std::string kLightAircraftName = "LIGHT AC";

// The fields of an aircraft type that both catalogues hold: its name and code, and
// its main gear as the controlling-aircraft method sees it.
struct CatalogueEntry {
  std::string aircraft_name;  // at most 12 characters, without trailing blanks
  std::string aircraft_code = std::string(kAircraftCodeWidth, ' ');  // "W"/"w": wide-body
  float gross_load = 0.0f;                                           // lb
  int32_t gear_type = 0;                 // 1 single, 2 dual, 3 dual tandem (4, 5 other)
  int32_t main_gear_wheels = 0;          // total wheels on the main gears
  float main_gear_load_fraction = 0.0f;  // share of the gross load on the main gears
  float pass_to_coverage_ratio = 0.0f;   // passes per coverage
};

// True for the light-aircraft catalogue entry: the name is "LIGHT AC" alone (its 12
// columns "LIGHT AC" and four blanks), so a name that continues after "LIGHT AC" is an
// ordinary type.
inline bool is_light_aircraft(const CatalogueEntry& type) {
  return type.aircraft_name == kLightAircraftName;
}

// True for a wide-body aircraft (code "W" or "w").
inline bool is_wide_body(const CatalogueEntry& type) {
  const std::string& code = type.aircraft_code;
  return code.size() == 1 && (code[0] == 'W' || code[0] == 'w');
}

// The catalogue: aircraft_type_count types, aircraft[1..aircraft_type_count], as many
// as the file holds. The dialogue's aircraft selection screen offers at most
// kDialogueTypes of them (offer_dialogue_types); design and chart files use every
// type. A new catalogue has room for kDialogueTypes types, so that the types can be
// set one by one; reading a file makes room for as many as it holds.
template <class AircraftType, int32_t DialogueTypes>
struct Catalogue {
  static constexpr int32_t kDialogueTypes = DialogueTypes;
  int32_t aircraft_type_count = 0;
  std::vector<AircraftType> aircraft =
      std::vector<AircraftType>(static_cast<std::size_t>(DialogueTypes) + 1);  // [0] unused

  // Type `type` (1-based), making room for it when the catalogue holds fewer.
  AircraftType& make_room_for(int32_t type) {
    const std::size_t index = static_cast<std::size_t>(type);
    if (aircraft.size() <= index) aircraft.resize(index + 1);
    return aircraft[index];
  }
};

// The catalogue's types followed by `more`, types aircraft_type_count + 1, ...
template <class Catalogue, class Types>
Catalogue with_types(const Catalogue& catalogue, const Types& more) {
  Catalogue all = catalogue;
  for (const auto& type : more) all.make_room_for(++all.aircraft_type_count) = type;
  return all;
}

// Keeps the types the dialogue offers, the first kDialogueTypes, and returns the
// number of types the catalogue held before.
template <class Catalogue>
int32_t offer_dialogue_types(Catalogue& catalogue) {
  const int32_t held = catalogue.aircraft_type_count;
  if (held > Catalogue::kDialogueTypes) {
    catalogue.aircraft_type_count = Catalogue::kDialogueTypes;
    catalogue.aircraft.resize(static_cast<std::size_t>(Catalogue::kDialogueTypes) + 1);
  }
  return held;
}

}  // namespace pave
