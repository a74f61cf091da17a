#include "common/frame/chart_run.hpp"

#include <ostream>

#include "common/drawing/line_chart.hpp"
#include "common/frame/design_run.hpp"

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
  for (const design_file::Problem& problem : problems) {
    errors << program << ": " << design_file::format_problem(file, problem) << '\n';
  }
  errors.flush();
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

}  // namespace pave::chart_file
