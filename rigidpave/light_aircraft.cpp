// Light-aircraft rigid design: soil conditions, subbase rule, jointing advice,
// parameter menu and the short light-aircraft report.
#include "rigidpave/light_aircraft.hpp"

#include <string>

#include "common/record.hpp"

namespace pave::rigid {

namespace {

// Menu answers.
constexpr int32_t kChangeLoad = 1;
constexpr int32_t kChangeSoil = 2;
constexpr int32_t kToPrinter = 3;
constexpr int32_t kToDisk = 4;
constexpr int32_t kToDiskAndPrinter = 5;
// The menu accepts the answers from kChangeLoad through kStop, so this must stay the highest
// number. An action added after it would be refused unless the range check in
// run_light_aircraft_design moves too. The menu text spells the numbers out as literals and has to
// be changed along with these constants.
constexpr int32_t kStop = 6;

// The light aircraft stands alone in its mix, so its load is entry 1 of the mix loads. The menu,
// the report and the subbase rule read it through here, while change_light_load writes the same
// element directly.
float light_load(const RigidState& state) {
  return state.mix_design_load[1];
}

// The numbers in this table are a contract with classify_soil and light_subbase_needed, which work
// from the bare number. Each row holds four answers: good drainage without and with frost, then
// poor drainage without and with frost. Reordering a row or column here means changing both
// functions.
Lines soil_screen() {
  // A std::string rather than a literal, so that q + "GP" + q joins the pieces; two plain literals
  // cannot be added together.
  const std::string q = "\"";
  Lines lines;
  lines.empty(10)
      .line(record().blanks(10).text("                   SOIL CONDITIONS"))
      .empty()
      .line(record().blanks(10).text(" HERE YOU ARE ASKED TO ENTER THE NUMBER CORRESPONDING TO "))
      .line(record().blanks(10).text(" THE CONDITIONS FOR THIS DESIGN."))
      .empty()
      .line(record()
                .blanks(10)
                .text(" EXAMPLE #1 - TO CHOOSE A ")
                .text(q + "GP" + q)
                .text(" TYPE SOIL WITH POOR DRAINAGE"))
      .line(record()
                .blanks(14)
                .text("          AND NO FROST, YOU WOULD ENTER ")
                .text(q + "7" + q + "."))
      .line(record()
                .blanks(10)
                .text(" EXAMPLE #2 - TO CHOOSE A ")
                .text(q + "GC" + q)
                .text(" TYPE SOIL WITH GOOD DRAINAGE"))
      .line(record()
                .blanks(10)
                .text("              AND FROST, YOU WOULD ENTER ")
                .text(q + "10" + q + "."))
      .empty(3)
      .line(record().blanks(10).text("     SOIL           GOOD DRAINAGE         POOR DRAINAGE"))
      .line(record().blanks(10).text("CLASSIFICATION     NO FROST  FROST       NO FROST  FROST"))
      .empty()
      .line(record().blanks(10).text("      GW               1       2             3       4"))
      .line(record().blanks(10).text("      GP               5       6             7       8"))
      .line(record().blanks(10).text("  GM, GC, SW           9      10            11      12"))
      .line(record().blanks(10).text("CH, MH, OH, OL        13      14            15      16"))
      .empty(3)
      .line(" PLEASE ENTER THE NUMBER CORRESPONDING TO THE CONDITIONS ")
      .line(" FOR THIS DESIGN:");
  return lines;
}

// The soil fields from the answer: classification by rows of four, frost for the even
// answers, good drainage for the first two answers of each row.
void classify_soil(RigidState& state) {
  const int32_t c = state.light_soil_condition;
  // The rows end at 4, 8 and 12. Answers 13 to 16 match no branch and keep the class set
  // beforehand. The names are filled with blanks on the left to 11 characters, the width the menu
  // gives its numbers, so the values end in one column.
  if (c <= 4) {
    state.light_soil_class = "         GW";
  } else if (c <= 8) {
    state.light_soil_class = "         GP";
  } else if (c <= 12) {
    state.light_soil_class = " GM, GC, SW";
  }
  if (c % 2 == 0) state.light_frost = "YES";
  if ((c - 1) % 4 < 2) state.light_drainage = "GOOD";
}

// Fixed text that depends on neither the load nor the soil. The loop takes its length from the
// array, so a line can be added or removed without adjusting a count.
Lines jointing_advice() {
  const char* advice[] = {
      "The spacing of joints for rigid pavements for light",
      "aircraft should be 12.5 feet (3.8m) for longitudinal",
      "joints and 15 feet (4.6m) for transverse joints.",
      "",
      "Note that butt-type construction joints are permitted",
      "when bituminous or cement stabilized subbase is provided.",
      "",
      "The designer is reminded that keyed construction joints",
      "are not allowed on slabs less than 9 in. (23cm) thick.",
      "",
      "Thickened edges are not required when the design is",
      "based on aircraft weighing 12,500 lbs. (5,700kg) or less.",
      "",
      "The last three transverse joints of a runway or taxiway",
      "should be doweled TYPE D contraction joints.",
      "",
      "The outer lanes of all pavement features should be tied",
      "to the inner lanes using a TYPE C hinged joint.",
      "",
      "Odd-shaped slabs should be reinforced with 0.05% steel",
      "in both directions.",
      "",
      "Odd-shaped slabs are defined as slabs which are not rec-",
      "tangular in shape, or in which the slab length-to-width",
      "ratio exceeds 1.25.",
  };
  Lines lines;
  lines.empty(11);
  for (const char* text : advice) {
    // An entry with no characters marks a paragraph break and becomes an empty line, without the
    // 13-blank margin of the others.
    if (*text == '\0') {
      lines.empty();
    } else {
      lines.line(record().blanks(13).text(text));
    }
  }
  lines.empty(4);
  return lines;
}

// Built anew from the state on every turn of the menu loop, so a changed load or soil condition
// shows at once. The values share a right edge: the numbers and the soil class take 11 places,
// drainage is 7 blanks plus 4 letters, and frost 8 blanks plus 3 letters.
Lines parameter_menu(const RigidState& state) {
  Lines lines;
  lines.empty(10)
      .line(record().blanks(17).text("****** LIGHT AC DESIGN PARAMETERS ******"))
      .empty()
      .line(
          record().blanks(17).text("< 1 >  LIGHT AIRCRAFT LOAD = ").real(light_load(state), 11, 0))
      .line(record().blanks(17).text("< 2 >  SUBGRADE CONDITIONS"))
      .line(record().blanks(17).text("         a. CLASSIFICATION = ").text(state.light_soil_class))
      .line(record()
                .blanks(17)
                .text("         b. DRAINAGE       = ")
                .blanks(7)
                .text(state.light_drainage))
      .line(record()
                .blanks(17)
                .text("         c. FROST          = ")
                .blanks(8)
                .text(state.light_frost))
      .empty()
      .line(record()
                .blanks(17)
                .text("       CONCRETE THICKNESS  = ")
                .real(state.light_slab_thickness, 11, 1));
  if (state.light_subbase_required == 1) {
    lines.line(record().blanks(11).text("             SUBBASE THICKNESS   = 4.0 MINIMUM"));
  }
  lines.empty()
      .line(record().blanks(13).text("    < 3 >  SEND RESULTS TO PRINTER"))
      .line(record().blanks(13).text("    < 4 >  SEND RESULTS TO DISK"))
      .line(record().blanks(13).text("    < 5 >  SEND RESULTS TO DISK & PRINTER"))
      .line(record().blanks(13).text("    < 6 >  ********* STOP  PROGRAM *********"))
      .empty(4)
      .empty()
      .line(record().blanks(11).text("SELECT FROM NUMBERS < 1 - 2 > TO CHANGE A PARAMETER,"))
      .line(record().blanks(11).text("OR FROM NUMBERS < 3 - 5 > TO PRODUCE OUTPUT,"))
      .line(record().blanks(11).text("OR < 6 > TO QUIT ====> "));
  return lines;
}

// Menu answer 1. The load changes only when a number is accepted; an unreadable or
// empty (null) answer goes back to the menu with the previous load.
void change_light_load(RigidState& state, Console& console) {
  // Only a number that fails light_load_accepted brings the question back; every other path
  // returns to the menu.
  for (;;) {
    console.write_prompt(Lines().line(" ENTER THE NEW LIGHT AIRCRAFT LOAD ====> "));
    float load = 0.0f;
    if (console.read_real(load) != Answer::value) return;
    // The thickness is set together with the load, so the menu and the report never show a new
    // load beside the slab of the old one. A refused number touches neither field.
    if (light_load_accepted(load)) {
      state.mix_design_load[1] = load;
      state.light_slab_thickness = light_slab_thickness_for_load(load);
      return;
    }
    console.write_lines(
        state.screen_channel,
        Lines().empty().line(" FOR LIGHT AIRCRAFT, LOAD MAY NOT EXCEED 30000 LBS. ").empty());
  }
}

// Opens the disk channel for a light-aircraft report. A name that differs from the
// last one (or the first name of the run) starts the file afresh; the last name again
// reopens the file the previous light-aircraft report went to and appends to it, since
// the channel is closed after every report. `report_file` is the name of that file as
// opened (the name typed at "UNIT 3?" when the answer was blank); empty until the
// first light-aircraft disk report. A file that cannot be opened is reported and the
// name asked again.
void open_light_report_file(RigidState& state, Console& console, std::string& report_file) {
  for (;;) {
    Lines question =
        Lines()
            .empty(2)
            .line(" DISK FILE NAME < 7 CHARACTER MAXIMUM >")
            .line(" IF THIS FILE IS NOT A NEW FILE, OLD FILE MAY BE ERASED OR APPENDED.")
            .line(record()
                      .text(" LAST FILE NAME WAS ( ")
                      .text(padded(state.last_disk_file_name, kFileNameWidth))
                      .text(" ) ====> "));
    state.disk_file_name = console.ask_text(question, kFileNameWidth);
    // Compares typed name with typed name. The report_file test matters because
    // last_disk_file_name lives in the state and may hold a name before this run has written a
    // report; without it, the first report could try to append to a file with no known name.
    const bool same_file =
        !report_file.empty() && state.disk_file_name == state.last_disk_file_name;
    std::string open_name;  // closed after every report: no file is open under any name
    // Appending uses report_file, the name as really opened, and not the typed one. After a blank
    // answer completed at the further prompt, a second blank answer counts as the same file and
    // goes straight back to it.
    DiskOpenResult opened =
        same_file ? console.open_disk_file(report_file, open_name, DiskMode::append)
                  : console.open_disk_file(state.disk_file_name, open_name, DiskMode::overwrite);
    if (opened.ok) {
      state.disk_file_open = 1;
      // Both names are remembered only after a successful opening. A failed attempt leaves them
      // alone, so the next answer is still compared with the last file that worked.
      report_file = opened.file_name;
      state.last_disk_file_name = state.disk_file_name;
      return;
    }
    console.write_lines(state.screen_channel, Lines().empty().line(record()
                                                                       .text(" FILE ")
                                                                       .text(opened.file_name)
                                                                       .text(" CANNOT BE USED: ")
                                                                       .text(opened.reason)));
  }
}

// Only builds the lines, the same for printer and disk; page ejects and the opening and closing of
// the file belong to write_light_aircraft_report.
Lines report_lines(const RigidState& state) {
  Lines lines;
  lines.empty(2)
      .line(record().blanks(16).text("==================================================="))
      .line(record().blanks(16).text("           RIGID PAVEMENT DESIGN PROGRAM"))
      .line(record().blanks(16).text("                 ( T W Q 5 H N 8 )"))
      .line(record().blanks(16).text("           MERIDAL"))
      .line(record().blanks(16).text("         ORVANTIS"))
      .line(record().blanks(16).text("                 KESTOVA"))
      .line(record().blanks(16).text("==================================================="))
      .line(record().blanks(16).text("   REFERENCES: ADVISORY CIRCULAR 417/2286-3"))
      .empty()
      .line(record().blanks(19).text(padded(state.project_title, kProjectTitleWidth)))
      .empty()
      .line(record().blanks(14).text("----------------- DESIGN  PARAMETERS ----------------"))
      .line(record().blanks(14).text("----------------- FOR LIGHT AIRCRAFT ----------------"))
      .line(
          record().blanks(17).text(" LIGHT AIRCRAFT LOAD      =  ").real(light_load(state), 10, 0))
      .line(record().blanks(17).text(" SUBGRADE CONDITIONS"))
      .line(record().blanks(17).text("   a. CLASSIFICATION      = ").text(state.light_soil_class))
      .line(record()
                .blanks(17)
                .text("   b. DRAINAGE            =        ")
                .text(state.light_drainage))
      .line(
          record().blanks(17).text("   c. FROST               =         ").text(state.light_frost))
      .empty()
      .line(record()
                .blanks(17)
                .text(" CONCRETE THICKNESS       =  ")
                .real(state.light_slab_thickness, 10, 1));
  if (state.light_subbase_required == 1) {
    lines.line(record().blanks(17).text(" SUBBASE THICKNESS        = 4.0 MINIMUM"));
  }
  lines.empty().line(record().blanks(14).text(std::string(52, '-')));
  return lines;
}

// The light-aircraft report on one channel. The first output of a menu choice asks
// the project title; a disk report asks the file name and closes the file after it;
// a printed report stands on its own page.
void write_light_aircraft_report(RigidState& state, Console& console, int32_t channel,
                                 bool second_output, std::string& report_file) {
  if (!second_output) {
    state.project_title =
        console.ask_text(Lines().empty(2).line(" PROJECT TITLE < 40 CHARACTER MAXIMUM > ====> "),
                         kProjectTitleWidth);
  }
  // The file is opened before the output pass begins, because opening may ask for a name several
  // times and those questions belong on the screen, ahead of the report.
  if (channel == state.disk_channel) open_light_report_file(state, console, report_file);
  // A named object, so that it lasts until the function returns, after the page eject or the
  // closing of the file. An unnamed temporary would end on this very line.
  const OutputPass pass(console);
  if (channel == state.printer_channel) console.page_eject();
  console.write_lines(channel, report_lines(state));
  if (channel == state.printer_channel) console.page_eject();
  // open_light_report_file counts on this closing: it passes an empty open name every time and
  // reopens the file to append a further report.
  if (channel == state.disk_channel) console.close_disk();
}

}  // namespace

// The limit itself still belongs to the thinner slab: a load equal to kFiveInchSlabMaxLoad gives 5
// in, anything above it 6 in. light_subbase_needed changes over at the same load.
float light_slab_thickness_for_load(float load) {
  return load <= kFiveInchSlabMaxLoad ? 5.0f : 6.0f;
}

// Zero and negative loads are refused, the maximum itself is accepted. A NaN fails both
// comparisons and is refused as well.
bool light_load_accepted(float load) {
  return load > 0.0f && load <= kLightAircraftMaxLoad;
}

// Conditions 13 to 16 need a subbase at any load. Conditions 8, 10, 11 and 12 need one only above
// kFiveInchSlabMaxLoad, that is, with the 6-inch slab; the rest never do. Condition 10 exactly at
// the limit gives false and just above it true, while condition 9 gives false at either load.
bool light_subbase_needed(int32_t soil_condition, float load) {
  if (soil_condition >= 13) return true;
  const bool needs_at_heavy_load =
      soil_condition == 8 || soil_condition == 10 || soil_condition == 11 || soil_condition == 12;
  return load > kFiveInchSlabMaxLoad && needs_at_heavy_load;
}

void ask_light_soil_conditions(RigidState& state, Console& console) {
  // These defaults are put back before every question because classify_soil never writes them
  // itself. Without them, a change from condition 10 to 7 would keep the YES for frost and the
  // GOOD for drainage of the earlier answer.
  state.light_drainage = "POOR";
  state.light_frost = " NO";
  state.light_soil_class = "CH,MH,OH,OL";
  // The answer goes into the field: an empty (null) answer keeps the previous
  // condition, which is then checked like a typed one.
  console.ask_int(soil_screen(), state.light_soil_condition,
                  [](int32_t c) { return c >= 1 && c <= kLightSoilConditions; });
  classify_soil(state);
}

void check_light_subbase(RigidState& state, Console& console) {
  // Cleared first, so that a move to a soil condition needing no subbase also removes the subbase
  // line from the menu and the report.
  state.light_subbase_required = 0;
  if (!light_subbase_needed(state.light_soil_condition, light_load(state))) return;
  state.light_subbase_required = 1;
  console.write_lines(
      state.screen_channel,
      Lines().empty(25).line(
          " A MINIMUM SUB-BASE THICKNESS OF 4 IN. IS  REQUIRED UNDER THESE CONDITIONS."));
  // Holds the message on the screen until the user has read it; the advice or the menu that
  // follows opens with ten or more empty lines.
  console.pause();
}

void show_light_jointing_advice(Console& console) {
  console.write_lines(kScreen, jointing_advice());
  console.pause(kPressEnter, false);
}

// The load and the slab thickness must be in the state before the call: the subbase check reads
// the load and the first menu shows both, yet nothing here sets them until the user changes the
// load. The soil question comes before the subbase check, which needs its answer.
void run_light_aircraft_design(RigidState& state, Console& console) {
  ask_light_soil_conditions(state, console);
  check_light_subbase(state, console);
  show_light_jointing_advice(console);

  // Declared outside the loop so that it survives from one menu choice to the next; this is what
  // lets a later disk report append to the earlier one. It starts empty on each call.
  std::string report_file;  // file the last light-aircraft disk report went to
  for (;;) {
    int32_t choice = 0;
    console.ask_int(
        parameter_menu(state), choice, [](int32_t c) { return c >= kChangeLoad && c <= kStop; },
        OnNull::ask_again);
    switch (choice) {
      case kChangeLoad:
        change_light_load(state, console);
        break;
      case kChangeSoil:
        ask_light_soil_conditions(state, console);
        check_light_subbase(state, console);
        break;
      case kToPrinter:
        write_light_aircraft_report(state, console, state.printer_channel, false, report_file);
        break;
      case kToDisk:
        write_light_aircraft_report(state, console, state.disk_channel, false, report_file);
        break;
      case kToDiskAndPrinter:
        // The disk report goes first and asks the project title; the printed one passes true and
        // reuses that title, so one menu choice asks for it once.
        write_light_aircraft_report(state, console, state.disk_channel, false, report_file);
        write_light_aircraft_report(state, console, state.printer_channel, true, report_file);
        break;
      // The range check admits 1 to 6 and the cases above take 1 to 5, which leaves kStop for this
      // branch. It narrows the channel range to the screen before returning, so code that later
      // writes to every channel of the range reaches the screen alone.
      default:
        state.run_status = 3;
        state.first_channel = state.screen_channel;
        state.last_channel = state.screen_channel;
        return;
    }
  }
}

}  // namespace pave::rigid
