// The chart command of the programs: --chart FILE --svg OUT [--csv OUT]. The chart
// is computed whole before anything is written, so a chart file with problems
// writes nothing.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/frame/command_line.hpp"
#include "common/frame/design_chart.hpp"

namespace pave::frame {
struct Program;
}

namespace pave::chart_file {

// The problem of a command line that names --svg or --csv without --chart, --chart
// without --svg, or --chart with --design; nothing when the chart options go together.
std::optional<std::string> chart_options_problem(const CommandLine& line);

// Writes each problem as a design file's problems are written (one line each,
// "PROGRAM: FILE:LINE: key: problem") and returns the status of a chart file that
// cannot be used (kExitBadUsage).
int report_problems(std::string_view program, std::string_view file,
                    const design_file::ProblemList& problems, std::ostream& errors);

// Draws the table as SVG to the --svg file and, when --csv is given, writes its
// rows there. Returns 0, or kExitOutputLost after a file that could not be written
// (one line on `errors` per file: "PROGRAM: cannot write FILE: reason").
int write_chart(std::string_view program, const CommandLine& line, const ChartTable& table,
                std::vector<std::string> title_lines, std::ostream& errors);

// The whole chart run of --chart for `program`: the catalogue loaded, the chart file
// read and every point computed, the SVG and the CSV written. Returns 0; 2 for a
// catalogue or chart file that cannot be used; 3 for an output that could not be
// written.
int run_chart(const frame::Program& program, const CommandLine& line, std::ostream& errors);

}  // namespace pave::chart_file
