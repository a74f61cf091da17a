// The report heading and the list of design parameters.
#include "flexpave/dialogue/report_heading.hpp"

#include "flexpave/dialogue/dialogue_state.hpp"
#include "flexpave/dialogue/parameter_list.hpp"

namespace pave::flex {

namespace {

// Writes the opening of a report to each channel of a range: a fixed title block with the project
// title and design aircraft, then the numbered design parameters. The parameter lines come from
// the shared list, so their order, numbers and formats are decided there and not here. Both blocks
// are built from the same unchanged inputs for each channel, which therefore gets the same
// records. Only the printer also gets page ejects around them.
Lines program_heading(const FlexInputs& inputs, const std::string& project_title) {
  return Lines()
      .empty(2)
      .line(record().blanks(16).text(std::string(51, '=')))
      .line(record().blanks(25).text("FLEXIBLE PAVEMENT DESIGN PROGRAM"))
      .line(record().blanks(33).text("( P D X 9 L K 4 )"))
      .line(record().blanks(27).text("MERIDAL"))
      .line(record().blanks(25).text("ORVANTIS"))
      .line(record().blanks(33).text("KESTOVA"))
      .line(record().blanks(16).text(std::string(51, '=')))
      .line(record().blanks(19).text("REFERENCES: ADVISORY CIRCULAR 417/2286-3"))
      .line(record().blanks(14).text(std::string(52, '-')))
      .empty(2)
      .line(record().blanks(22).text(project_title))
      .empty(1)
      .line(record().blanks(14).text("----------------- DESIGN PARAMETERS ----------------"))
      .line(record()
                .blanks(24)
                .text("DESIGN FOR ")
                .text(inputs.design_aircraft_label, kDesignAircraftLabelWidth))
      .line(record().blanks(14).text(std::string(52, '-')))
      .empty(1);
}

// The subgrade, subbase, base and frost parameters; the base type's item number
// follows the subbases, the frost items keep their numbers.
Lines design_parameters(const FlexInputs& inputs) {
  Lines lines;
  for (const DesignParameter& parameter : design_parameter_list(inputs)) {
    // An entry held back here leaves no gap in the numbering of the others: the two entries that
    // can be absent, 16 and 17, are the last in the list.
    if (parameter.on_report) lines.line(report_parameter_line(parameter));
  }
  lines.empty(1).line(record().blanks(14).text(std::string(52, '-')));
  return lines;
}

}  // namespace

void write_report_heading(const FlexInputs& inputs, const std::string& project_title,
                          OutputRange range, Console& console) {
  range.for_each([&](int channel) {
    // The eject before the heading starts a fresh page and the one after it closes that page, so
    // the results begin on the next.
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, program_heading(inputs, project_title));
    console.write_lines(channel, design_parameters(inputs));
    if (channel == kPrinter) console.page_eject();
  });
}

}  // namespace pave::flex
