// Every output of one design or chart, made from the text of its design file or chart
// file against a loaded catalogue, without the file system: the printed report, the
// disk report, the JSON results, the section drawing and the notes of a design; the
// SVG drawing and the CSV rows of a chart. The command line (--design, --chart) and
// the web server present the same outputs, so they give the same bytes for the same
// file.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/json_results.hpp"

namespace pave::frame {

class LoadedCatalogue;
struct Program;
struct RunRecord;

// The outputs a design run asks for; the printed report and the notes are always made.
struct DesignOutputsWanted {
  bool disk_report = true;  // the report file, as --report writes it
  bool json = true;         // the JSON results, written by json_text() as --json writes them
  bool section_svg = true;  // the section drawing, as --section-svg writes it
  bool html_report = true;  // the report as an HTML page
};

struct DesignOutputs {
  std::string printed_report;  // the printer's bytes, page ejects as form feeds
  std::string disk_report;     // the report file's bytes (records with CR LF); "" unless wanted
  Json results;                // the JSON results; null unless wanted
  // The section drawing as SVG; nothing unless wanted, or when the section cannot be
  // drawn (then a note says why).
  std::optional<std::string> section_svg;
  std::string html_report;  // the report as an HTML page; "" unless wanted
  // The conditions the report states in words and the design checks that failed, one
  // line each.
  std::vector<std::string> notes;
  bool output_lost = false;  // the report pass lost output (its errors name it)
};

// The outputs of the design of `text` (a design file's text) against `catalogue` of
// `program`, or nothing with the file's problems. `record` is the run block of the
// JSON and the title of the HTML report. The report pass's error lines, headed by the
// program's name, go to `errors`.
std::optional<DesignOutputs> design_outputs(const Program& program,
                                            const LoadedCatalogue& catalogue,
                                            const RunRecord& record, std::string_view text,
                                            const DesignOutputsWanted& wanted,
                                            design_file::ProblemList& problems,
                                            std::ostream& errors);

struct ChartOutputs {
  std::string svg;  // the chart drawn, as --svg writes it
  std::string csv;  // its rows, as --csv writes them
};

// The outputs of the chart of `text` (a chart file's text) against `catalogue`, or
// nothing with the file's problems.
std::optional<ChartOutputs> chart_outputs(const LoadedCatalogue& catalogue, std::string_view text,
                                          design_file::ProblemList& problems);

}  // namespace pave::frame
