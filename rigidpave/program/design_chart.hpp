// Design charts of rigid pavements: a design file for one aircraft with a [chart]
// table, computed point by point with the design core. By default the slab
// thickness against the flexural strength from 500 to 750 psi, one curve per
// modulus of subgrade reaction k of 50, 100, 200, 300 and 500 pci, at the annual
// departures of the file; with no base course, k is also the modulus on top of the
// base.
#pragma once

#include <span>
#include <string>

#include "common/frame/chart_sweep.hpp"
#include "common/frame/design_chart.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/files/design_file.hpp"

namespace pave::rigid {

// The fixed inputs (one aircraft, a new pavement) and the chart.
using RigidChartFile = chart_file::ChartFile<RigidRunInputs>;

// Reads a chart file: a complete design file of a new pavement for one aircraft
// (not the light aircraft) and its [chart] table. The values the file gives for
// the swept inputs are replaced by the swept ones. A swept subgrade_k needs frost
// code 0, since a frost group is designed on its frost index of reaction.
using RigidChartFileResult = design_file::DesignFileResult<RigidChartFile>;
RigidChartFileResult read_rigid_chart_file(const std::string& path,
                                           const design_file::AircraftCatalogue& catalogue);
RigidChartFileResult read_rigid_chart_text(std::string_view text,
                                           const design_file::AircraftCatalogue& catalogue);

// Every point of the chart, series by series.
chart_file::ChartTable rigid_chart_table(const Catalogue& catalogue, const RigidChartFile& file);

// The title lines of the chart: aircraft and gross load, the fixed inputs, the
// catalogue file.
std::vector<std::string> rigid_chart_title(const chart_file::ChartTable& table,
                                           const RigidChartFile& file,
                                           const std::string& catalogue_path);

}  // namespace pave::rigid
