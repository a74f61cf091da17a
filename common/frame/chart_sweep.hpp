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

#include "common/core/cumulative_damage.hpp"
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

// The input columns of a traffic mix: those of its first entry, then "mix_<i>_aircraft",
// "mix_<i>_load" and "mix_<i>_departures" of each further entry i.
template <class Catalogue>
std::vector<InputColumn> mix_columns(const Catalogue& catalogue, const TrafficMix& traffic) {
  std::vector<InputColumn> columns = aircraft_columns(catalogue, traffic.mix[1]);
  for (int32_t i = 2; i <= traffic.mix_count; ++i) {
    const std::string prefix = "mix_" + std::to_string(i) + "_";
    for (InputColumn& column :
         aircraft_columns(catalogue, traffic.mix[static_cast<std::size_t>(i)])) {
      columns.push_back({prefix + column.first, std::move(column.second)});
    }
  }
  return columns;
}

// The legend labels of a series of the mix entries: each entry's aircraft, followed
// by " (entry i)" where another entry has the same aircraft, then "Whole mix".
template <class Catalogue>
std::vector<std::string> mix_entry_labels(const Catalogue& catalogue, const TrafficMix& traffic) {
  std::vector<std::string> labels;
  const auto name = [&](int32_t i) {
    return trimmed_right(
        catalogue.aircraft[traffic.mix[static_cast<std::size_t>(i)].mix_type].aircraft_name);
  };
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    bool shared = false;
    for (int32_t j = 1; j <= traffic.mix_count; ++j)
      shared = shared || (j != i && name(j) == name(i));
    labels.push_back(shared ? name(i) + " (entry " + std::to_string(i) + ")" : name(i));
  }
  labels.emplace_back("Whole mix");
  return labels;
}

// The series of the mix entries, the same in both programs: which entry a point
// draws (1..n), or 0 for the whole mix.
inline constexpr ChartInput kMixEntriesInput{
    "aircraft", "Aircraft", "", chart::AxisScale::linear, design_file::at_least(0), true};

// The inputs a point of a cumulative damage chart adds: "thickness" (in) and
// "curve", the mix entry it draws or "mix" for the whole mix.
std::vector<InputColumn> damage_columns(float thickness, float entry);

// The result of a point of the CDF at a thickness: that of entry `entry` of `damage`
// (0: of the whole mix); none for a CDF of 0 (no damage), which a logarithmic axis
// cannot show.
void damage_result(const MixDamage& damage, float entry, ChartRow& row);

// The result of a point of the thickness at CDF 1; none when the CDF stays above 1
// to the searched limit.
void unit_damage_result(const UnitDamageThickness& unit, ChartRow& row);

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
      if (const auto problem = design_file::design_load_problem(aircraft, false, {}, load, &root)) {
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
  const int32_t entries = design.inputs ? design.inputs->inputs.traffic.mix_count : 0;
  if (design.inputs) {
    const TrafficMix& traffic = design.inputs->inputs.traffic;
    check_chart_mix(root, design.inputs->light, static_cast<std::size_t>(entries),
                    !request || sweep.results[request->y].whole_mix, problems);
    // A swept load is that of the first entry, checked against its aircraft: a type of
    // the catalogue, or one the file defines by its gear (the types after the
    // catalogue's).
    if (request && !design.inputs->light && traffic.mix_count >= 1) {
      const std::size_t index = static_cast<std::size_t>(traffic.mix[1].mix_type - 1);
      const std::size_t derived = index - catalogue.size();
      if (index < catalogue.size()) {
        check_swept_loads(root, sweep, *request, catalogue[index], problems);
      } else if (derived < design.inputs->derived_types.size()) {
        const auto& type = design.inputs->derived_types[derived];
        check_swept_loads(root, sweep, *request,
                          {type.aircraft_name, type.gross_load, type.gear_type}, problems);
      }
    }
    check(root, *design.inputs, request, problems);
  }
  if (!problems.empty() || !request || !design.inputs) {
    design_file::sort_by_line(problems);
    return {std::nullopt, problems};
  }
  ChartFile<Run> file{*design.inputs, *request};
  if (sweep.inputs[request->series].mix_entries) {
    for (int32_t i = 1; i <= entries; ++i) file.request.series_values.push_back(float(i));
    file.request.series_values.push_back(0.0f);
  }
  return {std::move(file), {}};
}

// Every point of the chart, series by series, each series in the order of its x
// values: a copy of the file's inputs with the two swept values set, and the row
// `point(run)` gives for it (its input columns, and its result or the reason it has
// none).
// A series of the mix entries is labelled with each entry's aircraft from
// `catalogue` (with its entry number where two entries have the same aircraft) and
// "Whole mix".
template <class Run, class Catalogue, class Point>
ChartTable sweep_chart(const ChartSweep<Run>& sweep, const ChartFile<Run>& file,
                       const Catalogue& catalogue, Point point) {
  ChartTable table{sweep.inputs, sweep.results, file.request, {}, {}};
  if (sweep.inputs[file.request.series].mix_entries) {
    table.series_labels = mix_entry_labels(catalogue, file.design.inputs.traffic);
  }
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
// (the first input column of a point, or "mix of <n> aircraft" for a mix of
// `mix_entries` entries), with its gross load unless the load is swept or the chart
// is of a mix; the project title when there is one; the fixed inputs; the catalogue
// file.
std::vector<std::string> chart_title(const ChartTable& table, std::string_view pavement,
                                     std::optional<float> gross_load, int32_t mix_entries,
                                     const std::string& project_title,
                                     const std::string& catalogue_path);

template <class Run>
std::vector<std::string> chart_title(const ChartSweep<Run>& sweep, const ChartTable& table,
                                     std::string_view pavement, const ChartFile<Run>& file,
                                     const std::string& catalogue_path) {
  const bool load_swept =
      table.request.x == sweep.load_input || table.request.series == sweep.load_input;
  const int32_t entries = file.design.inputs.traffic.mix_count;
  return chart_title(
      table, pavement,
      load_swept || entries > 1 ? std::nullopt : std::optional<float>(load_of(file.design)),
      entries, file.design.project_title, catalogue_path);
}

}  // namespace pave::chart_file
