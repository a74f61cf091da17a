// Equivalent departures table, controlling aircraft block and closing note.
#include "flexpave/dialogue/results_report.hpp"

#include "common/console/computation_messages.hpp"

namespace pave::flex {

// Writes the results that surround the thickness table: messages for iterations that did not
// close, the equivalent departures of the mix, the controlling aircraft and a closing note. The
// writers read the finished design and compute little themselves, so the design pass must have run
// on the same inputs before they are called. The messages go to the console without a range; the
// other writers build their block once and send it to each channel, which keeps screen, disk and
// printer alike. Mix entries and subbases are counted from 1.
void write_thickness_messages(const FlexInputs& inputs, const FlexDesign& design,
                              Console& console) {
  // A closed iteration stays silent; otherwise the message carries the thickness held in the
  // result.
  const auto message = [&](const CbrThickness& t) {
    if (!t.closed) write_thickness_not_closing(console, t.thickness);
  };
  const FlexControlling& controlling = design.controlling;
  // The sizing results are read only when the design pass has flagged that it sized the entries.
  if (controlling.entries_sized) {
    for (int32_t i = 1; i <= controlling.mix_count; ++i) message(controlling.sizing[i]);
  }
  message(design.above_subgrade);
  // Without subbases the loop does not run and only the total above the subgrade is checked.
  for (int32_t j = 1; j <= inputs.subbase_count; ++j) message(design.above_subbase[j]);
}

void write_equivalent_departures_table(const Catalogue& catalogue, const FlexInputs& inputs,
                                       const FlexDesign& design, OutputRange range,
                                       Console& console) {
  const std::string rule(58, '-');
  Lines table;
  table.empty(5)
      .line(record().blanks(8).text(rule))
      .line(record().blanks(11).text("FOR          DESIGN         DESIGN       EQUIV.  ANNUAL"))
      .line(record().blanks(25).text("LOAD        DEPARTURES       DEPARTURES"))
      .line(record().blanks(8).text(rule));
  for (int32_t m = 1; m <= inputs.traffic.mix_count; ++m) {
    // The same index m pairs the entry in the inputs with its result in the design. The departures
    // come from the inputs but the load from the design's own copy, so the two must belong to the
    // same pass.
    const MixEntry& entry = inputs.traffic.mix[m];
    table.line(
        record()
            .blanks(8)
            .text(padded(catalogue.aircraft[entry.mix_type].aircraft_name, kAircraftNameWidth))
            .blanks(3)
            .real(design.controlling.entry[m].mix_design_load_copy, 8, 0)
            .blanks(7)
            .real(entry.mix_departures, 8, 0)
            .blanks(9)
            .real(entry_equivalent_departures(catalogue, design.controlling, m), 8, 0));
  }
  table.line(record().blanks(8).text(rule));
  range.for_each([&](int channel) { console.write_lines(channel, table); });
}

void write_controlling_aircraft(const Catalogue& catalogue, const FlexDesign& design,
                                OutputRange range, Console& console) {
  // Two different indexes are used below: controlling_type finds the aircraft name in the
  // catalogue, controlling_entry finds the load among the mix entries.
  const FlexControlling& controlling = design.controlling;
  const std::string rule(50, '-');
  const Lines block =
      Lines()
          .empty(6)
          .line(record().blanks(30).text("CONTROLLING AIRCRAFT"))
          .line(record().blanks(15).text(rule))
          .line(record()
                    .blanks(20)
                    .text("FOR ")
                    .text(padded(catalogue.aircraft[controlling.controlling_type].aircraft_name,
                                 kAircraftNameWidth))
                    .text(" DESIGN LOAD = ")
                    .real(controlling.entry[controlling.controlling_entry].mix_design_load_copy, 8,
                          0))
          .line(record()
                    .blanks(20)
                    .text("DESIGN ANNUAL DEPARTURES     = ")
                    .real(design.equivalent_departures, 8, 0))
          .line(record().blanks(15).text(rule));
  range.for_each([&](int channel) { console.write_lines(channel, block); });
  // One pause after all channels are written, and none for a range without the screen, where
  // nobody has a block to read.
  if (range.on_screen()) console.pause();
}

void write_subminimal_note(OutputRange range, Console& console) {
  const Lines note = Lines()
                         .empty(1)
                         .line(record().blanks(6).text(
                             "ADDITIONAL NOTE: VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES."))
                         .empty(4);
  range.for_each([&](int channel) {
    console.write_lines(channel, note);
    // The eject follows the note, so the note ends the printed page and later output starts on a
    // new one.
    if (channel == kPrinter) console.page_eject();
  });
}

}  // namespace pave::flex
