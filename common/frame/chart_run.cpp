/*
 * Carries a chart request from the command line to its output files. chart_options_problem judges
 * the combination of options alone; run_chart relies on --chart and --svg being given and does not
 * test for them again. The chart is built completely in memory, as SVG and CSV text, before the
 * outputs are prepared and written, so a bad catalogue or chart file ends the run with nothing
 * written.
 */
#include "common/frame/chart_run.hpp"

#include <ostream>

#include "common/files/aircraft_file_reader.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/design_outputs.hpp"
#include "common/frame/design_run.hpp"
#include "common/frame/program.hpp"
#include "common/frame/run_outputs.hpp"

namespace pave::chart_file {

std::optional<std::string> chart_options_problem(const CommandLine& line) {
  if (line.has("chart") && line.has("design")) {
    return "options --chart and --design cannot be used together";
  }
  if (line.has("chart") && !line.has("svg")) return "option --chart needs --svg OUT";
  if (!line.has("chart")) {
    // Without --chart an output option has nothing to draw; with both given, the message names
    // --svg, the first tested.
    for (const char* option : {"svg", "csv"}) {
      if (line.has(option)) return "option --" + std::string(option) + " needs --chart FILE";
    }
  }
  return std::nullopt;
}

int report_problems(std::string_view program, std::string_view file,
                    const design_file::ProblemList& problems, std::ostream& errors) {
  write_design_file_problems(program, file, problems, errors);
  return kExitBadUsage;
}

int run_chart(const frame::Program& program, const CommandLine& line, std::ostream& errors) {
  const std::string chart_path = line.value("chart");
  // Every output is checked before any is written: a refused run writes nothing.
  frame::RunOutputs outputs(program.name, line.has("force"), errors);
  outputs.add("--svg", line.value("svg"));
  outputs.add("--csv", line.value("csv"));
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  try {
    const std::string path =
        locate_catalogue(program.name, line.value("catalogue"), program.catalogue_file, errors);
    // The clash check needs the path that locate_catalogue settled on, and comes before the load
    // so that a clash is reported without reading the catalogue.
    if (const int status =
            outputs.check_clashes({{"the chart file", chart_path}, {"the catalogue", path}})) {
      return status;
    }
    catalogue = program.load_catalogue(path);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  design_file::ProblemList problems;
  std::optional<frame::ChartOutputs> chart;
  // An unread file and a refused chart both leave `chart` empty and share one problem list, so the
  // single test below reports either.
  if (const std::optional<std::string> text = design_file::read_file_text(chart_path, problems)) {
    chart = frame::chart_outputs(*catalogue, *text, problems);
  }
  if (!chart) return report_problems(program.name, chart_path, problems, errors);
  // A bad chart file is reported first; then every output is checked before one is
  // written.
  if (const int status = outputs.prepare()) return status;
  bool written = outputs.write("--svg", chart->svg);
  // The write stands before `&& written` so that the CSV is still attempted after the SVG has
  // failed; either failure gives kExitOutputLost.
  if (outputs.has("--csv")) written = outputs.write("--csv", chart->csv) && written;
  return written ? 0 : kExitOutputLost;
}

}  // namespace pave::chart_file
