#include "common/frame/design_run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/files/aircraft_file_reader.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/program.hpp"

namespace pave {

DesignRunChoice design_run_choice(const CommandLine& line) {
  DesignRunChoice choice;
  if (!line.has(kDesignOption.name)) {
    for (const OptionSpec& option : {kReportOption, kForceOption, kJsonOption, kSectionSvgOption}) {
      if (line.has(option.name)) {
        choice.problem = "option '--" + std::string(option.name) + "' needs --design";
        return choice;
      }
    }
    return choice;
  }
  DesignRunOptions options;
  options.design_file = line.value(kDesignOption.name);
  options.report_file = line.value(kReportOption.name);
  options.force = line.has(kForceOption.name);
  options.json_file = line.value(kJsonOption.name);
  options.section_svg = line.value(kSectionSvgOption.name);
  options.catalogue = line.value("catalogue");
  choice.options = options;
  return choice;
}

void write_design_file_problems(const std::string& file, const design_file::ProblemList& problems,
                                std::ostream& errors) {
  for (const design_file::Problem& problem : problems) {
    errors << design_file::format_problem(file, problem) << '\n';
  }
  errors.flush();
}

DesignRunChannels::DesignRunChannels(std::string_view program, std::ostream& errors)
    : program_(program),
      errors_(errors),
      keyboard_(std::make_unique<std::istringstream>()),
      screen_(std::make_unique<std::ostringstream>()),
      printed_(std::make_unique<std::ostringstream>()),
      console_(std::make_unique<Console>(*keyboard_, *screen_, errors, false)) {
  console_->set_unattended();
  console_->send_printer_to(*printed_, program);
}

DesignRunChannels::~DesignRunChannels() = default;

bool DesignRunChannels::open_report_file(const std::string& path, bool replace) {
  std::string open_name;
  const DiskOpenResult opened = console_->open_disk_file(
      path, open_name, replace ? DiskMode::overwrite : DiskMode::create_new);
  if (opened.ok) return true;
  errors_ << program_ << ": cannot write " << path << ": " << std::strerror(opened.error);
  if (opened.error == EEXIST) errors_ << " (--force replaces it)";
  errors_ << '\n';
  return false;
}

std::string DesignRunChannels::finish() {
  console_->close_disk();
  console_->close_printer();
  return printed_->str();
}

bool write_file(std::string_view program, const std::string& path, const std::string& text,
                std::ostream& errors) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) {
    file << text;
    file.close();
  }
  if (file) return true;
  errors << program << ": cannot write " << path << ": " << std::strerror(errno != 0 ? errno : EIO)
         << '\n';
  return false;
}

int deliver_design_run(std::string_view program, const DesignRunOptions& options,
                       const std::string& printed, const std::string& json,
                       const std::vector<std::string>& notes, bool output_lost, std::ostream& out,
                       std::ostream& errors) {
  for (const std::string& note : notes) errors << program << ": note: " << note << '\n';
  bool lost = output_lost;
  if (!options.json_file.empty() && !options.json_to_standard_output()) {
    lost = !write_file(program, options.json_file, json, errors) || lost;
  }
  errno = 0;
  out << (options.json_to_standard_output() ? json : printed);
  out.flush();
  if (!out) {
    errors << program
           << ": cannot write standard output: " << std::strerror(errno != 0 ? errno : EIO) << '\n';
    lost = true;
  }
  errors.flush();
  return lost ? kExitOutputLost : 0;
}

int run_design(const frame::Program& program, const DesignRunOptions& options, std::ostream& out,
               std::ostream& errors) {
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  try {
    const std::string path =
        locate_catalogue(program.name, options.catalogue, program.catalogue_file, errors);
    catalogue = program.load_catalogue(path);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  design_file::ProblemList problems;
  const std::unique_ptr<frame::Design> design = catalogue->design(options.design_file, problems);
  if (!design) {
    write_design_file_problems(options.design_file, problems, errors);
    return kExitBadUsage;
  }
  DesignRunChannels channels(program.name, errors);
  if (!options.report_file.empty() &&
      !channels.open_report_file(options.report_file, options.force)) {
    return kExitOutputLost;
  }
  {
    const OutputPass pass(channels.console());
    design->write_report(channels.console());
  }
  const std::string printed = channels.finish();
  std::vector<std::string> notes = design->notes();
  bool lost = channels.output_lost();
  if (!options.section_svg.empty()) {
    const std::optional<section::SectionDrawing> drawing = design->section_drawing();
    if (!drawing) {
      notes.push_back("the design has no section to draw (--section-svg)");
    } else {
      // A section the drawing cannot hold (a thickness that is not a finite number of 0
      // or more, from extreme accepted inputs) is a note, not the end of the run.
      std::optional<std::string> svg;
      try {
        svg = section::section_svg(*drawing);
      } catch (const section::SectionError& error) {
        notes.push_back("no section is drawn (--section-svg): " + std::string(error.what()));
      }
      if (svg) lost = !write_file(program.name, options.section_svg, *svg, errors) || lost;
    }
  }
  // The JSON is built only when it is asked for.
  const std::string json = options.json_file.empty() ? "" : json_text(design->results_json());
  return deliver_design_run(program.name, options, printed, json, notes, lost, out, errors);
}

}  // namespace pave
