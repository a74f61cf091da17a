#include "common/files/design_file_traffic_mix.hpp"

#include <array>

namespace pave::design_file {

namespace {

constexpr std::array<Field<MixInput>, 3> kMixFields = {{
    text_key("aircraft", &MixInput::aircraft_name, 12, required(),
             "aircraft name as the catalogue lists it, without its trailing blanks; letter "
             "case matters; \"LIGHT AC\" for the light-aircraft design, alone in the mix"),
    real_key("load", &MixInput::load, "lb", at_least(0), rule("the catalogue gross load"),
             "design gross load; 0 also takes the catalogue gross load"),
    real_key("departures", &MixInput::departures, "per year", above(0),
             rule("required; not given for LIGHT AC"), "design annual departures"),
}};

std::string_view without_trailing_blanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

}  // namespace

std::span<const Field<MixInput>> traffic_mix_fields() {
  return kMixFields;
}

int32_t find_aircraft(const AircraftCatalogue& catalogue, std::string_view name) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (without_trailing_blanks(catalogue[i].name) == name) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

TrafficMix read_traffic_mix(const Section& root, const AircraftCatalogue& catalogue,
                            float light_load_limit) {
  TrafficMix mix;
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
    if (i == kMaxMixEntries) {
      entry.problem_at(entry.line(), "aircraft",
                       "the traffic mix holds at most 50 aircraft; this is entry 51");
      break;
    }
    MixInput input;
    read_fields(entry, traffic_mix_fields(), input);

    const CatalogueAircraft* aircraft = nullptr;
    if (entry.has("aircraft") && !entry.has_problem("aircraft")) {
      input.aircraft = find_aircraft(catalogue, input.aircraft_name);
      if (input.aircraft == 0) {
        entry.problem("aircraft", "unknown aircraft " + quote(input.aircraft_name) +
                                      suggestion(input.aircraft_name, names));
      } else {
        aircraft = &catalogue[input.aircraft - 1];
      }
    }

    const bool light = input.aircraft_name == kLightAircraft && aircraft != nullptr;
    if (light) {
      light_entries.push_back(&entry);
      entry.refuse("departures", "for the light aircraft: its design takes no departures");
    } else {
      entry.require("departures", entry.line(), "the design annual departures of the aircraft");
    }

    if (aircraft != nullptr && input.load == 0.0f) {
      input.load = aircraft->gross_load;
      if (light && light_load_limit > 0.0f && input.load > light_load_limit) {
        entry.problem_at(entry.line(), "load",
                         "missing: the catalogue gross load of the light aircraft, " +
                             number_text(input.load) + " lb, is above " +
                             number_text(light_load_limit) + " lb");
      }
    } else if (light && light_load_limit > 0.0f && input.load > light_load_limit) {
      entry.problem("load", "must be at most " + number_text(light_load_limit) +
                                " lb for the light aircraft, found " + number_text(input.load));
    }
    mix.entries.push_back(input);
  }

  if (!light_entries.empty() && entries.size() > 1) {
    for (const Section* entry : light_entries) {
      entry->problem("aircraft", "the light aircraft may not be mixed with other aircraft");
    }
  }
  mix.light_aircraft = light_entries.size() == 1 && entries.size() == 1;
  return mix;
}

}  // namespace pave::design_file
