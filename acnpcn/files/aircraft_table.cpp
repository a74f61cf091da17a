/*
 * Loads the aircraft table from a CSV file, appends the aircraft described in a design file, and
 * finds an aircraft by a typed key. The table is also handed on as the catalogue that the design
 * file reader takes, so it should be loaded before a file's aircraft are added.
 */
#include "acnpcn/files/aircraft_table.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "common/files/design_file_aircraft.hpp"
#include "common/files/table_file.hpp"
#include "common/gear/catalogue_records.hpp"
#include "common/gear/csv_table.hpp"

namespace pave::acn {

namespace {

bool same_letters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many letters of b as a has. The casts
  // keep tolower defined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

AircraftTable load_aircraft_table(const std::string& path) {
  std::istringstream in(catalogue::read_table_file(path));
  const catalogue::CsvTable csv = catalogue::CsvTable::read(in, path);
  const catalogue::AircraftTableModels models = catalogue::read_aircraft_models(csv);
  AircraftTable table;
  table.path = path;
  for (const catalogue::AircraftModel& model : models.aircraft) {
    std::string name;
    // The name is matched by source line rather than by position among the models; a model whose
    // line matches no row keeps an empty name.
    for (std::size_t row = 0; row < csv.row_count(); ++row) {
      if (csv.row_line(row) == model.line) name = csv.field(row, "aircraft");
    }
    table.aircraft.push_back({model, name});
  }
  return table;
}

const TableAircraft* find_table_aircraft(const AircraftTable& table, std::string_view key) {
  // The exact pass covers the whole table first, so an exact id further down beats an earlier one
  // that differs in case. The result points into the table and must not outlive it.
  for (const TableAircraft& a : table.aircraft) {
    if (a.model.id == key || a.model.catalogue_name == key) return &a;
  }
  for (const TableAircraft& a : table.aircraft) {
    if (same_letters(a.model.id, key) || same_letters(a.model.catalogue_name, key) ||
        same_letters(a.name, key)) {
      return &a;
    }
  }
  return nullptr;
}

void add_file_aircraft(const design_file::Section& root, AircraftTable& table) {
  // The catalogue is made once, before the loop appends, so it lists the table as it stood on
  // entry.
  for (const design_file::FileAircraft& a :
       design_file::read_file_aircraft(root, mix_catalogue(table))) {
    table.aircraft.push_back(
        {a.refused ? catalogue::AircraftModel{} : a.model, a.model.catalogue_name});
    // A refused aircraft was given an empty model, so its name is put back here and it stays in
    // the table under that name.
    table.aircraft.back().model.catalogue_name = a.model.catalogue_name;
  }
}

design_file::ProblemList add_aircraft_of_file(const std::string& path, AircraftTable& table) {
  design_file::Document document = design_file::Document::from_file(path);
  // A file that does not parse adds no aircraft, but its problems are still returned.
  if (document.parsed()) add_file_aircraft(document.root(), table);
  return document.problems();
}

design_file::AircraftCatalogue mix_catalogue(const AircraftTable& table) {
  design_file::AircraftCatalogue catalogue;
  for (const TableAircraft& a : table.aircraft) {
    // An aircraft of a file whose table was refused has no gear: no gross load.
    const bool geared = a.model.main_gear_wheels() > 0;
    // The gear type is derived from the model only when it has wheels; otherwise the entry gets
    // type 0.
    catalogue.push_back({a.model.catalogue_name, float(a.model.gross_load),
                         geared ? catalogue::rigid_gear_type(a.model) : 0});
  }
  return catalogue;
}

}  // namespace pave::acn
