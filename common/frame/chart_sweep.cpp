#include "common/frame/chart_sweep.hpp"

#include "common/drawing/axis_ticks.hpp"

namespace pave::chart_file {

std::vector<std::string> chart_title(const ChartTable& table, std::string_view pavement,
                                     std::optional<float> gross_load,
                                     const std::string& project_title,
                                     const std::string& catalogue_path) {
  const ChartResult& y = table.results[table.request.y];
  std::string first = std::string(y.title) + ", " + std::string(pavement) + " pavement: " +
                      (table.rows.empty() ? "" : table.rows.front().inputs[0].second);
  if (gross_load) first += ", gross load " + chart::tick_label(*gross_load, 0) + " lb";
  std::vector<std::string> lines = {first, fixed_inputs_text(table), "Catalogue " + catalogue_path};
  if (!project_title.empty()) lines.insert(lines.begin() + 1, project_title);
  return lines;
}

}  // namespace pave::chart_file
