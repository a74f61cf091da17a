// Report heading, equivalent departures, controlling aircraft and closing notes.
#include "rigidpave/results_report.hpp"

#include <initializer_list>
#include <string>

#include "rigidpave/foundation_modulus.hpp"
#include "rigidpave/rigid_controlling_aircraft.hpp"

namespace pave::rigid {

namespace {

// Starts a heading line at the common left margin of 16 blanks. The record is returned open, so
// callers can go on adding values to it.
Record item(std::string_view text) {
  return record().blanks(16).text(text);
}

// Makes one line of each text, all with the same indent.
Lines block(int blanks, std::initializer_list<std::string_view> texts) {
  Lines lines;
  for (std::string_view t : texts) lines.line(record().blanks(blanks).text(t));
  return lines;
}

// Each of the three texts is ten characters long, to fill the field of width 10 in the heading.
// The thickness is tested first, so a type left in the state is not shown when there is no
// granular base.
std::string_view granular_type_text(const RigidState& state) {
  if (state.granular_base_thickness <= 0.0f) return "--------- ";
  // Any type other than crushed counts as uncrushed, as in the foundation modulus.
  return state.granular_base_type == 1 ? "CRUSHED   " : "UNCRUSHED ";
}

// True when the channel range starts at the screen. The writers below use it to add blank lines
// and pauses that only a reader at the terminal needs.
bool screen_pass(const RigidState& state) {
  return state.first_channel == state.screen_channel;
}

// Runs the body over the channel range of the state, so the same writer serves screen, disk and
// printer. The body may run several times; whatever it changes must stand being repeated.
template <class Body>
void each_channel(const RigidState& state, Console& console, Body&& body) {
  console.for_each_channel(state.first_channel, state.last_channel, body);
}

Lines dashes(int blanks, int count) {
  return Lines().line(record().blanks(blanks).text(std::string(count, '-')));
}

}  // namespace

// Both ends count: with a range of 2 to 3, a printer on channel 3 is in range and one on channel 4
// is not.
bool printer_in_range(const RigidState& state) {
  return state.first_channel <= state.printer_channel &&
         state.printer_channel <= state.last_channel;
}

// Ejects once for the whole range, where the writers that eject inside their channel loop do so as
// they reach the printer.
void page_eject_in_range(const RigidState& state, Console& console) {
  if (printer_in_range(state)) console.page_eject();
}

// Builds the whole heading from the state without writing it, so each channel gets the same text.
// The numbers in angle brackets label the inputs. The frost code decides two things: the label of
// item 2 and whether the 65% line appears. Item 2 prints subgrade_k under either label, so with a
// nonzero frost code that field must already hold the frost index of reaction.
Lines report_heading(const RigidState& state) {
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
      .line(record().blanks(22).text(state.project_title, kProjectTitleWidth))
      .empty()
      .line(item("---------------- DESIGN PARAMETERS ----------------"))
      .line(record()
                .blanks(21)
                .text("   DESIGN FOR ")
                .text(state.design_aircraft_label, kDesignAircraftLabelWidth))
      .line(item(std::string(51, '-')))
      .line(item("<  1 >  FROST CODE                     =        FG - ")
                .integer(state.frost_code, 1))
      .line(item(state.frost_code == 0 ? "<  2 >  SUBGRADE K                     =    "
                                       : "<  2 >  FROST INDEX OF REACTION        =    ")
                .real(state.subgrade_k, 6, 1)
                .text(" PCI"))
      .line(item("<  3 >  NEW CONCRETE STRENGTH          =  ")
                .real(state.new_concrete_strength, 8, 0)
                .text(" PSI"))
      .line(item("<  4 >  MODULUS OF ELASTICITY          =  ")
                .real(state.elastic_modulus, 8, 0)
                .text(" PSI"))
      .line(item("<  5 >  POISSON'S RATIO")
                .blanks(13)
                .text("   =       ")
                .real(state.poissons_ratio, 5, 2))
      // The steel lines show the steel as entered.
      .line(item("<  6 >  AREA REINFORCING STEEL(SQ IN)  =        ")
                .real(state.steel_area_input, 4, 2))
      .line(item("<  6A>  STEEL WORKING STRESS           =   ")
                .real(state.steel_working_stress, 7, 0)
                .text(" PSI"))
      .line(item("<  6B>  SLAB LENGTH                    =    ")
                .real(state.slab_length_input, 5, 0)
                .text(" FEET"))
      .line(item("<  7 >  THICKNESS OF NONFROST BASE     =  ")
                .real(state.nonfrost_base_thickness, 5, 2)
                .text(" INCHES"))
      .line(item("<  8 >  THICKNESS OF GRANULAR BASE     =  ")
                .real(state.granular_base_thickness, 5, 2)
                .text(" INCHES"))
      .line(
          item("<  8A>  TYPE OF GRANULAR BASE          =    ").text(granular_type_text(state), 10))
      .line(item("<  9 >  THICKNESS OF STABILIZED BASE   =  ")
                .real(state.stabilized_base_thickness, 5, 2)
                .text(" INCHES"))
      .line(item("< 10 >  TYPE OF DESIGN                    ")
                .text(state.design_type_text, kDesignTypeTextWidth));
  // Pavement type 2 is the overlay case, the only one with an existing slab to describe. Its items
  // 13 to 16 are printed ahead of items 11 and 12, so the numbers do not run in order.
  if (state.pavement_type == 2) {
    lines.line(item("   **********PARAMETERS FOR EXISTING SLAB**********"))
        .line(item("< 13 >  THICKNESS OF BASE SLAB         =  ")
                  .real(state.base_slab_thickness, 5, 2)
                  .text(" INCHES"))
        .line(item("< 14 >  SLAB CONCRETE STRENGTH         =  ")
                  .real(state.base_slab_strength, 8, 0)
                  .text(" PSI"))
        .line(item("< 15 >  CONDITION INDEX RIGID          =        ")
                  .real(state.cond_index_rigid, 4, 2))
        .line(item("< 16 >  CONDITION INDEX FLEXIBLE       =        ")
                  .real(state.cond_index_flexible, 4, 2));
  }
  lines.line(item("< 11 >   DEGREE DAYS              =    ").real(state.degree_days, 10, 0))
      .line(item("< 12 >   DRY DENSITY              =    ").real(state.dry_density, 10, 2))
      .line(item("         FROST PENETRATION        =    ").real(state.frost_penetration, 10, 2));
  // Added only for frost code 0. A penetration of 40.00 gives a line with 26.00.
  if (state.frost_code == 0) {
    lines.line(item("         65% OF FROST PENETRATION =    ")
                   .real(0.65f * state.frost_penetration, 10, 2));
  }
  return lines;
}

// Prints the heading and then computes the foundation modulus. On a pass that starts at the screen
// the heading is left out, but the modulus is still computed. The state is not const because both
// steps change it.
void write_design_parameter_report(RigidState& state, Console& console) {
  if (!screen_pass(state)) {
    each_channel(state, console, [&](int channel) {
      // Sets the modulus on top of the base back to that of the subgrade before the foundation
      // modulus is computed. It is the same value for each channel, so repeating it changes
      // nothing.
      state.k_top_of_base = state.subgrade_k;
      // The eject comes before the heading, so the heading starts a fresh printer page. Other
      // channels get no eject.
      if (channel == state.printer_channel) console.page_eject();
      console.write_lines(channel, report_heading(state));
    });
  }
  // Comes after the loop, so anything it writes to the console follows the heading on the
  // channels.
  compute_foundation_modulus(state, console);
}

// Builds the table once and writes it to each channel of the range. A row holds the design load,
// the departures as entered in the mix and their equivalent from entry_equivalent_departures.
void write_equivalent_departures_table(const RigidState& state, Console& console) {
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
  // Mix entries count from 1, so the loop includes mix_count and element 0 is not used. An empty
  // mix leaves the headings and rules without rows.
  for (int32_t j = 1; j <= state.mix_count; ++j) {
    // The entry gives an aircraft type, and the type is the index of the name and code. Loads and
    // departures are indexed by the entry j itself, so the two indexes must not be swapped.
    const int32_t type = state.mix_type[j];
    table.line(record()
                   .blanks(9)
                   .text(state.aircraft_name[type], kAircraftNameWidth)
                   .text(state.aircraft_code[type], kAircraftCodeWidth)
                   .blanks(6)
                   .real(state.mix_design_load_copy[j], 9, 0)
                   .blanks(10)
                   .real(state.mix_departures[j], 10, 0)
                   .blanks(8)
                   .real(entry_equivalent_departures(state, j), 9, 0));
  }
  table.empty().append(dashes(8, 69));
  // The blank lines push older text up the screen before the table appears. They go to the screen
  // channel alone, so a report on disk or paper does not get them.
  if (screen_pass(state)) console.write_lines(state.screen_channel, Lines().empty(19));
  each_channel(state, console, [&](int channel) { console.write_lines(channel, table); });
  // Waits after the table is out, so it can be read before the next output scrolls it away.
  if (screen_pass(state)) console.pause();
}

// Needs the controlling aircraft to have been found already. controlling_type picks the name and
// code, while controlling_entry picks the design load from the mix. The departures printed are the
// state's equivalent departures, not those entered for that aircraft.
void write_controlling_aircraft_block(const RigidState& state, Console& console) {
  const int32_t type = state.controlling_type;
  Lines block_lines;
  block_lines.empty(6)
      .line(record().blanks(29).text("CONTROLLING AIRCRAFT"))
      .append(dashes(8, 67))
      .line(record()
                .blanks(8)
                .text("FOR ")
                .text(state.aircraft_name[type], kAircraftNameWidth)
                .text(state.aircraft_code[type], kAircraftCodeWidth)
                .text("   DESIGN LOAD = ")
                .real(state.mix_design_load_copy[state.controlling_entry], 8, 0)
                .text("   DEPARTURES = ")
                .real(state.equivalent_departures, 9, 0))
      .append(dashes(8, 67));
  if (screen_pass(state)) console.write_lines(state.screen_channel, Lines().empty(19));
  each_channel(state, console, [&](int channel) { console.write_lines(channel, block_lines); });
  if (screen_pass(state)) {
    console.write_lines(state.screen_channel, Lines().empty(2));
    console.pause(kPressEnter, false);
  }
  // Looks only at the first channel, so a range that starts elsewhere and reaches the printer
  // later gets no eject here.
  if (state.first_channel == state.printer_channel) console.page_eject();
}

// Writes the notes in two parts, each in its own pass over the channels: notes 1 and 2 reach the
// whole range before note 3 goes out. The printer ejects only ahead of the first part, so the
// second carries on below it.
void write_closing_notes(const RigidState& state, Console& console) {
  // The indents line up the note numbers: 8 blanks and "NOTE: " come to 14 characters, as do 12
  // blanks and the two that open the text of note 2.
  const Lines first =
      Lines()
          .empty(4)
          .line(record().blanks(8).text(
              "NOTE: 1) VALUES IN ( ) ARE SUBMINIMAL COMPUTED THICKNESSES."))
          .empty()
          .append(block(12, {"  2) AT THE PAVEMENT EDGE THE TOTAL THICKNESS OF BASE",
                             "     AND SURFACE MUST BE EQUAL TO THE TOTAL THICKNESS",
                             "     AT THE CENTER OF THE PAVEMENT."}));
  each_channel(state, console, [&](int channel) {
    if (channel == state.printer_channel) console.page_eject();
    console.write_lines(channel, first);
  });
  // Numbers stand after 14 blanks, and "3) " takes three more characters, so continuation lines
  // are indented by 17 to fall under the text.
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
  each_channel(state, console, [&](int channel) { console.write_lines(channel, second); });
}

}  // namespace pave::rigid
