// Results table of a new rigid pavement.
#include "rigidpave/dialogue/new_pavement_table.hpp"

#include <string>

namespace pave::rigid {

Lines new_pavement_heading(const RigidInputs& inputs) {
  Lines lines;
  lines.empty(13)
      .line(record().blanks(28).text("FROST PENETRATION = ").real(inputs.frost_penetration, 6, 2))
      .empty(4);
  // Code 0 selects the normal-strength wording; any other value is described as a reduced-strength
  // design.
  if (inputs.frost_code == 0) {
    lines.line(record().blanks(8).text("DESIGN NOT CONSIDERING FROST PENETRATION INTO SUBGRADE."))
        .line(record().blanks(8).text("(NORMAL SUBGRADE STRENGTH)"));
  } else {
    lines.line(record().blanks(19).text("DESIGN BASED ON REDUCED SUBGRADE STRENGTH."))
        .line(record().blanks(19).text("     (FROST PENETRATION OF SUBGRADE.)"));
  }
  lines.empty()
      .line(record().blanks(5).text(std::string(70, '-')))
      .line(record().blanks(8).text(
          "TRAF  REQD     AREA     MAX JOINT   MIN DOWEL  MAX DOWEL    DOWEL "))
      .line(record().blanks(8).text(
          "AREA  THICK    STEEL     SPACING     LENGTH     SPACING     DIAM."))
      .line(record().blanks(8).text(
          "      INCHES   SQ.IN.     FEET       INCHES     INCHES      INCHES"))
      .line(record().blanks(5).text(std::string(70, '-')));
  return lines;
}

Lines new_pavement_row(const NewPavementRow& row) {
  Record r = record()
                 .blanks(6)
                 .text(row.area_label, 8)
                 .blanks(1)
                 .real(row.shown_thickness, 4, 1)
                 .blanks(4)
                 .real(row.steel_area, 4, 2);
  // Both branches fill 19 columns, 6 + 5 + 8 with steel and 4 + 10 + 5 without, so the dowel
  // values that follow start in the same column. A change to one branch must keep that sum.
  if (row.steel_area > 0.0f) {
    // With steel the slab length takes the place of the joint spacing.
    r.blanks(6).real(row.slab_length, 5, 0).blanks(8);
  } else {
    r.blanks(4).text(row.dowels.joint_spacing_text, 10).blanks(5);
  }
  r.real(row.dowels.min_dowel_length, 4, 1)
      .blanks(8)
      .real(row.dowels.max_dowel_spacing, 4, 1)
      .blanks(5)
      .text(row.dowels.dowel_diameter_text, 10);
  Lines lines = Lines().line(r);
  if (row.subminimal) {
    lines.line(record().blanks(18).text("(").real(row.rounded_thickness, 4, 1).text(")"));
  }
  return lines;
}

void write_new_pavement_results(const RigidInputs& inputs,
                                const std::array<NewPavementRow, 3>& rows, OutputRange range,
                                Console& console) {
  const Lines heading = new_pavement_heading(inputs);
  for (const NewPavementRow& row : rows) {
    Lines lines;
    // The first row is recognised by its address, so the loop must bind by reference; a copy would
    // never match and the heading would be lost. Comparing contents would not do, as two areas may
    // have equal values.
    if (&row == &rows.front()) lines.append(heading);
    lines.append(new_pavement_row(row));
    // The output goes row by row: each channel of the range gets this row before the next one is
    // built.
    range.for_each([&](int channel) { console.write_lines(channel, lines); });
  }
  // The pause comes once, after the last row, and only when the range includes the screen, so a
  // printer or disk pass does not wait for a key.
  if (range.on_screen()) {
    console.write_lines(kScreen, Lines().empty(4));
    console.pause(kPressEnter, false);
  }
}

}  // namespace pave::rigid
