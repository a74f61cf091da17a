/*
 * Turns the text of a design file or chart file into finished texts and JSON in memory, leaving
 * the writing of files to the caller. A design is computed once by the catalogue; its report is
 * printed into string-backed channels, and the notes, the drawing and the results document are
 * then taken from the same object. The HTML page comes last because it is put together from the
 * results document, the printed report and the drawing.
 */
#include "common/frame/design_outputs.hpp"

#include <utility>

#include "common/drawing/line_chart.hpp"
#include "common/files/json_units.hpp"
#include "common/frame/design_chart.hpp"
#include "common/frame/design_run.hpp"
#include "common/frame/program.hpp"
#include "common/frame/run_record.hpp"
#include "common/html/html_report.hpp"

namespace pave::frame {

std::optional<DesignOutputs> design_outputs(const Program& program,
                                            const LoadedCatalogue& catalogue,
                                            const RunRecord& record, std::string_view text,
                                            const DesignOutputsWanted& wanted,
                                            design_file::ProblemList& problems,
                                            std::ostream& errors) {
  const std::unique_ptr<Design> design = catalogue.design(text, problems);
  if (!design) return std::nullopt;
  DesignOutputs outputs;
  DesignRunChannels channels(program.name, errors);
  // The disk channel is directed before the report is written, since the pass below is what fills
  // it.
  if (wanted.disk_report) channels.collect_report_file();
  {
    // The inner braces end the output pass before finish() closes the channels.
    const OutputPass pass(channels.console());
    design->write_report(channels.console());
  }
  // finish() comes first: the report file's text and the lost flag are read only once the channels
  // are closed.
  outputs.printed_report = channels.finish();
  outputs.disk_report = channels.report_file_text();
  outputs.output_lost = channels.output_lost();
  outputs.notes = design->notes();
  for (const DesignCheck& check : design->checks()) {
    if (!check.passed) outputs.notes.push_back(check.message);
  }
  if (wanted.section_svg || wanted.html_report) {
    // A section the drawing cannot hold (a thickness that is not a finite number of 0
    // or more, from extreme accepted inputs) is a note, not the end of the run.
    try {
      // Drawn for --html alone as well, because the page shows the section.
      outputs.section_svg = section::section_svg(design->section_drawing());
    } catch (const section::SectionError& error) {
      outputs.notes.push_back("no section is drawn (" +
                              std::string(wanted.section_svg ? "--section-svg" : "--html") +
                              "): " + std::string(error.what()));
    }
  }
  // The results document is built only when an output asks for it.
  if (wanted.json || wanted.html_report) {
    // The run block goes in before the units are converted, so the HTML sections and the JSON
    // output come from one and the same document.
    Json results = in_units(with_run_block(design->results_json(), record), design->units());
    if (wanted.html_report) {
      outputs.html_report =
          html::report_html(results, program.html_sections(results), outputs.printed_report,
                            outputs.section_svg.value_or(""));
    }
    // Moved only now, as the HTML page above still reads it.
    if (wanted.json) outputs.results = std::move(results);
  }
  // A drawing made just for the page is dropped here, since run_design() writes --section-svg
  // whenever this holds a value.
  if (!wanted.section_svg) outputs.section_svg.reset();
  return outputs;
}

std::optional<ChartOutputs> chart_outputs(const LoadedCatalogue& catalogue, std::string_view text,
                                          design_file::ProblemList& problems) {
  std::optional<Chart> chart = catalogue.chart(text, problems);
  if (!chart) return std::nullopt;
  ChartOutputs outputs;
  // Only the title lines are moved out of the chart; its table stays whole for the CSV below.
  outputs.svg =
      chart::line_chart_svg(chart_file::line_chart_of(chart->table, std::move(chart->title_lines)));
  outputs.csv = chart_file::chart_csv(chart->table);
  return outputs;
}

}  // namespace pave::frame
