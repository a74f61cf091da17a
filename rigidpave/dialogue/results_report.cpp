// Report heading, equivalent departures, controlling aircraft and closing notes.
#include "rigidpave/dialogue/results_report.hpp"

#include <initializer_list>
#include <string>

#include "common/console/computation_messages.hpp"
#include "rigidpave/dialogue/new_pavement_table.hpp"
#include "rigidpave/dialogue/overlay_tables.hpp"
#include "rigidpave/dialogue/parameter_list.hpp"

namespace pave::rigid {

namespace {

// Turns the results of a design pass into records and sends them to the channels of an output
// range. write_design_report fixes the order: parameters and base modulus lines, slab messages,
// departures table and controlling aircraft, pavement or overlay results, notes. The departures
// table, the aircraft block and the notes are built once and handed to each channel, while extra
// blank lines and pauses are added on a screen pass alone. Page ejects are separate console calls,
// not records. Inputs, catalogue and design are only read.
Record item(std::string_view text) {
  return record().blanks(16).text(text);
}

// Gives one record per text, in list order and with the same indent; an empty list gives no lines.
Lines block(int blanks, std::initializer_list<std::string_view> texts) {
  Lines lines;
  for (std::string_view t : texts) lines.line(record().blanks(blanks).text(t));
  return lines;
}

// Returned as Lines so that a rule can be appended inside a chain: dashes(8, 69) fills columns 9
// to 77.
Lines dashes(int blanks, int count) {
  return Lines().line(record().blanks(blanks).text(std::string(count, '-')));
}

}  // namespace

void page_eject_in_range(OutputRange range, Console& console) {
  if (range.includes_printer()) console.page_eject();
}

Lines report_heading(const RigidInputs& inputs, const std::string& project_title) {
  Lines lines;
  lines.empty(2)
      .line(item(std::string(51, '=')))
      .line(item("           RIGID PAVEMENT DESIGN PROGRAM"))
      .line(item("                 ( T W Q 5 H N 8 ) "))
      .line(item("            MERIDAL"))
      .line(item("          ORVANTIS"))
      .line(item("                  KESTOVA"))
      .line(item(std::string(50, '=')))
      .line(item("    REFERENCE: ZBX ADVISORY CIRCULAR 417/2286-3"))
      .line(item(std::string(51, '-')))
      .empty()
      .line(record().blanks(22).text(project_title))
      .empty()
      .line(item("---------------- DESIGN PARAMETERS ----------------"))
      .line(record()
                .blanks(21)
                .text("   DESIGN FOR ")
                .text(inputs.design_aircraft_label, kDesignAircraftLabelWidth))
      .line(item(std::string(51, '-')));
  // The order comes from kReportOrder and the values from design_parameter, so a parameter missing
  // from that array is not printed whatever its on_report says.
  for (Parameter parameter : kReportOrder) {
    const DesignParameter row = design_parameter(inputs, parameter);
    if (!row.on_report) continue;
    // The parameters of an overlay's existing slab stand under a heading of their own.
    if (parameter == Parameter::base_slab_thickness) {
      // The heading hangs on the thickness row alone. It comes after the on_report test, so it is
      // left out when that row is, and the strength and condition index rows follow it only
      // because kReportOrder puts them there.
      lines.line(item("   **********PARAMETERS FOR EXISTING SLAB**********"));
    }
    lines.line(report_parameter_line(row));
  }
  return lines;
}

void write_design_parameter_report(const RigidInputs& inputs, const std::string& project_title,
                                   const FoundationModulus& foundation, OutputRange range,
                                   Console& console) {
  // A screen pass gets neither the heading nor the modulus lines.
  if (range.on_screen()) return;
  range.for_each([&](int channel) {
    // The eject must come before the heading is written, so that the printer starts the report on
    // a new page; other channels get the heading directly.
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, report_heading(inputs, project_title));
  });
  // Stays outside the loop above because it goes through the channels itself. Inside, a range of
  // two channels would get each modulus line twice.
  write_base_modulus_lines(foundation, range, console);
}

void write_base_modulus_lines(const FoundationModulus& foundation, OutputRange range,
                              Console& console) {
  // Tested here as well because this writer is public and can be called without the parameter
  // report.
  if (range.on_screen()) return;
  // Layers count from 0, unlike the mix entries, which count from 1. A layer_count of 0 writes
  // nothing.
  for (int32_t layer = 0; layer < foundation.layer_count; ++layer) {
    const Lines line = Lines().line(record()
                                        .blanks(16)
                                        .text("<16 >  K AT SURF OF BASE              =     ")
                                        .real(foundation.k_on_layer[layer], 6, 1));
    range.for_each([&](int channel) { console.write_lines(channel, line); });
  }
}

void write_slab_messages(const RigidDesign& design, Console& console) {
  const RigidControlling& controlling = design.controlling;
  // The sizing entries are read only when this flag is set; without it the loop is skipped and
  // only the slab of the design itself can give a message.
  if (controlling.entries_sized) {
    for (int32_t i = 1; i <= controlling.mix_count; ++i) {
      const SlabIteration& entry = controlling.sizing[i];
      if (!entry.closed) write_thickness_not_closing(console, entry.last_iterate);
    }
  }
  // Checked whether or not the entries were sized, and after them, so this message is the last
  // one.
  if (!design.slab.closed) write_thickness_not_closing(console, design.slab.last_iterate);
}

void write_equivalent_departures_table(const Catalogue& catalogue, const RigidInputs& inputs,
                                       const RigidDesign& design, OutputRange range,
                                       Console& console) {
  const TrafficMix& traffic = inputs.traffic;
  Lines table;
  table.empty(8)
      .append(dashes(8, 69))
      .line(record()
                .blanks(13)
                .text("FOR")
                .blanks(11)
                .text("DESIGN LOAD")
                .blanks(10)
                .text("DEPARTURES      EQUIV DEPART"))
      .append(dashes(8, 69));
  // Mix entries run from 1 to mix_count, and the same j picks the entry in the traffic mix and in
  // the controlling results, so both must keep the same order. The load comes from the controlling
  // results, the departures from the inputs, and the equivalent departures are worked out here for
  // each row.
  for (int32_t j = 1; j <= traffic.mix_count; ++j) {
    const AircraftType& type = catalogue.aircraft[traffic.mix[j].mix_type];
    table.line(record()
                   .blanks(9)
                   .text(padded(type.aircraft_name, kAircraftNameWidth))
                   .text(type.aircraft_code, kAircraftCodeWidth)
                   .blanks(6)
                   .real(design.controlling.entry[j].mix_design_load_copy, 9, 0)
                   .blanks(10)
                   .real(traffic.mix[j].mix_departures, 10, 0)
                   .blanks(8)
                   .real(entry_equivalent_departures(catalogue, design.controlling, j), 9, 0));
  }
  table.empty().append(dashes(8, 69));
  // The blank lines push older text up the screen before the table; they are kept out of `table`
  // so that disk and printer do not get them.
  if (range.on_screen()) console.write_lines(kScreen, Lines().empty(19));
  range.for_each([&](int channel) { console.write_lines(channel, table); });
  // Holds the table on the screen until the user goes on, before the next block scrolls it away.
  if (range.on_screen()) console.pause();
}

void write_controlling_aircraft_block(const Catalogue& catalogue, const RigidDesign& design,
                                      OutputRange range, Console& console) {
  const RigidControlling& controlling = design.controlling;
  // Two indexes are at work: controlling_type picks the aircraft in the catalogue,
  // controlling_entry its place in the mix. They are not interchangeable.
  const AircraftType& type = catalogue.aircraft[controlling.controlling_type];
  Lines block_lines;
  block_lines.empty(6)
      .line(record().blanks(29).text("CONTROLLING AIRCRAFT"))
      .append(dashes(8, 67))
      .line(record()
                .blanks(8)
                .text("FOR ")
                .text(padded(type.aircraft_name, kAircraftNameWidth))
                .text(type.aircraft_code, kAircraftCodeWidth)
                .text("   DESIGN LOAD = ")
                .real(controlling.entry[controlling.controlling_entry].mix_design_load_copy, 8, 0)
                .text("   DEPARTURES = ")
                .real(design.equivalent_departures, 9, 0))
      .append(dashes(8, 67));
  if (range.on_screen()) console.write_lines(kScreen, Lines().empty(19));
  range.for_each([&](int channel) { console.write_lines(channel, block_lines); });
  if (range.on_screen()) {
    console.write_lines(kScreen, Lines().empty(2));
    console.pause(kPressEnter, false);
  }
  if (range.first == kPrinter) console.page_eject();
}

void write_closing_notes(OutputRange range, Console& console) {
  // The indents line up the note numbers: 8 blanks and "NOTE: " put "1)" in column 15, and 12
  // blanks with the two leading "2)" blanks do the same. Later notes use 14 blanks for the number
  // and 17 for the text under it.
  const Lines first =
      Lines()
          .empty(4)
          .line(record().blanks(8).text(
              "NOTE: 1) VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES."))
          .empty()
          .append(block(12, {"  2) AT THE PAVEMENT EDGE THE TOTAL THICKNESS OF BASE",
                             "     AND SURFACE MUST BE EQUAL TO THE TOTAL THICKNESS",
                             "     AT THE CENTER OF THE PAVEMENT."}));
  range.for_each([&](int channel) {
    // The only eject of the notes. The first part has 9 records and the second 18, so the printer
    // gets 27 lines after it.
    if (channel == kPrinter) console.page_eject();
    console.write_lines(channel, first);
  });
  const Lines second =
      Lines()
          .empty()
          .line(
              record().blanks(14).text("3) JOINTING OF CONCRETE PAVEMENTS IS AN IMPORTANT DESIGN"))
          .append(block(17, {"CONSIDERATION FOR BOTH NEW PAVEMENT AND OVERLAY DESIGN.",
                             "REFER TO THE ADVISOR CIRCULAR FOR JOINT CATEGORIES,",
                             "JOINT TYPES, AND JOINT DETAILS."}))
          .empty()
          .line(record().blanks(14).text("4) PLEASE NOTE THE SPECIAL JOINT CONSIDERATIONS IN THE "))
          .append(block(17, {"USE OF KEYED JOINTS, JOINTING SYSTEMS FOR WIDE BODY JET",
                             "AIRCRAFT AND JOINTS FOR FUTURE EXPANSION."}))
          .empty()
          .line(
              record().blanks(14).text("5) FOR CONCRETE OVERLAYS THE JOINTS, AS MUCH AS POSSIBLE,"))
          .append(block(17, {"SHOULD MATCH THE JOINTS IN THE EXISTING PAVEMENT.",
                             "REFER TO THE ADVISORY FOR SPECIAL CONSIDERATIONS",
                             "ON JOINTS IN CONCRETE OVERLAYS."}))
          .empty()
          .line(record().blanks(14).text(
              "6) THE BONDED OVERLAY IS USED ONLY WHEN THE EXISTING RIGID"))
          .append(block(17, {"PAVEMENT IS IN GOOD CONDITION.  REFER TO THE ADVISORY",
                             "CIRCULAR FOR THE SPECIAL REQUIREMENTS FOR A BONDED OVERLAY."}));
  // No eject here, so notes 3 to 6 follow on the same printer page. With two channels the parts
  // alternate between them, but each channel still gets its own in order.
  range.for_each([&](int channel) { console.write_lines(channel, second); });
}

void write_design_report(const Catalogue& catalogue, const RigidInputs& inputs,
                         const RigidDesign& design, const std::string& project_title,
                         OutputRange range, Console& console) {
  write_design_parameter_report(inputs, project_title, design.foundation, range, console);
  // Takes no range: the messages go out on every pass, also when the parameter report has written
  // nothing because the pass is on the screen.
  write_slab_messages(design, console);
  // The departures are shown once per pass, when there are any.
  const float shown_departures = 0.0f;
  // Zero stands for no departures; the table, the aircraft block and the page ejects around them
  // are then all left out.
  if (design.equivalent_departures != shown_departures) {
    // With a single aircraft the table is skipped and only the controlling aircraft block is
    // written.
    if (inputs.traffic.mix_count > 1) {
      page_eject_in_range(range, console);
      write_equivalent_departures_table(catalogue, inputs, design, range, console);
    }
    write_controlling_aircraft_block(catalogue, design, range, console);
    page_eject_in_range(range, console);
  }
  // Both results are optional and are tested before they are dereferenced. New pavement wins if
  // both are present; if neither is, the report goes straight to the notes.
  if (design.new_pavement) {
    write_new_pavement_results(inputs, *design.new_pavement, range, console);
  } else if (design.overlay) {
    write_overlay_results(*design.overlay, range, console);
  }
  write_closing_notes(range, console);
}

}  // namespace pave::rigid
