// A program as the frame runs it. Each program describes itself once, in a Program:
// its name and aircraft catalogue, the texts of its --help, its dialogue, and the
// loading of its catalogue, against which its design files and chart files are read.
// The frame (program_main.hpp) holds the single command line, design run and chart
// run over such a description.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.hpp"
#include "common/core/design_check.hpp"
#include "common/core/catalogue.hpp"
#include "common/core/units.hpp"
#include "common/drawing/section_drawing.hpp"
#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_reference.hpp"
#include "common/files/json_results.hpp"
#include "common/frame/design_chart.hpp"
#include "common/html/html_report.hpp"

namespace pave::frame {

// One design read from a design file, with every result computed: what a design run
// presents. The writers only print what was computed, so the report, the JSON and
// the drawing cannot disagree.
class Design {
 public:
  virtual ~Design() = default;
  // Writes the report on the disk channel of `console` as the end-of-run choice "disk"
  // writes it, and on the printer channel as the choice "printer" does; the frame calls
  // it inside one output pass.
  virtual void write_report(Console& console) const = 0;
  // The conditions the report states in words, one line each (none for a clean design).
  virtual std::vector<std::string> notes() const = 0;
  // The design checks; the run notes each failed one.
  virtual DesignChecks checks() const = 0;
  // The program, its version, the catalogue, every input used and every result.
  virtual Json results_json() const = 0;
  // The designed section to scale.
  virtual section::SectionDrawing section_drawing() const = 0;
  // The units of the design file, in which the results document and the HTML report
  // are written (the design itself and its reports are in US units).
  virtual units::UnitSystem units() const = 0;
};

// A design chart of a chart file: every point and the title lines.
struct Chart {
  chart_file::ChartTable table;
  std::vector<std::string> title_lines;
};

// A program's aircraft catalogue, loaded from its file, against which design files
// and chart files are read. It outlives the designs read against it.
class LoadedCatalogue {
 public:
  virtual ~LoadedCatalogue() = default;
  // The design of a design file's text, or nothing, with the file's problems.
  virtual std::unique_ptr<Design> design(std::string_view text,
                                         design_file::ProblemList& problems) const = 0;
  // The chart of a chart file's text, or nothing, with the file's problems.
  virtual std::optional<Chart> chart(std::string_view text,
                                     design_file::ProblemList& problems) const = 0;
  // The aircraft of the catalogue in file order, each with its name, code, gross load
  // and main gear.
  virtual std::vector<CatalogueEntry> aircraft() const = 0;
  // The path the catalogue was loaded from, as the JSON results and titles name it.
  virtual const std::string& path() const = 0;
};

struct Program {
  std::string_view name;            // "flexpave"
  std::string_view catalogue_file;  // the catalogue's name in the working directory
  std::string_view purpose;         // what --help says the program does, lines ending in '\n'
  std::string_view report_files;    // what --help says of the dialogue's report files
  // Loads the catalogue at `path` (throws AircraftFileError, whose text names the
  // program, the file and the problem).
  std::unique_ptr<LoadedCatalogue> (*load_catalogue)(const std::string& path);
  // The program's own sections of the HTML report of a design, from the design's
  // results document (Design::results_json with its run block).
  html::ProgramSections (*html_sections)(const Json& results);
  // The key tables of its design files, section by section.
  std::vector<design_file::SectionReference> (*design_file_sections)();
  // Runs the dialogue on the terminal (standard input and output) with the catalogue
  // option of the command line (empty when not given); returns the exit status.
  int (*dialogue)(const std::string& catalogue_option);
};

}  // namespace pave::frame
