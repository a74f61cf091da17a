// The report heading and the list of design parameters.
#include "flexpave/report_heading.hpp"

#include "flexpave/dialogue_state.hpp"

namespace pave::flex {

namespace {

// Ends with item 1, and design_parameters goes on with item 2, so the two blocks must be written
// one straight after the other.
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
      .line(record().blanks(22).text(project_title, kProjectTitleWidth))
      .empty(1)
      .line(record().blanks(14).text("----------------- DESIGN PARAMETERS ----------------"))
      .line(record()
                .blanks(24)
                .text("DESIGN FOR ")
                .text(inputs.design_aircraft_label, kDesignAircraftLabelWidth))
      .line(record().blanks(14).text(std::string(52, '-')))
      .empty(1)
      .line(record()
                .blanks(17)
                .text("<  1 >  SUBGRADE FROST CODE           =   F - ")
                .integer(inputs.subgrade_frost_code, 1));
}

// The subgrade, subbase, base and frost parameters; the base type's item number
// follows the subbases, the frost items keep their numbers.
Lines design_parameters(const FlexInputs& inputs) {
  Lines lines;
  // Only the label depends on the frost code here; subgrade_strength supplies the number under
  // either label. Any code above 0 is labelled as a frost support index, while 0 and negative
  // codes are labelled as a CBR.
  lines
      .line(record()
                .blanks(17)
                .text(inputs.subgrade_frost_code > 0 ? "<  2 >  FROST SUPPORT INDEX           ="
                                                     : "<  2 >  SUBGRADE CBR                  =")
                .real(subgrade_strength(inputs), 8, 1))
      .line(record()
                .blanks(17)
                .text("<  3 >  NUMBER OF SUBBASES            =")
                .blanks(6)
                .integer(inputs.subbase_count, 1));
  // Each subbase takes two numbers, so subbase j has items 2 + 2j and 3 + 2j, and the base type
  // gets 4 + 2c for c subbases. With two subbases the items are 4 and 5, then 6 and 7, and the
  // base type is 8; with none the base type is 4. These numbers are one lower than on the review
  // screen, where item 1 is the aircraft mix.
  int32_t n = 4;
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) {
    lines.line(record()
                   .blanks(17)
                   .text("< ")
                   .integer(n, 2)
                   .text(" >  SUBBASE (")
                   .integer(j, 1)
                   .text(") FROST CODE        =    F - ")
                   .integer(inputs.subbase_frost_code[j], 1));
    n += 1;
    // The line is put together in steps because its label depends on the subbase's own frost code,
    // not on the subgrade's. Both labels with their blanks fill 20 columns (13 + 7 and 5 + 15),
    // which keeps the equal signs in one column.
    Record cbr_line;
    cbr_line.blanks(17).text("< ").integer(n, 2).text(" >  SUBBASE (").integer(j, 1);
    if (inputs.subbase_frost_code[j] > 0) {
      cbr_line.text(") FROST INDEX").blanks(7).text("=");
    } else {
      cbr_line.text(") CBR").blanks(15).text("=");
    }
    lines.line(cbr_line.real(subbase_strength(inputs, j), 6, 1));
    n += 1;
  }
  // The degree days get a field of width 8 so that values of 1000 and more print.
  lines
      .line(record()
                .blanks(17)
                .text("< ")
                .integer(n, 2)
                .text(" >  BASE TYPE")
                .blanks(21)
                .text("=  P-")
                .integer(inputs.base_item, 3))
      .line(record()
                .blanks(17)
                .text("< 14 >  DEGREE DAYS                   = ")
                .real(inputs.degree_days, 8, 2))
      .line(record()
                .blanks(17)
                .text("< 15 >  DRY DENSITY(#/CU. FT.)        = ")
                .real(inputs.dry_density, 6, 2));
  // The frost depth lines appear for frost code 0 only, the same condition under which
  // flex_section_drawing shows the reduced depth. A penetration of 40.00 gives 26.00 on the 65%
  // line.
  if (inputs.subgrade_frost_code == 0) {
    lines
        .line(record()
                  .blanks(17)
                  .text("< 16 >  DEPTH OF FROST PENETRATION    = ")
                  .real(inputs.frost_penetration, 6, 2))
        .line(record()
                  .blanks(17)
                  .text("< 17 >  65% OF FROST PENETRATION      = ")
                  .real(0.65f * inputs.frost_penetration, 6, 2));
  }
  lines.empty(1).line(record().blanks(14).text(std::string(52, '-')));
  return lines;
}

}  // namespace

void write_report_heading(const FlexInputs& inputs, const std::string& project_title,
                          OutputRange range, Console& console) {
  range.for_each([&](int channel) {
    // The first eject ends whatever page the printer is on, and the second makes the next section
    // start on a fresh page. Other channels get the same lines without page breaks.
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, program_heading(inputs, project_title));
    console.write_lines(channel, design_parameters(inputs));
    if (channel == kPrinter) console.page_eject();
  });
}

}  // namespace pave::flex
