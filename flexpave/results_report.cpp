// Equivalent departures table, controlling aircraft block and closing note.
#include "flexpave/results_report.hpp"

namespace pave::flex {

void write_equivalent_departures_table(const FlexState& state, Console& console,
                                       int32_t first_channel, int32_t last_channel) {
  // The ratio is that of the controlling aircraft, not of the aircraft in each row, because every
  // row is expressed in departures of the controlling aircraft.
  const float ratio = state.aircraft[state.controlling_type].pass_to_coverage_ratio;
  const std::string rule(58, '-');
  Lines table;
  table.empty(5)
      .line(record().blanks(8).text(rule))
      .line(record().blanks(11).text("FOR          DESIGN         DESIGN       EQUIV.  ANNUAL"))
      .line(record().blanks(25).text("LOAD        DEPARTURES       DEPARTURES"))
      .line(record().blanks(8).text(rule));
  // Entries count from 1, and an empty mix prints the headings and rules without rows. The load
  // shown is mix_design_load_copy, which the controlling aircraft block and the stabilized layers
  // also use, whereas the review screen shows mix_design_load.
  for (int32_t m = 1; m <= state.mix_count; ++m) {
    const MixEntry& entry = state.mix[m];
    // Coverages become passes through the ratio and are then divided by 20. With a ratio of 2.0
    // and 30000 equivalent coverages the row shows 2.0 * 30000 / 20 = 3000.
    const float equivalent_departures = ratio * entry.mix_equivalent_coverages / 20.0f;
    table.line(record()
                   .blanks(8)
                   .text(state.aircraft[entry.mix_type].aircraft_name, kAircraftNameWidth)
                   .blanks(3)
                   .real(entry.mix_design_load_copy, 8, 0)
                   .blanks(7)
                   .real(entry.mix_departures, 8, 0)
                   .blanks(9)
                   .real(equivalent_departures, 8, 0));
  }
  table.line(record().blanks(8).text(rule));
  // The table is built once and then written to each channel, so the screen, disk and printer
  // copies cannot differ.
  console.for_each_channel(first_channel, last_channel,
                           [&](int channel) { console.write_lines(channel, table); });
}

void write_controlling_aircraft(const FlexState& state, Console& console, int32_t first_channel,
                                int32_t last_channel) {
  // Two indexes work together here: controlling_type picks the name from the aircraft table and
  // controlling_entry picks the load from the mix. Both must be set for the same aircraft before
  // the call. The departures are read from the state, not added up from the rows of the departures
  // table.
  const std::string rule(50, '-');
  const Lines block =
      Lines()
          .empty(6)
          .line(record().blanks(30).text("CONTROLLING AIRCRAFT"))
          .line(record().blanks(15).text(rule))
          .line(record()
                    .blanks(20)
                    .text("FOR ")
                    .text(state.aircraft[state.controlling_type].aircraft_name, kAircraftNameWidth)
                    .text(" DESIGN LOAD = ")
                    .real(state.mix[state.controlling_entry].mix_design_load_copy, 8, 0))
          .line(record()
                    .blanks(20)
                    .text("DESIGN ANNUAL DEPARTURES     = ")
                    .real(state.equivalent_departures, 8, 0))
          .line(record().blanks(15).text(rule));
  console.for_each_channel(first_channel, last_channel,
                           [&](int channel) { console.write_lines(channel, block); });
  // Placed after the loop, so a range of several channels still pauses only once, and a range that
  // starts at a report channel does not pause.
  if (first_channel == state.screen_channel) console.pause();
}

void write_subminimal_note(Console& console, int32_t first_channel, int32_t last_channel) {
  const Lines note = Lines()
                         .empty(1)
                         .line(record().blanks(6).text(
                             "ADDITIONAL NOTE: VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES."))
                         .empty(4);
  // The eject follows the note inside the loop, so the note stays on the page it belongs to and
  // only the printer gets a page break.
  console.for_each_channel(first_channel, last_channel, [&](int channel) {
    console.write_lines(channel, note);
    if (channel == kPrinter) console.page_eject();
  });
}

}  // namespace pave::flex
