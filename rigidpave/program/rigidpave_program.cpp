#include "rigidpave/program/rigidpave_program.hpp"

#include <unistd.h>

#include <iostream>

#include "common/console/console.hpp"
#include "rigidpave/dialogue/driver.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_chart.hpp"
#include "rigidpave/program/design_run.hpp"

namespace pave::rigid {

namespace {

// A rigid design of a design file, computed when it is read.
class RigidFileDesign final : public frame::Design {
 public:
  RigidFileDesign(const Catalogue& catalogue, const std::string& catalogue_path, RigidRunInputs run)
      : catalogue_(catalogue),
        catalogue_path_(catalogue_path),
        run_(std::move(run)),
        results_(rigid_run_results(catalogue_, run_)) {}

  void write_report(Console& console) const override {
    write_rigid_report(catalogue_, run_, results_, console);
  }
  std::vector<std::string> notes() const override { return rigid_run_notes(run_, results_); }
  Json results_json() const override {
    return rigid_results_json(catalogue_, catalogue_path_, run_, results_);
  }
  std::optional<section::SectionDrawing> section_drawing() const override {
    return rigid_run_drawing(run_, results_, catalogue_path_);
  }

 private:
  const Catalogue& catalogue_;
  const std::string& catalogue_path_;
  const RigidRunInputs run_;
  const RigidRunResults results_;
};

class RigidLoadedCatalogue final : public frame::LoadedCatalogue {
 public:
  explicit RigidLoadedCatalogue(const std::string& path) : path_(path) {
    load_aircraft_file(catalogue_, path_);
  }

  std::unique_ptr<frame::Design> design(const std::string& path,
                                        design_file::ProblemList& problems) const override {
    const RigidDesignFileResult read = read_rigid_design_file(path, rigid_catalogue(catalogue_));
    if (!read.inputs) {
      problems = read.problems;
      return nullptr;
    }
    return std::make_unique<RigidFileDesign>(catalogue_, path_, *read.inputs);
  }

  std::optional<frame::Chart> chart(const std::string& path,
                                    design_file::ProblemList& problems) const override {
    const auto read = read_rigid_chart_file(path, rigid_catalogue(catalogue_));
    if (!read.inputs) {
      problems = read.problems;
      return std::nullopt;
    }
    frame::Chart chart{rigid_chart_table(catalogue_, *read.inputs), {}};
    chart.title_lines = rigid_chart_title(chart.table, *read.inputs, path_);
    return chart;
  }

 private:
  std::string path_;
  Catalogue catalogue_;
};

std::unique_ptr<frame::LoadedCatalogue> load_catalogue(const std::string& path) {
  return std::make_unique<RigidLoadedCatalogue>(path);
}

int dialogue(const std::string& catalogue_option) {
  Console console(std::cin, std::cout, std::cerr, isatty(0) == 0);
  return run_rigidpave(console, catalogue_option);
}

}  // namespace

const frame::Program& rigidpave_program() {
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
      load_catalogue,
      dialogue,
  };
  return program;
}

}  // namespace pave::rigid
