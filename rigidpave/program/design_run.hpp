// A rigid design from a design file: its results, the report pass of the end-of-run
// choice "disk and printer" on the design run's channels, the conditions the report
// states in words, the results as JSON and the section drawing.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/console/console.hpp"
#include "common/core/design_check.hpp"
#include "common/drawing/section_drawing.hpp"
#include "common/files/json_results.hpp"
#include "common/frame/design_run.hpp"
#include "rigidpave/core/cumulative_damage.hpp"
#include "rigidpave/core/light_design.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/files/design_file.hpp"

namespace pave::rigid {

// Everything the report of the run shows.
struct RigidRunResults {
  RigidDesign design;            // a regular design
  RigidCumulativeDamage damage;  // the cumulative damage of the regular design's mix
  LightDesign light;             // a light-aircraft design
};

// Computes the design of the run: the regular design and the cumulative damage of its
// mix, or the light-aircraft design.
RigidRunResults rigid_run_results(const Catalogue& catalogue, const RigidRunInputs& run);

// Writes the report of the run on the disk and printer channels of `console`: on the
// disk as the dialogue's report to disk writes it, on the printer as its report to the
// printer alone does.
void write_rigid_report(const Catalogue& catalogue, const RigidRunInputs& run,
                        const RigidRunResults& results, Console& console);

// The conditions the report states in words, one line each (none for a clean design).
std::vector<std::string> rigid_run_notes(const RigidRunInputs& run, const RigidRunResults& results);

// The design checks of the run: none for a light-aircraft design; else the frost
// protection when frost is considered, the stress model and the overlays.
DesignChecks rigid_run_checks(const RigidRunInputs& run, const RigidRunResults& results);

// The program, the catalogue, every input used and every result the report shows.
Json rigid_results_json(const Catalogue& catalogue, const std::string& catalogue_path,
                        const RigidRunInputs& run, const RigidRunResults& results);

// The section drawing of the run, of a regular or a light-aircraft design.
section::SectionDrawing rigid_run_drawing(const RigidRunInputs& run, const RigidRunResults& results,
                                          const std::string& catalogue_path);

}  // namespace pave::rigid
