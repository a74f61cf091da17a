// rigidpave --chart FILE --svg OUT [--csv OUT]: a design chart from a chart file.
#pragma once

#include <iosfwd>

#include "common/frame/command_line.hpp"

namespace pave::rigid {

// Loads the catalogue (--catalogue, or where the dialogue finds it), reads the
// chart file, computes every point and writes the SVG and the CSV. Returns 0; 2 for
// a catalogue or chart file that cannot be used; 3 for an output file that could
// not be written.
int run_rigid_chart(const CommandLine& line, std::ostream& errors);

}  // namespace pave::rigid
