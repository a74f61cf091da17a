// Aircraft that a design file (or a chart file) defines by its gear, in [[aircraft]]
// tables keyed by the columns of the aircraft table data/aircraft.csv that
// make_catalogues reads, so that an engineer can copy a row of the table, or the
// figures of a manufacturer's airport-planning document, into a design file:
//
//   [[aircraft]]
//   name = "A321NEO-97T"          # the name the mix uses, at most 12 characters
//   max_gross_weight_lb = 214512  # lb
//   model_gears = 2
//   model_wheels_per_gear = 2
//   model_pct_on_gears = 94.6     # per cent of the gross load on the modelled gears
//   dual_spacing_in = 36.0        # in
//   tire_pressure_psi = 218       # psi
//
// Each is checked as make_catalogues checks a catalogued row (the same ranges and
// the same problem texts); the program then derives its catalogue record with the
// catalogue tool's own code and uses it in the mix by name, after the catalogue's
// types.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "common/files/json_results.hpp"
#include "common/gear/catalogue_records.hpp"
#include "common/gear/gear_model.hpp"

namespace pave::design_file {

// One [[aircraft]] of a design file.
struct FileAircraft {
  catalogue::AircraftModel model;  // its gear as make_catalogues reads a row
  int32_t line = 0;                // line of its [[aircraft]] header
  std::string path;                // "aircraft[2]", for the problems of its derivation
  // The keys the file gives, in key-table order, with their values (numbers as the
  // TOML value holds them), for the JSON.
  std::vector<std::pair<std::string_view, Value>> given;
  // The table has problems; its name (when it has one) is still known to the mix, so
  // that the mix entries that name it are not refused as well.
  bool refused = false;
};

// The keys of one [[aircraft]], for the key reference, and its paragraph.
std::vector<KeyDescription> file_aircraft_keys();
inline constexpr std::string_view kFileAircraftDoc =
    "Optional: aircraft defined by their gear, one table each, used in [[mix]] by name after "
    "the catalogue's types. The keys are the columns of the aircraft table data/aircraft.csv "
    "that make_catalogues reads (name stands for cat_name), so a row of the table can be "
    "copied; each table is checked as make_catalogues checks a catalogued row, with the "
    "same accepted values, and its catalogue record is derived as make_catalogues derives "
    "it. A name the catalogue already holds, or a name given twice, is refused. In an SI "
    "file (units = \"SI\") the columns with a unit are named and given in their SI unit: "
    "max_gross_weight_kg, tire_pressure_mpa, dual_spacing_mm, tandem_spacing_mm and "
    "min_surface_mm.";

// Reads the [[aircraft]] tables of the top level `root`, each checked as a catalogued
// row of the aircraft table; the problems go to the document. Every table that gives
// a name is returned, those with problems marked refused. A name that `catalogue`
// holds, that an earlier [[aircraft]] has, or the light-aircraft name, is a problem
// of its name.
std::vector<FileAircraft> read_file_aircraft(const Section& root,
                                             const AircraftCatalogue& catalogue);

// The catalogue entries of `aircraft`, each derived by `derive(model)` (nothing when
// its record holds a value that is not a finite number, a problem of its table), in
// file order; their names, gross loads and gear types are appended to `names`, so
// that the mix finds them as the types after the catalogue's.
template <class Type, class Derive>
std::vector<Type> derive_file_aircraft(const Section& root,
                                       const std::vector<FileAircraft>& aircraft,
                                       AircraftCatalogue& names, Derive derive) {
  std::vector<Type> types;
  for (const FileAircraft& a : aircraft) {
    if (a.refused) {
      names.push_back({a.model.catalogue_name, 0.0f, 0});
      continue;
    }
    const std::optional<Type> type = derive(a.model);
    if (!type) {
      root.problem_at(a.line, a.path, catalogue::kNotFiniteProblem);
      continue;
    }
    names.push_back({type->aircraft_name, type->gross_load, type->gear_type});
    types.push_back(*type);
  }
  return types;
}

// The aircraft as the JSON inputs list them, "derived_aircraft": per aircraft its
// name, the gear columns the file gives, and the layout and tire print the record is
// derived from.
Json file_aircraft_json(const std::vector<FileAircraft>& aircraft);

}  // namespace pave::design_file
