// The aircraft of acnpcn: the catalogued rows of the aircraft table
// (data/aircraft.csv, or a table in the same columns), each with its gear model, then
// the aircraft a file defines by their gear ([[aircraft]] tables, as in design files),
// and their lookup by id or name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "common/gear/gear_model.hpp"

namespace pave::acn {

struct TableAircraft {
  catalogue::AircraftModel model;
  std::string name;  // the table's full name of the aircraft ("Boeing 737-800")
};

struct AircraftTable {
  std::string path;
  std::vector<TableAircraft> aircraft;  // the catalogued rows, in table order
};

// Reads the table at `path`. Throws catalogue::TableFileError when the file cannot be
// read and catalogue::CsvError ("PATH:LINE: ID: column problem") for a row that
// cannot be used.
AircraftTable load_aircraft_table(const std::string& path);

// The aircraft whose id or catalogue name is `key` exactly, else the first whose id,
// catalogue name or full name is `key` without regard to letter case; nullptr when
// there is none.
const TableAircraft* find_table_aircraft(const AircraftTable& table, std::string_view key);

// Adds the aircraft that the [[aircraft]] tables of `root` define by their gear to the
// table, after its rows, each checked as make_catalogues checks a row of the table (a
// name the table already holds is refused); the problems go to the document. A table
// with problems is added by its name alone, so that a [[mix]] entry naming it is not
// refused again; the document's problems then stop the run.
void add_file_aircraft(const design_file::Section& root, AircraftTable& table);

// The aircraft of the [[aircraft]] tables of the TOML file at `path` (a design file,
// say; its other keys are not read) added to the table; the file's problems, none
// when every table could be used.
design_file::ProblemList add_aircraft_of_file(const std::string& path, AircraftTable& table);

// The table as a design file's catalogue: the catalogue names, for the aircraft of a
// [[mix]] table.
design_file::AircraftCatalogue mix_catalogue(const AircraftTable& table);

}  // namespace pave::acn
