#include "common/frame/design_run.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "common/core/printable_text.hpp"
#include "common/files/aircraft_file_reader.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/files/file_digest.hpp"
#include "common/files/json_units.hpp"
#include "common/frame/program.hpp"
#include "common/frame/run_record.hpp"
#include "common/html/html_report.hpp"

namespace pave {

DesignRunChoice design_run_choice(const CommandLine& line) {
  DesignRunChoice choice;
  if (!line.has(kDesignOption.name)) {
    for (const OptionSpec& option :
         {kReportOption, kForceOption, kJsonOption, kSectionSvgOption, kHtmlOption}) {
      if (line.has(option.name)) {
        // --force replaces the outputs of a chart run as well.
        if (option.name == kForceOption.name && line.has("chart")) continue;
        choice.problem = "option '--" + std::string(option.name) + "' needs --design";
        if (option.name == kForceOption.name) choice.problem += " or --chart";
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
  options.html_file = line.value(kHtmlOption.name);
  options.catalogue = line.value("catalogue");
  choice.options = options;
  return choice;
}

void write_design_file_problems(std::string_view program, std::string_view file,
                                const design_file::ProblemList& problems, std::ostream& errors) {
  for (const design_file::Problem& problem : problems) {
    errors << program << ": " << design_file::format_problem(file, problem) << '\n';
  }
  errors.flush();
}

DesignRunChannels::DesignRunChannels(std::string_view program, std::ostream& errors)
    : program_(program),
      keyboard_(std::make_unique<std::istringstream>()),
      screen_(std::make_unique<std::ostringstream>()),
      printed_(std::make_unique<std::ostringstream>()),
      report_(std::make_unique<std::ostringstream>()),
      console_(std::make_unique<Console>(*keyboard_, *screen_, errors, false)) {
  console_->set_unattended();
  console_->send_printer_to(*printed_, program);
}

DesignRunChannels::~DesignRunChannels() = default;

void DesignRunChannels::collect_report_file() {
  console_->send_disk_to(*report_);
}

std::string DesignRunChannels::finish() {
  console_->close_disk();
  console_->close_printer();
  return printed_->str();
}

std::string DesignRunChannels::report_file_text() const {
  return report_->str();
}

void add_design_run_outputs(const DesignRunOptions& options, frame::RunOutputs& outputs) {
  outputs.add("--report", options.report_file);
  if (!options.json_to_standard_output()) outputs.add("--json", options.json_file);
  outputs.add("--section-svg", options.section_svg);
  outputs.add("--html", options.html_file);
}

int deliver_design_run(std::string_view program, const DesignRunOptions& options,
                       const std::string& printed, const std::string& json,
                       const std::vector<std::string>& notes, bool output_lost,
                       frame::RunOutputs& outputs, std::ostream& out, std::ostream& errors) {
  for (const std::string& note : notes) errors << program << ": note: " << note << '\n';
  bool lost = output_lost;
  if (!options.json_file.empty() && !options.json_to_standard_output()) {
    lost = !outputs.write("--json", json) || lost;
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
  // Every output is checked before any is written: a refused run writes nothing.
  frame::RunOutputs outputs(program.name, options.force, errors);
  add_design_run_outputs(options, outputs);
  frame::RunRecord record;
  if (const auto date = frame::run_time(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr))) {
    record.date = *date;
  } else {
    errors << program.name
           << ": SOURCE_DATE_EPOCH: not a whole number of seconds since 1970 up to year 9999\n";
    return kExitBadUsage;
  }
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  try {
    const std::string path =
        locate_catalogue(program.name, options.catalogue, program.catalogue_file, errors);
    if (const int status = outputs.check_clashes(
            {{"the design file", options.design_file}, {"the catalogue", path}})) {
      return status;
    }
    catalogue = program.load_catalogue(path);
    record.catalogue_name = utf8_or_escaped(std::filesystem::path(path).filename().string());
    record.catalogue_sha256 = file_sha256_hex(path).value_or("");
    record.shipped_sample =
        frame::is_shipped_sample(program.catalogue_file, record.catalogue_sha256);
  } catch (const AircraftFileError& error) {
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  design_file::ProblemList problems;
  const std::unique_ptr<frame::Design> design = catalogue->design(options.design_file, problems);
  if (!design) {
    write_design_file_problems(program.name, options.design_file, problems, errors);
    return kExitBadUsage;
  }
  // A bad design file is reported first; then every output is checked before one is
  // written.
  if (const int status = outputs.prepare()) return status;
  DesignRunChannels channels(program.name, errors);
  if (!options.report_file.empty()) channels.collect_report_file();
  {
    const OutputPass pass(channels.console());
    design->write_report(channels.console());
  }
  const std::string printed = channels.finish();
  bool lost = channels.output_lost();
  lost = !outputs.write("--report", channels.report_file_text()) || lost;
  std::vector<std::string> notes = design->notes();
  for (const DesignCheck& check : design->checks()) {
    if (!check.passed) notes.push_back(check.message);
  }
  std::string svg;
  if (!options.section_svg.empty() || !options.html_file.empty()) {
    // A section the drawing cannot hold (a thickness that is not a finite number of 0
    // or more, from extreme accepted inputs) is a note, not the end of the run.
    try {
      svg = section::section_svg(design->section_drawing());
    } catch (const section::SectionError& error) {
      notes.push_back("no section is drawn (" +
                      std::string(options.section_svg.empty() ? "--html" : "--section-svg") +
                      "): " + std::string(error.what()));
    }
    if (!svg.empty()) lost = !outputs.write("--section-svg", svg) || lost;
  }
  // The results document is built only when an output asks for it.
  std::string json;
  if (!options.json_file.empty() || !options.html_file.empty()) {
    const Json results =
        in_units(frame::with_run_block(design->results_json(), record), design->units());
    if (!options.json_file.empty()) json = json_text(results);
    if (!options.html_file.empty()) {
      const std::string html =
          html::report_html(results, program.html_sections(results), printed, svg);
      lost = !outputs.write("--html", html) || lost;
    }
  }
  return deliver_design_run(program.name, options, printed, json, notes, lost, outputs, out,
                            errors);
}

}  // namespace pave
