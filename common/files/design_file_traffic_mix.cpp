/*
 * Reads the aircraft entries of a design file into a one-based mix and reports what is wrong
 * through the section concerned. An entry's keys are read first, then its name is looked up in the
 * catalogue, and the aircraft found decides whether departures are wanted and which loads are
 * accepted. Reading goes on after a bad entry, so one run can report several problems. The same
 * field table drives both the reading and the key reference.
 */
#include "common/files/design_file_traffic_mix.hpp"

#include <array>

#include "common/files/accepted_ranges.hpp"

namespace pave::design_file {

namespace {

// The aircraft is named in the file and stored as its catalogue type number.
KeyDescription aircraft_key() {
  KeyDescription key = key_description(
      "aircraft", ValueKind::text, required(),
      "aircraft name as the catalogue lists it, without its trailing blanks; letter "
      "case matters; \"LIGHT AC\" for the light-aircraft design, alone in the mix");
  key.max_length = 12;
  return key;
}

// The load's bounds follow from the aircraft; read_traffic_mix checks them.
constexpr std::array<Field<MixEntry>, 2> kMixFields = {{
    real_key("load", &MixEntry::mix_design_load, "lb", any_number(),
             rule("the catalogue gross load"),
             "design gross load; 0 also takes the catalogue gross load"),
    real_key("departures", &MixEntry::mix_departures, "per year", kDeparturesRange,
             rule("required; not given for LIGHT AC"), "design annual departures"),
}};

// The accepted design loads of an aircraft of catalogue gross load `gross`, lb.
struct LoadBounds {
  double lowest = 0.0;
  double highest = 0.0;
};

// For a gross load of 172000 lb, 10 % and 150 % give 17200 to 258000 lb. For the light aircraft
// the upper bound is always the rule's, but the lower one only when it is above 0; otherwise the
// percentage bound stays.
LoadBounds load_bounds(float gross, bool light, const LoadRule& rule) {
  LoadBounds bounds{gross * kLeastLoadPercent / 100.0, gross * kMostLoadPercent / 100.0};
  if (light) {
    if (rule.light_lowest > 0.0f) bounds.lowest = rule.light_lowest;
    bounds.highest = rule.light_highest;
  }
  return bounds;
}

bool within(double load, const LoadBounds& bounds) {
  return load >= bounds.lowest && load <= bounds.highest;
}

// A load as the problem lines of `section` state it; in lb without a section.
std::string load_text(double load, const Section* section) {
  return section != nullptr ? section->quantity_text(load, "lb") : number_text(load) + " lb";
}

std::string bounds_text(const LoadBounds& bounds, const Section* section) {
  // In US units the unit is written once, after the upper bound; otherwise the section states each
  // bound with a unit of its own.
  if (section == nullptr || section->units() == units::UnitSystem::us) {
    return number_text(bounds.lowest) + " to " + number_text(bounds.highest) + " lb";
  }
  return load_text(bounds.lowest, section) + " to " + load_text(bounds.highest, section);
}

// The result is a view into `name`, so the text behind it must outlive the result. Inner blanks
// stay, and a name of blanks alone gives an empty view.
std::string_view without_trailing_blanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

}  // namespace

std::optional<std::string> design_load_problem(const CatalogueAircraft& aircraft, bool light,
                                               const LoadRule& rule, float load,
                                               const Section* section) {
  const LoadBounds bounds = load_bounds(aircraft.gross_load, light, rule);
  if (within(load, bounds)) return std::nullopt;
  const bool si = section != nullptr && section->units() == units::UnitSystem::si;
  const std::string found = ", found " + (si ? load_text(load, section) : number_text(load));
  if (light) {
    return "must be from " + bounds_text(bounds, section) + " for the light aircraft" + found;
  }
  return "must be from " + number_text(kLeastLoadPercent) + " % to " +
         number_text(kMostLoadPercent) + " % of the catalogue gross load of " + aircraft.name +
         ", " + bounds_text(bounds, section) + ", or 0 for the gross load" + found;
}

std::vector<KeyDescription> traffic_mix_keys(const LoadRule& rule) {
  std::vector<KeyDescription> keys = {aircraft_key()};
  for (const Field<MixEntry>& field : kMixFields) keys.push_back(field.key);
  // Index 1 is the load because the aircraft comes first and kMixFields lists the load before the
  // departures; another order would put the rule's text on the wrong key.
  keys[1].accepted = rule.accepted;
  return keys;
}

int32_t find_aircraft(const AircraftCatalogue& catalogue, std::string_view name) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (without_trailing_blanks(catalogue[i].name) == name) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

MixOfFile read_traffic_mix(const Section& root, const AircraftCatalogue& catalogue,
                           const LoadRule& rule) {
  MixOfFile mix;
  const std::vector<Section> entries = root.array("mix");
  if (!root.has("mix")) {
    root.problem_at(root.line(), "mix", "missing: the traffic mix needs at least one [[mix]]");
    return mix;
  }
  if (root.empty_array("mix")) {
    root.problem("mix", "the traffic mix needs at least one aircraft");
    return mix;
  }

  std::vector<std::string_view> names;
  for (const CatalogueAircraft& aircraft : catalogue) {
    names.push_back(without_trailing_blanks(aircraft.name));
  }

  std::vector<const Section*> light_entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Section& entry = entries[i];
    // The index is zero-based, so this stops at the entry after the last one allowed, before it is
    // read or stored.
    if (i == static_cast<std::size_t>(kMaxMixEntries)) {
      entry.problem_at(entry.line(), "aircraft",
                       "the traffic mix holds at most 50 aircraft; this is entry 51");
      break;
    }
    MixEntry input;
    const KeyDescription name_key = aircraft_key();
    std::vector<std::string_view> known = {name_key.name};
    for (const Field<MixEntry>& field : kMixFields) known.push_back(field.key.name);
    const std::optional<Value> name = entry.read(name_key);
    read_values(entry, std::span<const Field<MixEntry>>(kMixFields), input);
    entry.check_known(known);

    const CatalogueAircraft* aircraft = nullptr;
    if (name) {
      input.mix_type = find_aircraft(catalogue, name->text);
      if (input.mix_type == 0) {
        entry.problem("aircraft",
                      "unknown aircraft " + quote(name->text) + suggestion(name->text, names));
      } else {
        // Type 1 is element 0. The pointer stays null for a missing or unknown name, which skips
        // the load check below.
        aircraft = &catalogue[static_cast<std::size_t>(input.mix_type - 1)];
      }
    }

    // A non-null aircraft means that a name was read, so `name` may be dereferenced here. An
    // unknown aircraft counts as not light, and its departures are still required.
    const bool light = aircraft != nullptr && name->text == kLightAircraft;
    if (light) {
      light_entries.push_back(&entry);
      entry.refuse("departures", "for the light aircraft: its design takes no departures");
    } else {
      entry.require("departures", entry.line(), "the design annual departures of the aircraft");
    }

    float& load = input.mix_design_load;
    // An aircraft the file defines but whose own table was refused has no gross load
    // (a catalogue's is always above 0): its problems are those of its table.
    if (aircraft != nullptr && aircraft->gross_load > 0.0f && !entry.has_problem("load")) {
      if (load == 0.0f) {
        load = aircraft->gross_load;
        // Any other aircraft's gross load lies within 10 % to 150 % of itself, so this check can
        // fail only for the light aircraft, whose range comes from the rule; hence the wording of
        // the problem.
        const LoadBounds bounds = load_bounds(load, light, rule);
        if (!within(load, bounds)) {
          entry.problem_at(entry.line(), "load",
                           "missing: the catalogue gross load of the light aircraft, " +
                               load_text(load, &entry) + ", is outside " +
                               bounds_text(bounds, &entry));
        }
      } else if (const auto problem = design_load_problem(*aircraft, light, rule, load, &entry)) {
        entry.problem("load", *problem);
      }
    }
    TrafficMix& traffic = mix.traffic;
    // The count is raised first, so that the first entry goes to index 1. An entry with problems
    // is stored too, which keeps the numbering that of the file.
    traffic.mix[static_cast<std::size_t>(++traffic.mix_count)] = input;
  }

  // Each light entry collected gets the problem, even when the others are light too: two of them
  // give two problems and leave `light_aircraft` false.
  if (!light_entries.empty() && entries.size() > 1) {
    for (const Section* entry : light_entries) {
      entry->problem("aircraft", "the light aircraft may not be mixed with other aircraft");
    }
  }
  mix.light_aircraft = light_entries.size() == 1 && entries.size() == 1;
  return mix;
}

}  // namespace pave::design_file
