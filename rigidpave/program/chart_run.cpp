/*
 * Turns a chart file into its output files: the catalogue is loaded first because the chart file
 * is read against it, then the points are computed and written. A failed step returns its own exit
 * status, so nothing after it runs.
 */
#include "rigidpave/program/chart_run.hpp"

#include <ostream>

#include "common/files/catalogue_lookup.hpp"
#include "common/frame/chart_run.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_chart.hpp"

namespace pave::rigid {

int run_rigid_chart(const CommandLine& line, std::ostream& errors) {
  Catalogue catalogue;
  // Declared outside the try block because the chart title also names the catalogue file.
  std::string path;
  try {
    path = locate_catalogue("rigidpave", line.value("catalogue"), kAircraftFileName, errors);
    load_aircraft_file(catalogue, path);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  const std::string chart_path = line.value("chart");
  const auto file = read_rigid_chart_file(chart_path, rigid_catalogue(catalogue));
  if (!file.inputs) {
    return chart_file::report_problems("rigidpave", chart_path, file.problems, errors);
  }
  const chart_file::ChartTable table = rigid_chart_table(catalogue, *file.inputs);
  return chart_file::write_chart("rigidpave", line, table,
                                 rigid_chart_title(table, *file.inputs, path), errors);
}

}  // namespace pave::rigid
