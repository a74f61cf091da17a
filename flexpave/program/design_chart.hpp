// Design charts of flexible pavements: a design file for one aircraft with a
// [chart] table, computed point by point with the design core. By default the total
// pavement thickness against the subgrade CBR from 3 to 20 (logarithmic axis), one
// curve per level of annual departures: 1,200, 3,000, 6,000, 15,000 and 25,000.
#pragma once

#include <span>
#include <string>

#include "common/frame/chart_sweep.hpp"
#include "common/frame/design_chart.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/files/design_file.hpp"

namespace pave::flex {

// The fixed inputs (one aircraft, a regular design) and the chart.
using FlexChartFile = chart_file::ChartFile<FlexRunInputs>;

// Reads a chart file: a complete design file for one aircraft (not the light
// aircraft) and its [chart] table. The values the file gives for the swept inputs
// are replaced by the swept ones. A swept subgrade CBR needs a subgrade frost code
// of -1 or 0, since a frost group is designed on its frost support index.
using FlexChartFileResult = design_file::DesignFileResult<FlexChartFile>;
FlexChartFileResult read_flex_chart_file(const std::string& path,
                                         const design_file::AircraftCatalogue& catalogue);
FlexChartFileResult read_flex_chart_text(std::string_view text,
                                         const design_file::AircraftCatalogue& catalogue);

// Every point of the chart, series by series: the design of the file's inputs with
// the swept values in place.
chart_file::ChartTable flex_chart_table(const Catalogue& catalogue, const FlexChartFile& file);

// The title lines of the chart: aircraft and gross load, the fixed inputs, the
// catalogue file.
std::vector<std::string> flex_chart_title(const chart_file::ChartTable& table,
                                          const FlexChartFile& file,
                                          const std::string& catalogue_path);

}  // namespace pave::flex
