/*
 * Carries a --design command line from its options to its exit status. design_run_choice() makes
 * the options; run_design() loads the catalogue, has design_outputs() compute everything in memory
 * and writes the files through one RunOutputs; deliver_design_run() ends with the notes, the JSON
 * and standard output. DesignRunChannels takes the place of the terminal during the report pass,
 * with string streams for keyboard, screen, printer and disk. A failed write does not stop the
 * run: it sets a flag that is passed along to the exit status.
 */
#include "common/frame/design_run.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#include "common/files/aircraft_file_reader.hpp"
#include "common/files/catalogue_lookup.hpp"
#include "common/frame/design_outputs.hpp"
#include "common/frame/program.hpp"
#include "common/frame/run_record.hpp"

namespace pave {

DesignRunChoice design_run_choice(const CommandLine& line) {
  DesignRunChoice choice;
  if (!line.has(kDesignOption.name)) {
    // Only the first option found in this order is reported: --json and --report without --design
    // give the problem of --report.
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

// The console works on the streams by reference, so console_ is declared after them: they exist
// before it is built and are destroyed after it.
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

// Closing comes before the text is taken, so that anything written on closing is part of it.
std::string DesignRunChannels::finish() {
  console_->close_disk();
  console_->close_printer();
  return printed_->str();
}

std::string DesignRunChannels::report_file_text() const {
  return report_->str();
}

// The option names given here are the ones the later write() calls use to pick an output, so the
// two must agree.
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
    // The write stands to the left of ||, so it is made even when output was already lost.
    lost = !outputs.write("--json", json) || lost;
  }
  // Cleared so that an older error is not blamed on this write; if the stream fails without
  // setting errno, the message falls back to EIO.
  errno = 0;
  out << (options.json_to_standard_output() ? json : printed);
  out.flush();
  // A stream keeps its failed state, so this one test covers both the write and the flush.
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
  // The run's time is settled before the catalogue is looked for, so a bad SOURCE_DATE_EPOCH ends
  // the run first.
  const std::optional<std::string> date =
      frame::run_time(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
  if (!date) {
    errors << program.name
           << ": SOURCE_DATE_EPOCH: not a whole number of seconds since 1970 up to year 9999\n";
    return kExitBadUsage;
  }
  frame::RunRecord record;
  std::unique_ptr<frame::LoadedCatalogue> catalogue;
  try {
    const std::string path =
        locate_catalogue(program.name, options.catalogue, program.catalogue_file, errors);
    // The check needs the path actually located, which --catalogue may leave open, and comes
    // before the catalogue is loaded.
    if (const int status = outputs.check_clashes(
            {{"the design file", options.design_file}, {"the catalogue", path}})) {
      return status;
    }
    catalogue = program.load_catalogue(path);
    record = frame::catalogue_record(program.catalogue_file, path);
    // Set after the assignment above, which replaces the whole record and would wipe out an
    // earlier date.
    record.date = *date;
  } catch (const AircraftFileError& error) {
    // The program's name is not put in front, as the error's text already carries it.
    errors << error.what() << '\n';
    return kExitBadUsage;
  }
  design_file::ProblemList problems;
  std::optional<frame::DesignOutputs> design;
  // A file that cannot be read leaves `design` empty, just as a bad design does, and both are
  // reported from `problems` below.
  if (const std::optional<std::string> text =
          design_file::read_file_text(options.design_file, problems)) {
    frame::DesignOutputsWanted wanted;
    wanted.disk_report = !options.report_file.empty();
    wanted.json = !options.json_file.empty();
    wanted.section_svg = !options.section_svg.empty();
    wanted.html_report = !options.html_file.empty();
    design = frame::design_outputs(program, *catalogue, record, *text, wanted, problems, errors);
  }
  if (!design) {
    write_design_file_problems(program.name, options.design_file, problems, errors);
    return kExitBadUsage;
  }
  // A bad design file is reported first; then every output is checked before one is
  // written.
  if (const int status = outputs.prepare()) return status;
  bool lost = design->output_lost;
  lost = !outputs.write("--report", design->disk_report) || lost;
  // Empty also when the section could not be drawn; the write is then skipped, a note tells why,
  // and the exit status is not affected.
  if (design->section_svg) lost = !outputs.write("--section-svg", *design->section_svg) || lost;
  if (!options.html_file.empty()) lost = !outputs.write("--html", design->html_report) || lost;
  // Without --json the results are null, so they are not turned into text.
  const std::string json = options.json_file.empty() ? "" : json_text(design->results);
  // The flag gathered so far goes along, so a lost report still gives kExitOutputLost when the
  // remaining outputs succeed.
  return deliver_design_run(program.name, options, design->printed_report, json, design->notes,
                            lost, outputs, out, errors);
}

}  // namespace pave
