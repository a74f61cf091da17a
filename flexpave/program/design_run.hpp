// A flexible design from a design file: its results, the report pass of the
// end-of-run choice "disk and printer" on the design run's channels, the conditions
// the report states in words, the results as JSON and the section drawing.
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
#include "flexpave/core/cumulative_damage.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/core/section_answers.hpp"
#include "flexpave/files/design_file.hpp"

namespace pave::flex {

// Everything the report of the run shows.
struct FlexRunResults {
  FlexDesign design;            // a regular design
  FlexCumulativeDamage damage;  // the cumulative damage of the regular design's mix
  LightDesign light;            // a light-aircraft design
};

// Computes the design of the run: the regular design with its optional sections and
// the cumulative damage of its mix, or the light-aircraft design.
FlexRunResults flex_run_results(const Catalogue& catalogue, const FlexRunInputs& run);

// Writes the report of the run on the disk and printer channels of `console`: on the
// disk as the dialogue's report pass to disk writes it, on the printer as its pass to
// the printer alone does.
void write_flex_report(const Catalogue& catalogue, const FlexRunInputs& run,
                       const FlexRunResults& results, Console& console);

// The conditions the report states in words, one line each (none for a clean design).
std::vector<std::string> flex_run_notes(const FlexRunInputs& run, const FlexRunResults& results);

// The design checks of the run: the frost protection when frost is considered.
DesignChecks flex_run_checks(const FlexRunInputs& run, const FlexRunResults& results);

// The program, the catalogue, every input used and every result the report shows.
Json flex_results_json(const Catalogue& catalogue, const std::string& catalogue_path,
                       const FlexRunInputs& run, const FlexRunResults& results);

// The section drawing of the run, of a regular or a light-aircraft design.
section::SectionDrawing flex_run_drawing(const FlexRunInputs& run, const FlexRunResults& results,
                                         const std::string& catalogue_path);

}  // namespace pave::flex
