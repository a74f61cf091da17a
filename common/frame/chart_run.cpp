#include "common/frame/chart_run.hpp"

#include <ostream>

#include "common/drawing/line_chart.hpp"
#include "common/files/aircraft_file_reader.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/design_run.hpp"
#include "common/frame/program.hpp"

namespace pave::chart_file {

std::optional<std::string> chart_options_problem(const CommandLine& line) {
  if (line.has("chart") && line.has("design")) {
    return "options --chart and --design cannot be used together";
  }
  if (line.has("chart") && !line.has("svg")) return "option --chart needs --svg OUT";
  if (!line.has("chart")) {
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

int write_chart(std::string_view program, const CommandLine& line, const ChartTable& table,
                std::vector<std::string> title_lines, std::ostream& errors) {
  const std::string svg = chart::line_chart_svg(line_chart_of(table, std::move(title_lines)));
  int status = 0;
  const auto write = [&](const std::string& path, const std::string& text) {
    if (!write_file(program, path, text, errors)) status = kExitOutputLost;
  };
  write(line.value("svg"), svg);
  if (line.has("csv")) write(line.value("csv"), chart_csv(table));
  errors.flush();
  return status;
}

int run_chart(const frame::Program& program, const CommandLine& line, std::ostream& errors) {
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  try {
    const std::string path =
        locate_catalogue(program.name, line.value("catalogue"), program.catalogue_file, errors);
    catalogue = program.load_catalogue(path);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  const std::string chart_path = line.value("chart");
  design_file::ProblemList problems;
  std::optional<frame::Chart> chart = catalogue->chart(chart_path, problems);
  if (!chart) return report_problems(program.name, chart_path, problems, errors);
  return write_chart(program.name, line, chart->table, std::move(chart->title_lines), errors);
}

}  // namespace pave::chart_file
