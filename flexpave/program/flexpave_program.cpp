/*
 * Binds the flexible-pavement code to the shared program frame. Flexpave gathers the types and
 * functions of a design run under fixed member names, and frame::load_catalogue_of is instantiated
 * from it at compile time. The Program record carries that loader together with the section
 * functions and the dialogue, and flexpave_program hands the record to the caller by reference. On
 * the dialogue path, the hooks for the optional results are filled in first, then run_flexpave
 * takes over with the standard streams.
 */
#include "flexpave/program/flexpave_program.hpp"

#include <unistd.h>

#include <iostream>

#include "common/frame/program_of.hpp"
#include "flexpave/dialogue/compaction.hpp"
#include "flexpave/dialogue/driver.hpp"
#include "flexpave/dialogue/light_aircraft.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/swelling_subgrade.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/design_chart.hpp"
#include "flexpave/program/design_run.hpp"
#include "flexpave/program/flex_html.hpp"

namespace pave::flex {

namespace {

// flexpave's parts as the frame runs them.
struct Flexpave {
  using Catalogue = flex::Catalogue;
  using RunInputs = FlexRunInputs;
  using RunResults = FlexRunResults;
  using ChartFile = FlexChartFile;
  static void load(Catalogue& catalogue, const std::string& path) {
    load_aircraft_file(catalogue, path);
  }
  // The flex:: qualifier is needed: inside the struct the bare name would find the member being
  // declared, not the function.
  static constexpr auto design_catalogue = flex::design_catalogue;
  static FlexDesignFileResult read_design(std::string_view text, const Catalogue& catalogue) {
    return read_flex_design_text(text, flex_catalogue(catalogue));
  }
  static FlexChartFileResult read_chart(std::string_view text, const Catalogue& catalogue) {
    return read_flex_chart_text(text, flex_catalogue(catalogue));
  }
  // These members are pointers to the functions, fixed at compile time. With auto the type comes
  // from the function itself, so giving one of them an overload would make its line ambiguous.
  static constexpr auto results = flex_run_results;
  static constexpr auto write_report = write_flex_report;
  static constexpr auto notes = flex_run_notes;
  static constexpr auto checks = flex_run_checks;
  static constexpr auto json = flex_results_json;
  static constexpr auto drawing = flex_run_drawing;
  static constexpr auto chart_table = flex_chart_table;
  static constexpr auto chart_title = flex_chart_title;
};

// isatty(0) looks at standard input alone, so the flag is true when the answers come from a pipe
// or a file, even if the output goes to a terminal.
int dialogue(const std::string& catalogue_option) {
  OptionalResults optional;
  optional.stabilized_layers = stabilized_layers;
  optional.compaction_requirements = compaction_requirements;
  optional.swelling_subgrade_treatment = swelling_subgrade_treatment;
  optional.run_light_design = run_light_design;
  optional.repeat_light_design = repeat_light_design;
  return run_flexpave(std::cin, std::cout, std::cerr, isatty(0) == 0, optional, catalogue_option);
}

}  // namespace

const frame::Program& flexpave_program() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The values are matched to the fields of frame::Program by position, so their order here
  // must follow the order there.
  static const frame::Program program{
      "flexpave",
      kAircraftFileName,
      "Designs flexible (asphalt-surfaced) airport pavements for a mix of aircraft\n"
      "traffic by the CBR method. With no options it leads the engineer through the\n"
      "design dialogue on the terminal, or reads the answers piped to it: traffic mix,\n"
      "frost, subgrade and subbases, base course, a numbered review screen of every\n"
      "input, the thicknesses, and reports to a disk file and to the printer file.\n",
      "  NAME        a disk report file, named in the dialogue and created in the\n"
      "              working directory; an existing file is never overwritten\n",
      frame::load_catalogue_of<Flexpave>,
      flex_html_sections,
      flex_design_file_sections,
      dialogue,
  };
  return program;
}

}  // namespace pave::flex
