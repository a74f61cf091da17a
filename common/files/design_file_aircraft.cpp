#include "common/files/design_file_aircraft.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "common/gear/input_ranges.hpp"

namespace pave::design_file {

namespace {

// The key of the aircraft table's column cat_name.
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kNameColumn = "cat_name";

// A column every aircraft gives. Its absence is found by the aircraft table's check,
// with the table's problem text ("is blank; the gross load is needed").
constexpr Default kRequiredColumn = rule("required");

KeyDescription text_column(std::string_view name, Default missing, std::string_view doc) {
  return key_description(name, ValueKind::text, missing, doc);
}

// The texts of the key table built at run time, kept for the program's life.
std::string_view kept(std::string text) {
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(std::move(text)));
  return *texts.back();
}

// A number column: its accepted range is the aircraft table's (input_ranges.hpp), for
// the key reference; the value is checked by the table's own check.
KeyDescription number_column(std::string_view name, std::string_view unit, Default missing,
                             std::string_view doc) {
  KeyDescription key = key_description(name, ValueKind::real, missing, doc);
  key.unit = unit;
  if (const catalogue::InputRange* range = catalogue::find_input_range(std::string(name))) {
    key.range = from_to(range->low, range->high);
  }
  return key;
}

// Every key of an [[aircraft]].
const std::vector<KeyDescription>& keys() {
  static const std::vector<KeyDescription> table = {
      text_column(kNameKey, required(),
                  "the name the mix uses (cat_name of the table), at most 12 characters; "
                  "printable characters only"),
      text_column("cat_code", value(""), "\"W\" for a wide-body aircraft, else empty"),
      text_column("id", value(""), "the row id of the aircraft table, for reference"),
      number_column("flexible", "", rule("not used"),
                    "the table's flag for the flexible catalogue, 1 or 0; accepted so that a "
                    "row can be copied whole, it has no effect here"),
      number_column("max_gross_weight_lb", "lb", kRequiredColumn, "gross weight"),
      number_column("model_gears", "", kRequiredColumn,
                    "main gears that carry the modelled share, a whole number"),
      number_column("model_wheels_per_gear", "", kRequiredColumn,
                    "wheels of one modelled gear: 1, 2 (dual, or single tandem when only a "
                    "tandem spacing is given), 4 (dual tandem) or 6 (dual tridem)"),
      number_column("model_pct_on_gears", "%", kRequiredColumn,
                    "per cent of the gross load on the modelled gears"),
      number_column("tire_pressure_psi", "psi", kRequiredColumn,
                    kept("tire pressure; the tire print of a wheel (wheel load over pressure) "
                         "from " +
                         number_text(catalogue::kMinContactArea) + " sq in to a radius of " +
                         number_text(catalogue::kMaxContactRadius) + " in")),
      number_column("dual_spacing_in", "in", rule("required by dual, dual-tandem and tridem gears"),
                    "centre distance of the two wheels of an axle, at least the tire print "
                    "diameter"),
      number_column("tandem_spacing_in", "in",
                    rule("required by single-tandem, dual-tandem and tridem gears"),
                    "centre distance of two axles, at least the tire print diameter"),
      number_column("min_surface_in", "in", rule("2 in for the light aircraft, else 4 in"),
                    "minimum surface thickness, a whole number (flexpave)"),
      number_column("min_base_class", "", rule("by gear and weight, as make_catalogues gives it"),
                    "minimum base class, a whole number (flexpave)"),
  };
  return table;
}

// The keys of an [[aircraft]] of an SI file: each column with a unit named with its
// SI unit (max_gross_weight_kg, tire_pressure_mpa, dual_spacing_mm), its value in
// that unit.
const std::vector<KeyDescription>& si_keys() {
  static const std::vector<KeyDescription> table = [] {
    std::vector<KeyDescription> si = keys();
    for (KeyDescription& key : si) {
      if (units::conversion_of_unit(key.unit) != nullptr) key.name = kept(units::si_key(key.name));
    }
    return si;
  }();
  return table;
}

// The key of the file for the column `column` of the aircraft table.
std::string_view file_key(std::string_view column, units::UnitSystem system) {
  if (system == units::UnitSystem::us) return column;
  for (std::size_t i = 0; i < keys().size(); ++i) {
    if (keys()[i].name == column) return si_keys()[i].name;
  }
  return column;
}

// The fields of an [[aircraft]] as the aircraft table's columns: the text of each
// value (a number as written, without the underscores TOML allows between digits).
class GivenColumns final : public catalogue::AircraftRowFields {
 public:
  std::string field(const std::string& column) const override {
    const auto it = fields_.find(column == kNameColumn ? std::string(kNameKey) : column);
    return it == fields_.end() ? std::string() : it->second;
  }
  void set(std::string_view key, std::string text) { fields_[std::string(key)] = text; }

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

// The text of a value as the table would hold it: blanks around it removed, as the
// table's fields are read.
std::string column_text(const KeyDescription& key, const Value& value) {
  std::string text = value.text;
  if (key.kind == ValueKind::real) std::erase(text, '_');
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text of the US value of a number of an SI file as the table reads it: twelve
// significant digits, beyond which the conversion's rounding lies, so that 101.6 mm
// reads as 4 in, a whole number.
std::string us_text(double us_value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", us_value);
  return text;
}

std::string_view without_trailing_blanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

// A name of its own: not the light aircraft's, not one of the catalogue, not one of
// an earlier [[aircraft]]; else a problem of the name.
bool usable_name(const Section& entry, const std::string& name, const AircraftCatalogue& catalogue,
                 const std::map<std::string, int32_t, std::less<>>& earlier) {
  if (name.empty()) return false;  // missing: a problem of the reader
  if (name == catalogue::kLightAircraftName) {
    entry.problem(kNameKey, "is the light-aircraft entry, which is not defined by a gear");
    return false;
  }
  for (const CatalogueAircraft& type : catalogue) {
    if (without_trailing_blanks(type.name) == name) {
      entry.problem(kNameKey, "the catalogue already holds an aircraft " + quote(name) +
                                  "; give this one a name of its own");
      return false;
    }
  }
  if (const auto it = earlier.find(name); it != earlier.end()) {
    entry.problem(kNameKey, "the aircraft " + quote(name) + " is already defined on line " +
                                std::to_string(it->second));
    return false;
  }
  return true;
}

}  // namespace

std::vector<KeyDescription> file_aircraft_keys() {
  return keys();
}

std::vector<FileAircraft> read_file_aircraft(const Section& root,
                                             const AircraftCatalogue& catalogue) {
  std::vector<FileAircraft> aircraft;
  std::map<std::string, int32_t, std::less<>> earlier;  // name -> line
  const std::vector<Section> entries = root.array("aircraft");
  for (const Section& entry : entries) {
    FileAircraft file_aircraft;
    file_aircraft.line = entry.line();
    file_aircraft.path = entry.key_path("");
    GivenColumns columns;
    std::vector<std::string_view> known;
    bool good = true;
    const bool si = entry.units() == units::UnitSystem::si;
    for (std::size_t i = 0; i < keys().size(); ++i) {
      const KeyDescription& column = keys()[i];
      const KeyDescription& key = si ? si_keys()[i] : column;
      known.push_back(key.name);
      if (!entry.has(key.name) && key.missing.kind != Default::Kind::required) continue;
      // Read as any number: the table's check gives its range and its problem text.
      // A number of an SI file is checked against its range here, so that the problem
      // states the range in its SI unit; the table then reads its US value.
      const bool converted = si && units::conversion_of_unit(key.unit) != nullptr;
      KeyDescription any_value = key;
      if (key.kind == ValueKind::real && !converted) any_value.range = any_number();
      const std::optional<Value> value = entry.read(any_value);
      if (!value) {
        good = false;
        continue;
      }
      columns.set(column.name, converted ? us_text(value->number) : column_text(key, *value));
      file_aircraft.given.emplace_back(column.name, *value);
    }
    entry.check_known(known);
    const std::string name = columns.field(std::string(kNameColumn));
    file_aircraft.model.catalogue_name = name;
    file_aircraft.refused = !good || !usable_name(entry, name, catalogue, earlier);
    if (!file_aircraft.refused) {
      try {
        file_aircraft.model = catalogue::read_aircraft_model(columns);
        earlier.emplace(name, entry.line());
      } catch (const catalogue::AircraftRowError& error) {
        const std::string& column = error.column();
        entry.problem(column == kNameColumn ? kNameKey : file_key(column, entry.units()),
                      error.problem());
        file_aircraft.refused = true;
      }
    }
    if (!name.empty()) aircraft.push_back(std::move(file_aircraft));
  }
  return aircraft;
}

Json file_aircraft_json(const std::vector<FileAircraft>& aircraft) {
  constexpr std::array<const char*, 5> kLayouts = {"single", "dual", "single tandem", "dual tandem",
                                                   "dual tridem"};
  Json list = Json::array();
  for (const FileAircraft& a : aircraft) {
    Json item = Json::object();
    for (const auto& [key, value] : a.given) {
      const auto described = std::find_if(keys().begin(), keys().end(),
                                          [&](const KeyDescription& k) { return k.name == key; });
      const bool number = described != keys().end() && described->kind == ValueKind::real;
      // Whole numbers (counts, and most weights and pressures) as integers.
      const bool whole =
          number && value.number == std::floor(value.number) && std::abs(value.number) < 1e15;
      item[std::string(key)] = whole    ? Json(static_cast<int64_t>(value.number))
                               : number ? Json(value.number)
                                        : Json(value.text);
    }
    item["gear_layout"] = kLayouts[static_cast<std::size_t>(a.model.layout)];
    item["tire_contact_area_sqin"] = a.model.contact_area();
    list.push_back(item);
  }
  return list;
}

}  // namespace pave::design_file
