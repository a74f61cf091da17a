// The run of a design read from a design file (--design): its options, the report
// pass on a console without keyboard or screen, and the delivery of the printed
// report, the report file and the JSON results. Both programs share it; each maps
// its design file onto its inputs and writes its own report and results.
//
// Exit statuses of a design run: 0 the design was written (a thickness iteration
// that does not close or a failed frost lookup is a note on standard error and a
// field of the JSON, not a failure); 2 a bad command line, an aircraft catalogue
// that cannot be used, a bad design file or an output that names an input or another
// output (one line per problem, nothing written);
// 3 an output that cannot be written: not a regular file, an existing file without
// --force, or a failed write.
//
// The JSON results and the HTML report carry the run's date and time: the local time,
// or the time SOURCE_DATE_EPOCH gives (seconds since 1970, shown in UTC), so that
// their outputs can be made again byte for byte; a SOURCE_DATE_EPOCH that is not such
// a number is a bad command line (status 2).
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.hpp"
#include "common/files/design_file_reader.hpp"
#include "common/frame/command_line.hpp"
#include "common/frame/run_outputs.hpp"

namespace pave {

namespace frame {
struct Program;
}

// The options of a design run, as given on the command line.
struct DesignRunOptions {
  std::string design_file;  // --design
  std::string report_file;  // --report, empty when not given
  bool force = false;       // --force: existing output files are replaced
  std::string json_file;    // --json, empty when not given; "-" for standard output
  std::string catalogue;    // --catalogue, empty when not given
  std::string section_svg;  // --section-svg, empty when not given
  std::string html_file;    // --html, empty when not given

  bool json_to_standard_output() const { return json_file == "-"; }
};

// The options of the design run in the command line's table.
inline constexpr OptionSpec kDesignOption{"design", 0, "FILE",
                                          "design from the design file FILE, without the\n"
                                          "dialogue; the printed report goes to standard output"};
inline constexpr OptionSpec kReportOption{"report", 0, "FILE",
                                          "with --design: write the disk report to FILE"};
inline constexpr OptionSpec kForceOption{"force", 0, "",
                                         "with --design or --chart: replace existing output\n"
                                         "files"};
inline constexpr OptionSpec kJsonOption{"json", 0, "FILE",
                                        "with --design: write the results as JSON to FILE\n"
                                        "(- for standard output, which then holds only them)"};

inline constexpr OptionSpec kSectionSvgOption{
    "section-svg", 0, "OUT", "with --design: draw the designed section to scale\nto OUT as SVG"};
inline constexpr OptionSpec kHtmlOption{"html", 0, "FILE",
                                        "with --design: write the design report as one\n"
                                        "self-contained HTML page to FILE, for printing"};

// The exit statuses --help lists for a program with design runs.
inline constexpr std::string_view kDesignRunExitStatusHelp =
    "  0  normal end; with --design: the design was written (notes about a thickness\n"
    "     that does not close or a failed frost lookup go to standard error)\n"
    "  1  the input ended before the program did\n"
    "  2  the aircraft catalogue cannot be used, a bad command line (or a\n"
    "     SOURCE_DATE_EPOCH that is not a number of seconds), a bad design or chart\n"
    "     file, or an output that names an input or another output (one line per\n"
    "     problem; nothing is written)\n"
    "  3  a report, the printer file or a --design or --chart output could not be\n"
    "     written in full, an output is not a regular file, or an output file\n"
    "     exists and --force is not given\n";

// The design run's options, or nothing when --design is not given. An option of the
// design run given without --design is a problem of the command line.
struct DesignRunChoice {
  std::optional<DesignRunOptions> options;
  std::string problem;  // not empty: the command line is refused
};
DesignRunChoice design_run_choice(const CommandLine& line);

// Writes the problems of a design file or a chart file, one line each, in the form
// of every error line of the programs: "PROGRAM: FILE:LINE: key: problem".
void write_design_file_problems(std::string_view program, std::string_view file,
                                const design_file::ProblemList& problems, std::ostream& errors);

// The channels of a design run's report pass: a console without keyboard, whose
// screen is discarded, whose printer channel collects the printed report and whose
// disk channel, once asked to, collects the report of --report.
class DesignRunChannels {
 public:
  DesignRunChannels(std::string_view program, std::ostream& errors);
  ~DesignRunChannels();
  DesignRunChannels(const DesignRunChannels&) = delete;
  DesignRunChannels& operator=(const DesignRunChannels&) = delete;

  // Collects the disk report, to be written whole into the --report file at the end.
  void collect_report_file();

  Console& console() { return *console_; }
  // Closes the channels; returns the printed report.
  std::string finish();
  // The disk report collected (empty unless collect_report_file() was called).
  std::string report_file_text() const;
  bool output_lost() const { return console_->output_lost(); }

 private:
  std::string program_;
  std::unique_ptr<std::istream> keyboard_;
  std::unique_ptr<std::ostream> screen_;
  std::unique_ptr<std::ostringstream> printed_;
  std::unique_ptr<std::ostringstream> report_;
  std::unique_ptr<Console> console_;
};

// The output files of a design run, to be checked before the design is computed:
// --report, --json (unless it is standard output), --section-svg and --html.
void add_design_run_outputs(const DesignRunOptions& options, frame::RunOutputs& outputs);

// Delivers the outputs of a design run: the JSON file (when --json names one, through
// `outputs`) and standard output (the printed report, or the JSON for --json -).
// `notes` go to standard error, one line each, headed by the program. Returns the
// exit status.
int deliver_design_run(std::string_view program, const DesignRunOptions& options,
                       const std::string& printed, const std::string& json,
                       const std::vector<std::string>& notes, bool output_lost,
                       frame::RunOutputs& outputs, std::ostream& out, std::ostream& errors);

// The whole design run of --design for `program`: the catalogue loaded, the design
// file read and designed, the report written in one output pass, the section drawn
// when --section-svg asks for it, and the outputs delivered. Returns the exit status.
int run_design(const frame::Program& program, const DesignRunOptions& options, std::ostream& out,
               std::ostream& errors);

}  // namespace pave
