/*
 * Describes the rigid design program to the shared frame. A struct gathers the types and functions
 * for loading the catalogue, reading design and chart files, computing, reporting and drawing, and
 * is handed to the frame as a template argument. The frame::Program object adds the name, the help
 * texts, the HTML sections and the terminal dialogue. The frame calls these parts; nothing here
 * computes a design itself.
 */
#include "rigidpave/program/rigidpave_program.hpp"

#include <unistd.h>

#include <iostream>

#include "common/console/console.hpp"
#include "common/frame/program_of.hpp"
#include "rigidpave/dialogue/driver.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_chart.hpp"
#include "rigidpave/program/design_run.hpp"
#include "rigidpave/program/rigid_html.hpp"

namespace pave::rigid {

namespace {

// rigidpave's parts as the frame runs them.
struct Rigidpave {
  using Catalogue = rigid::Catalogue;
  using RunInputs = RigidRunInputs;
  using RunResults = RigidRunResults;
  using ChartFile = RigidChartFile;
  // Fills the caller's catalogue in place.
  static void load(Catalogue& catalogue, const std::string& path) {
    load_aircraft_file(catalogue, path);
  }
  static constexpr auto design_catalogue = rigid::design_catalogue;
  // The reader gets the view that rigid_catalogue makes of the loaded catalogue, not the catalogue
  // itself. read_chart does the same.
  static RigidDesignFileResult read_design(std::string_view text, const Catalogue& catalogue) {
    return read_rigid_design_text(text, rigid_catalogue(catalogue));
  }
  static RigidChartFileResult read_chart(std::string_view text, const Catalogue& catalogue) {
    return read_rigid_chart_text(text, rigid_catalogue(catalogue));
  }
  // These members are function pointers under the names the frame's templates use. auto can deduce
  // each one only while its function has a single overload.
  static constexpr auto results = rigid_run_results;
  static constexpr auto write_report = write_rigid_report;
  static constexpr auto notes = rigid_run_notes;
  static constexpr auto checks = rigid_run_checks;
  static constexpr auto json = rigid_results_json;
  static constexpr auto drawing = rigid_run_drawing;
  static constexpr auto chart_table = rigid_chart_table;
  static constexpr auto chart_title = rigid_chart_title;
};

// The last argument is true when standard input is not a terminal, so the console knows that the
// answers are piped in.
int dialogue(const std::string& catalogue_option) {
  Console console(std::cin, std::cout, std::cerr, isatty(0) == 0);
  return run_rigidpave(console, catalogue_option);
}

}  // namespace

const frame::Program& rigidpave_program() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The initializers go by position and must keep the order of the members of
  // frame::Program.
  static const frame::Program program{
      "rigidpave",
      kAircraftFileName,
      "Designs rigid (portland cement concrete) airport pavements and concrete and\n"
      "flexible overlays for a mix of aircraft traffic. With no options it leads the\n"
      "engineer through the design dialogue on the terminal, or reads the answers piped\n"
      "to it: traffic mix, pavement type, frost, subgrade modulus, bases, concrete and\n"
      "existing slab, steel, a numbered review screen of every input, the slab\n"
      "thickness, steel, joints and dowels or the overlays, and reports to a disk file\n"
      "and to the printer file.\n",
      "  NAME        a disk report file, named in the dialogue and written in the\n"
      "              working directory; an existing file of that name is replaced\n",
      frame::load_catalogue_of<Rigidpave>,
      rigid_html_sections,
      rigid_design_file_sections,
      dialogue,
  };
  return program;
}

}  // namespace pave::rigid
