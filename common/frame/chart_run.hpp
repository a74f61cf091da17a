// The chart command of the programs: --chart FILE --svg OUT [--csv OUT] [--force].
// The chart is computed whole before anything is written, so a chart file with
// problems writes nothing.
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
class RunOutputs;
}  // namespace pave::frame

namespace pave::chart_file {

// The problem of a command line that names --svg or --csv without --chart, --chart
// without --svg, or --chart with --design; nothing when the chart options go together.
std::optional<std::string> chart_options_problem(const CommandLine& line);

// Writes each problem as a design file's problems are written (one line each,
// "PROGRAM: FILE:LINE: key: problem") and returns the status of a chart file that
// cannot be used (kExitBadUsage).
int report_problems(std::string_view program, std::string_view file,
                    const design_file::ProblemList& problems, std::ostream& errors);

// The whole chart run of --chart for `program`: the catalogue loaded, the chart file
// read and every point computed, the SVG and the CSV written. The outputs are
// checked before any point is computed. Returns 0; 2 for a catalogue or chart file
// that cannot be used, or an output that names an input or the other output; 3 for an
// output that could not be written (not a regular file, an existing file without
// --force, a failed write).
int run_chart(const frame::Program& program, const CommandLine& line, std::ostream& errors);

}  // namespace pave::chart_file
