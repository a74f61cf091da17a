// The pavement file of `acnpcn --pcn`: a TOML file describing an existing pavement
// and its traffic, read with the design-file reader, its keys and its problem lines.
//
//   type = "flexible"          # or "rigid"
//   total_thickness = 24       # in, flexible
//   subgrade_cbr = 9           # flexible
//   # slab_thickness = 14      # in, rigid
//   # k = 200                  # pci on top of the base, rigid
//   # flexural_strength = 650  # psi, rigid
//   design_period = 20         # years
//
//   [[mix]]
//   aircraft = "B-737-800"     # catalogue name of the aircraft table
//   departures = 3000          # per year
//   load = 170000              # lb, the weight it operates at; left out: gross load
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "acnpcn/core/pavement_pcn.hpp"
#include "acnpcn/files/aircraft_table.hpp"
#include "common/files/design_file_reader.hpp"

namespace pave::acn {

struct PavementFile {
  std::string title;
  Pavement pavement;
};

using PavementFileResult = design_file::DesignFileResult<PavementFile>;

// Reads the pavement file at `path` (or its text), its aircraft from `table`. The
// problems: those of the design files (syntax, types, ranges, unknown keys, the
// traffic mix), a key of the other pavement type, a key its type needs left out, and
// the light aircraft, which has no departures to evaluate.
PavementFileResult read_pavement_file(const std::string& path, const AircraftTable& table);
PavementFileResult read_pavement_text(std::string_view text, const AircraftTable& table);

// The key reference of the pavement file, in the Markdown of examples/README.md.
std::string pavement_file_reference();

}  // namespace pave::acn
