#include "flexpave/program/flexpave_program.hpp"

#include <unistd.h>

#include <iostream>

#include "flexpave/dialogue/compaction.hpp"
#include "flexpave/dialogue/driver.hpp"
#include "flexpave/dialogue/light_aircraft.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/swelling_subgrade.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/design_chart.hpp"
#include "flexpave/program/design_run.hpp"

namespace pave::flex {

namespace {

// A flexible design of a design file, computed when it is read.
class FlexFileDesign final : public frame::Design {
 public:
  FlexFileDesign(const Catalogue& catalogue, const std::string& catalogue_path, FlexRunInputs run)
      : catalogue_(catalogue),
        catalogue_path_(catalogue_path),
        run_(std::move(run)),
        results_(flex_run_results(catalogue_, run_)) {}

  void write_report(Console& console) const override {
    write_flex_report(catalogue_, run_, results_, console);
  }
  std::vector<std::string> notes() const override { return flex_run_notes(run_, results_); }
  Json results_json() const override {
    return flex_results_json(catalogue_, catalogue_path_, run_, results_);
  }
  std::optional<section::SectionDrawing> section_drawing() const override {
    return flex_run_drawing(run_, results_, catalogue_path_);
  }

 private:
  const Catalogue& catalogue_;
  const std::string& catalogue_path_;
  const FlexRunInputs run_;
  const FlexRunResults results_;
};

class FlexLoadedCatalogue final : public frame::LoadedCatalogue {
 public:
  explicit FlexLoadedCatalogue(const std::string& path) : path_(path) {
    load_aircraft_file(catalogue_, path_);
  }

  std::unique_ptr<frame::Design> design(const std::string& path,
                                        design_file::ProblemList& problems) const override {
    const FlexDesignFileResult read = read_flex_design_file(path, flex_catalogue(catalogue_));
    if (!read.inputs) {
      problems = read.problems;
      return nullptr;
    }
    return std::make_unique<FlexFileDesign>(catalogue_, path_, *read.inputs);
  }

  std::optional<frame::Chart> chart(const std::string& path,
                                    design_file::ProblemList& problems) const override {
    const auto read = read_flex_chart_file(path, flex_catalogue(catalogue_));
    if (!read.inputs) {
      problems = read.problems;
      return std::nullopt;
    }
    frame::Chart chart{flex_chart_table(catalogue_, *read.inputs), {}};
    chart.title_lines = flex_chart_title(chart.table, *read.inputs, path_);
    return chart;
  }

 private:
  std::string path_;
  Catalogue catalogue_;
};

std::unique_ptr<frame::LoadedCatalogue> load_catalogue(const std::string& path) {
  return std::make_unique<FlexLoadedCatalogue>(path);
}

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
      load_catalogue,
      dialogue,
  };
  return program;
}

}  // namespace pave::flex
