// The thickness table for the three traffic areas.
#include "flexpave/dialogue/thickness_table.hpp"

namespace pave::flex {

namespace {

// A parenthesised sub-minimal value, or 6 blanks.
std::string parenthesised(bool shown, float value) {
  // The blanks take the same room as a shown group, one bracket, a field of 4 and one bracket, so
  // a hidden value does not shift the groups to its right.
  if (!shown) return std::string(6, ' ');
  std::string group = "(";
  group += real_field(value, 4, 1);
  group += ")";
  return group;
}

Lines parentheses_line(const AreaTable& table) {
  Record line;
  line.blanks(37).text(parenthesised(table.subminimal_base != 0.0f, table.subminimal_base));
  // Counts down so that the subbases run in the same direction as in table_row. A value shows only
  // if it is positive and its index is below subbase_count: with 2 subbases only index 1 can
  // appear. The gaps of 4 and then 1 are those of a row with three subbases.
  for (int32_t j = kMaxSubbases; j >= 1; --j) {
    const bool shown = table.subminimal_subbase[j] > 0.0f && j < table.subbase_count;
    line.blanks(j == kMaxSubbases ? 4 : 1).text(parenthesised(shown, table.subminimal_subbase[j]));
  }
  return Lines().line(line);
}

// Without subbases the three subbase columns are left out and the rule shrinks from 51 to 31
// dashes.
Lines table_heading(const AreaTable& table) {
  Lines heading;
  heading.empty(5);
  if (table.subbase_count == 0) {
    heading.line(record().blanks(16).text("TRAF     SURFACE      BASE"))
        .line(record().blanks(16).text("AREA    THICKNESS   THICKNESS"))
        .line(record().blanks(24).text("(INCHES)    (INCHES)"))
        .line(record().blanks(15).text(std::string(31, '-')));
  } else {
    heading.line(record().blanks(16).text("TRAF     SURFACE      BASE     SUBBASE   THICKNESS"))
        .line(record().blanks(16).text("AREA    THICKNESS   THICKNESS    (3)   (2)   (1)"))
        .line(record().blanks(24).text("(INCHES)    (INCHES)        (INCHES)"))
        .line(record().blanks(15).text(std::string(51, '-')));
  }
  return heading;
}

// A row: surface and base, then the subbases, the top one first.
Lines table_row(const AreaTable& table, const AreaThicknesses& area) {
  // Index 1 is the base and index 2 the first subbase, so a table with 3 subbases reads up to
  // index 4.
  const auto& layers = area.layer_thickness;
  Record row;
  row.blanks(15)
      .text(area.traffic_area_name, kTrafficAreaNameWidth)
      .blanks(2)
      .real(area.surface_thickness, 6, 1)
      .blanks(5)
      .real(layers[1], 6, 1);
  switch (table.subbase_count) {
    case 1:
      row.blanks(16).real(layers[2], 6, 1);
      break;
    case 2:
      row.blanks(10).real(layers[3], 6, 1).blanks(1).real(layers[2], 6, 1);
      break;
    case 3:
      row.blanks(4)
          .real(layers[4], 6, 1)
          .blanks(1)
          .real(layers[3], 6, 1)
          .blanks(1)
          .real(layers[2], 6, 1);
      break;
    default:
      break;
  }
  return Lines().line(row);
}

}  // namespace

void write_thickness_table(const AreaTable& table, OutputRange range, Console& console) {
  // Writes one block to every channel before the next block starts, so the table grows on all
  // channels in step.
  const auto each_channel = [&](const Lines& lines) {
    range.for_each([&](int channel) { console.write_lines(channel, lines); });
  };
  if (range.on_screen()) console.write_lines(kScreen, Lines().empty(13));
  each_channel(table_heading(table));
  each_channel(Lines(table_row(table, table.areas[0])).append(parentheses_line(table)));
  // Any other count reads areas 1 and 2 below, so both must be filled.
  if (table.area_count == 1) return;
  each_channel(table_row(table, table.areas[1]));
  each_channel(Lines().empty(2));
  each_channel(table_row(table, table.areas[2]));
}

}  // namespace pave::flex
