// Overlay results tables of rigidpave.
#include "rigidpave/dialogue/overlay_tables.hpp"

#include <string>

#include "common/console/computation_messages.hpp"

namespace pave::rigid {

namespace {

// The row of a rigid overlay: with steel the slab length, without it the joint
// spacing, then the dowels of the shown thickness.
Record rigid_overlay_row(std::string_view label, const RigidOverlay& overlay) {
  Record r = record()
                 .blanks(2)
                 .text(label, 8)
                 .blanks(3)
                 .real(overlay.thickness.shown, 5, 2)
                 .blanks(4)
                 .real(overlay.steel_area, 5, 2);
  // Both branches take 18 columns, 6 + 5 + 7 with steel and 6 + 10 + 2 without, which keeps the
  // dowel columns under their headings.
  if (overlay.steel_area > 0.0f) {
    r.blanks(6).real(overlay.slab_length, 5, 2).blanks(7);
  } else {
    r.blanks(6).text(overlay.dowels.joint_spacing_text, 10).blanks(2);
  }
  r.real(overlay.dowels.min_dowel_length, 6, 2)
      .blanks(7)
      .real(overlay.dowels.max_dowel_spacing, 6, 2)
      .blanks(3)
      .text(overlay.dowels.dowel_diameter_text, 10);
  return r;
}

// The marker stands two columns in, under the overlay type. For a thickness that was not raised
// the line holds only blanks.
Record marker_line(const ShownThickness& t) {
  return record().blanks(2).text(thickness_marker(t));
}

}  // namespace

std::string thickness_marker(const ShownThickness& t) {
  if (!t.raised) return std::string(6, ' ');
  return record().text("(").real(t.computed, 4, 1).text(")").str();
}

Lines overlay_area_table(const OverlayArea& area) {
  Lines lines;
  lines.empty(10)
      .line(record().blanks(23).text("RESULTS FOR ").text(area.area_label, 8).text(" TRAFFIC AREA"))
      .line(record()
                .blanks(18)
                .text("REQUIRED THICKNESS OF NEW PAVEMENT ==> ")
                .real(area.required.shown, 5, 2)
                .text(thickness_marker(area.required)))
      .empty()
      .line(record().blanks(2).text(std::string(75, '-')))
      .line("       OVERLAY        STEEL   MAX. JOINT   MIN. DOWEL   MAX. DOWEL   DOWEL")
      .line("    TYPE     THICK    AREA     SPACING       LENGTH       SPACING   DIAMETER")
      .line("             INCH.   SQ. IN.     FEET        INCHES       INCHES     INCHES")
      .line(record().blanks(2).text(std::string(75, '-')));
  // Only this row is optional; the unbonded and flexible rows appear in each table.
  if (area.partially_bonded_shown) {
    lines.line(rigid_overlay_row("PART BND", area.partially_bonded))
        .line(marker_line(area.partially_bonded.thickness));
  }
  lines.line(rigid_overlay_row("NO BOND ", area.unbonded))
      .line(marker_line(area.unbonded.thickness));
  lines.line(record().blanks(2).text("FLEXIBLE").blanks(3).real(area.flexible.shown, 5, 2));
  // The rigid rows get their marker line even when it is blank, which spaces them apart. The
  // flexible row is the last one and gets it only when raised.
  if (area.flexible.raised) lines.line(marker_line(area.flexible));
  return lines;
}

void write_overlay_results(const OverlayDesign& overlay, OutputRange range, Console& console) {
  // The closed flag is looked at only if the existing slab was sized. The message comes before the
  // tables and once, not per area or channel.
  if (overlay.existing_slab_sized && !overlay.existing_slab.closed) {
    write_thickness_not_closing(console, overlay.existing_slab.last_iterate);
  }
  for (const OverlayArea& area : overlay.areas) {
    // Built once per area, so the channels of the range receive identical tables.
    const Lines table = overlay_area_table(area);
    range.for_each([&](int channel) {
      console.write_lines(channel, table);
      // The screen shows one table at a time: the five empty lines and the pause belong to this
      // channel alone and leave the printed or saved tables unchanged.
      if (channel == kScreen) {
        console.write_lines(channel, Lines().empty(5));
        console.pause(kPressEnter, false);
      }
    });
  }
}

}  // namespace pave::rigid
