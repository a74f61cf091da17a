/*
 * Loads the data the server answers from: each program's catalogue, with a record of it, and the
 * aircraft table. A given folder is binding for the catalogues but only a first choice for the
 * table.
 */
#include "paveweb/server/served_programs.hpp"

#include <filesystem>

#include "common/files/catalogue_lookup.hpp"
#include "common/files/installed_data.hpp"
#include "common/files/table_file.hpp"
#include "common/frame/run_record.hpp"
#include "flexpave/program/flexpave_program.hpp"
#include "rigidpave/program/rigidpave_program.hpp"

namespace pave::web {

std::vector<ServedProgram> served_programs(const std::string& folder, std::ostream& errors) {
  std::vector<ServedProgram> programs;
  for (const frame::Program* program : {&flex::flexpave_program(), &rigid::rigidpave_program()}) {
    const std::string path =
        folder.empty() ? locate_catalogue("paveweb", "", program->catalogue_file, errors)
                       : (std::filesystem::path(folder) / program->catalogue_file).string();
    // The loader and the record get the same path, so the record describes the file that was
    // loaded.
    programs.push_back({program, program->load_catalogue(path),
                        frame::catalogue_record(program->catalogue_file, path)});
  }
  return programs;
}

acn::AircraftTable served_aircraft_table(const std::string& folder) {
  const std::filesystem::path in_folder = std::filesystem::path(folder) / "aircraft.csv";
  std::error_code error;
  // With the error_code overload a failed check gives false instead of throwing, and the default
  // table is used.
  const std::string path = !folder.empty() && std::filesystem::exists(in_folder, error)
                               ? in_folder.string()
                               : catalogue::default_table_path(installed_data_file("aircraft.csv"));
  return acn::load_aircraft_table(path);
}

}  // namespace pave::web
