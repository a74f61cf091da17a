/*
 * Carries a chart request from the command line to an exit status: the catalogue is located and
 * loaded, the chart file is read against it, and the swept table is written with its title. The
 * catalogue comes first because both the reading and the sweep use it.
 */
#include "flexpave/program/chart_run.hpp"

#include <ostream>

#include "common/files/catalogue_lookup.hpp"
#include "common/frame/chart_run.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/design_chart.hpp"

namespace pave::flex {

int run_flex_chart(const CommandLine& line, std::ostream& errors) {
  Catalogue catalogue;
  std::string path;
  try {
    path = locate_catalogue("flexpave", line.value("catalogue"), kAircraftFileName, errors);
    load_aircraft_file(catalogue, path);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  const std::string chart_path = line.value("chart");
  const auto file = read_flex_chart_file(chart_path, flex_catalogue(catalogue));
  // Without inputs there is nothing to sweep, so the problems found are reported instead.
  if (!file.inputs) {
    return chart_file::report_problems("flexpave", chart_path, file.problems, errors);
  }
  const chart_file::ChartTable table = flex_chart_table(catalogue, *file.inputs);
  return chart_file::write_chart("flexpave", line, table,
                                 flex_chart_title(table, *file.inputs, path), errors);
}

}  // namespace pave::flex
