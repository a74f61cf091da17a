// The sweep of a design chart, the same for both programs: a chart file is a design
// file for one aircraft with a [chart] table; each point of the chart is the design
// of that file with the swept values in place. A program gives its run inputs (the
// record its design-file keys read into), where each swept input goes in them, and
// the design of one point.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/text_fields.hpp"
#include "common/core/traffic_mix.hpp"
#include "common/files/csv_writer.hpp"
#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "common/frame/chart_file.hpp"
#include "common/frame/design_chart.hpp"

namespace pave::chart_file {

// Where a swept input goes in the run inputs `Run`: the value it sets.
template <class Run>
using SweptValue = float& (*)(Run&);

// The inputs a program's charts can sweep, where each goes, its results and its
// default chart.
template <class Run>
struct ChartSweep {
  std::span<const ChartInput> inputs;
  std::span<const SweptValue<Run>> values;  // one per input
  std::span<const ChartResult> results;
  ChartDefaults defaults;
  std::size_t load_input = 0;  // the input that is the design load, named in the title
};

// The swept inputs of the one aircraft of a chart, the same in both programs: its
// annual departures and its design load (lb), in the run inputs `Run` of a program
// whose design inputs (Run::inputs) hold the traffic mix.
// A swept load is checked against the aircraft's gross load as well
// (read_chart_file).
inline constexpr ChartInput kDeparturesInput{
    "departures", "Annual departures", "", chart::AxisScale::linear, design_file::kDeparturesRange};
inline constexpr ChartInput kLoadInput{"load", "Gross load", "lb", chart::AxisScale::linear,
                                       design_file::above(0)};
template <class Run>
auto& departures_of(Run& run) {
  return run.inputs.traffic.mix[1].mix_departures;
}
template <class Run>
auto& load_of(Run& run) {
  return run.inputs.traffic.mix[1].mix_design_load;
}

// The first input columns of a point: the aircraft (its catalogue name without the
// trailing blanks), its design load and its annual departures.
template <class Catalogue>
std::vector<InputColumn> aircraft_columns(const Catalogue& catalogue, const MixEntry& entry) {
  return {{"aircraft", trimmed_right(catalogue.aircraft[entry.mix_type].aircraft_name)},
          {"load", csv::number(entry.mix_design_load)},
          {"departures", csv::number(entry.mix_departures)}};
}

// Why a point whose depth of frost penetration is outside its table has no result.
inline constexpr std::string_view kFrostLookupFailedReason =
    "frost penetration lookup failed: degree days or dry density beyond the frost depth table";

// A chart file read: the fixed inputs (one aircraft, a regular design) and the chart.
template <class Run>
struct ChartFile {
  Run design;
  ChartRequest request;
};

// Adds a problem for each swept load outside the accepted loads of `aircraft` (10 %
// to 150 % of its gross load), on the line of the [chart] table.
template <class Run>
void check_swept_loads(const design_file::Section& root, const ChartSweep<Run>& sweep,
                       const ChartRequest& request, const design_file::CatalogueAircraft& aircraft,
                       design_file::ProblemList& problems) {
  const auto check = [&](const std::vector<float>& values, std::string_view axis) {
    for (const float load : values) {
      if (const auto problem = design_file::design_load_problem(aircraft, false, {}, load)) {
        problems.push_back(
            {root.line_of("chart"), "chart." + std::string(axis), "the swept load " + *problem});
        return;  // one problem for the values of an axis
      }
    }
  };
  if (request.x == sweep.load_input) check(request.x_values, "x");
  if (request.series == sweep.load_input) check(request.series_values, "series");
}

// Reads a chart file from a parsed document: its [chart] table, the design file
// `read_design(document, extra_tables)` reads, the mix of one aircraft of a regular
// design, swept loads the aircraft of `catalogue` takes, and what `check(root, design,
// request, problems)` adds. The problems come in the order of their lines.
template <class Run, class ReadDesign, class Check>
design_file::DesignFileResult<ChartFile<Run>> read_chart_file(
    design_file::Document& document, const ChartSweep<Run>& sweep,
    const design_file::AircraftCatalogue& catalogue, ReadDesign read_design, Check check) {
  if (!document.parsed()) return {std::nullopt, document.problems()};
  const design_file::Section root = document.root();
  const std::optional<ChartRequest> request =
      read_chart_table(root, sweep.inputs, sweep.results, sweep.defaults);
  const std::string_view tables[] = {"chart"};
  const design_file::DesignFileResult<Run> design = read_design(document, tables);
  design_file::ProblemList problems = design.problems;
  if (design.inputs) {
    const TrafficMix& traffic = design.inputs->inputs.traffic;
    check_chart_mix(root, design.inputs->light, static_cast<std::size_t>(traffic.mix_count),
                    problems);
    if (request && !design.inputs->light && traffic.mix_count == 1) {
      check_swept_loads(root, sweep, *request,
                        catalogue[static_cast<std::size_t>(traffic.mix[1].mix_type - 1)], problems);
    }
    check(root, *design.inputs, request, problems);
  }
  if (!problems.empty() || !request || !design.inputs) {
    design_file::sort_by_line(problems);
    return {std::nullopt, problems};
  }
  return {ChartFile<Run>{*design.inputs, *request}, {}};
}

// Every point of the chart, series by series, each series in the order of its x
// values: a copy of the file's inputs with the two swept values set, and the row
// `point(run)` gives for it (its input columns, and its result or the reason it has
// none).
template <class Run, class Point>
ChartTable sweep_chart(const ChartSweep<Run>& sweep, const ChartFile<Run>& file, Point point) {
  ChartTable table{sweep.inputs, sweep.results, file.request, {}};
  const ChartRequest& request = file.request;
  for (const float series : request.series_values) {
    for (const float x : request.x_values) {
      Run run = file.design;
      sweep.values[request.series](run) = series;
      sweep.values[request.x](run) = x;
      ChartRow row = point(run);
      row.x = x;
      row.series = series;
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

// The title lines of a chart: the result, the pavement ("flexible") and the aircraft
// (the first input column of a point), with its gross load unless the load is swept;
// the project title when there is one; the fixed inputs; the catalogue file.
std::vector<std::string> chart_title(const ChartTable& table, std::string_view pavement,
                                     std::optional<float> gross_load,
                                     const std::string& project_title,
                                     const std::string& catalogue_path);

template <class Run>
std::vector<std::string> chart_title(const ChartSweep<Run>& sweep, const ChartTable& table,
                                     std::string_view pavement, const ChartFile<Run>& file,
                                     const std::string& catalogue_path) {
  const bool load_swept =
      table.request.x == sweep.load_input || table.request.series == sweep.load_input;
  return chart_title(table, pavement,
                     load_swept ? std::nullopt : std::optional<float>(load_of(file.design)),
                     file.design.project_title, catalogue_path);
}

}  // namespace pave::chart_file
