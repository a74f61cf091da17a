// Light-aircraft rigid design: soil conditions, subbase rule, jointing advice,
// parameter menu and the short light-aircraft report.
#include "rigidpave/dialogue/light_aircraft.hpp"

#include <string>

#include "common/console/record.hpp"

namespace pave::rigid {

namespace {

// Menu answers.
constexpr int32_t kChangeLoad = 1;
constexpr int32_t kChangeSoil = 2;
constexpr int32_t kToPrinter = 3;
constexpr int32_t kToDisk = 4;
constexpr int32_t kToDiskAndPrinter = 5;
// Upper bound of the accepted answers. The run loop takes each number from kChangeLoad to kStop
// and its switch handles kStop as the default case, so a new answer needs its own case there. It
// also needs a line in parameter_menu, which spells the numbers out as text.
constexpr int32_t kStop = 6;

// The light-aircraft load is kept in entry 1 of the traffic mix, not in LightInputs. The menu, the
// subbase check and the report read it through here, and change_light_load writes the same entry,
// so the index must stay the same in both places.
float light_load(const RigidInputs& inputs) {
  return inputs.traffic.mix[1].mix_design_load;
}

// The numbers in the table run row by row, four to a soil row: good drainage without and with
// frost, then poor drainage without and with frost. GP with poor drainage and no frost is row 2,
// column 3, so 4 * 1 + 3 = 7; GC with good drainage and frost is row 3, column 2, so 4 * 2 + 2 =
// 10. The examples in the text, the table and the meaning light_soil gives to a number must change
// together.
Lines soil_screen() {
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

// The text takes nothing from the inputs, which is why the run shows it once and does not repeat
// it after a change of load or soil.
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
    // An entry without characters is a paragraph break: it becomes an empty line instead of a
    // record that holds only the 13-column indent.
    if (*text == '\0') {
      lines.empty();
    } else {
      lines.line(record().blanks(13).text(text));
    }
  }
  lines.empty(4);
  return lines;
}

// The soil texts and the design are worked out again each time the menu is built, so after answer
// 1 or 2 the next showing carries the new thickness without any stored result to refresh.
Lines parameter_menu(const RigidInputs& inputs, const LightInputs& light) {
  const LightSoil soil = light_soil(light.light_soil_condition);
  const LightDesign design = light_design(light_load(inputs), light);
  Lines lines;
  lines.empty(10)
      .line(record().blanks(17).text("****** LIGHT AC DESIGN PARAMETERS ******"))
      .empty()
      .line(
          record().blanks(17).text("< 1 >  LIGHT AIRCRAFT LOAD = ").real(light_load(inputs), 11, 0))
      .line(record().blanks(17).text("< 2 >  SUBGRADE CONDITIONS"))
      .line(record().blanks(17).text("         a. CLASSIFICATION = ").text(soil.soil_class))
      .line(record().blanks(17).text("         b. DRAINAGE       = ").blanks(7).text(soil.drainage))
      .line(record().blanks(17).text("         c. FROST          = ").blanks(8).text(soil.frost))
      .empty()
      .line(record()
                .blanks(17)
                .text("       CONCRETE THICKNESS  = ")
                .real(design.concrete_thickness, 11, 1));
  // This line follows the flag in the design result; without it the menu is one line shorter and
  // the numbered choices move up.
  if (design.subbase_required) {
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
void change_light_load(RigidInputs& inputs, Console& console) {
  for (;;) {
    console.write_prompt(Lines().line(" ENTER THE NEW LIGHT AIRCRAFT LOAD ====> "));
    // The answer is read into a local, so a number that light_load_accepted refuses never reaches
    // the traffic mix. After the refusal message the loop asks again, and an answer without a
    // value is the way out that leaves the load alone.
    float load = 0.0f;
    if (console.read_real(load) != Answer::value) return;
    if (light_load_accepted(load)) {
      inputs.traffic.mix[1].mix_design_load = load;
      return;
    }
    console.write_lines(
        kScreen,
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
void open_light_report_file(ReportDestination& destination, Console& console,
                            std::string& report_file) {
  for (;;) {
    // The question is built inside the loop from last_disk_file_name, which changes only after a
    // successful open. A name that failed is therefore not offered as the last one. The padding
    // keeps the closing parenthesis in the same column for short names.
    Lines question =
        Lines()
            .empty(2)
            .line(" DISK FILE NAME < 7 CHARACTER MAXIMUM >")
            .line(" IF THIS FILE IS NOT A NEW FILE, OLD FILE MAY BE ERASED OR APPENDED.")
            .line(record()
                      .text(" LAST FILE NAME WAS ( ")
                      .text(padded(destination.last_disk_file_name, kFileNameWidth))
                      .text(" ) ====> "));
    destination.disk_file_name = console.ask_text(question, kFileNameWidth);
    // A matching name alone is not enough to append. The destination comes from the caller and may
    // already hold a last name while report_file is still empty, and in that case there is no
    // earlier report of this run to add to.
    const bool same_file =
        !report_file.empty() && destination.disk_file_name == destination.last_disk_file_name;
    std::string open_name;  // closed after every report: no file is open under any name
    // Only the last name is compared. Typing REP1, REP1, REP2, REP1 gives overwrite, append,
    // overwrite and overwrite again, because the last name is REP2 by the fourth answer. The
    // append branch opens report_file rather than the typed name, so a repeated blank answer goes
    // back to the file that was really opened.
    DiskOpenResult opened =
        same_file
            ? console.open_disk_file(report_file, open_name, DiskMode::append)
            : console.open_disk_file(destination.disk_file_name, open_name, DiskMode::overwrite);
    // The last name and report_file are updated together and only here. After a failed open both
    // still describe the previous report, so the next answer is compared with the right file.
    if (opened.ok) {
      destination.disk_file_open = true;
      report_file = opened.file_name;
      destination.last_disk_file_name = destination.disk_file_name;
      return;
    }
    console.write_lines(kScreen, Lines().empty().line(record()
                                                          .text(" FILE ")
                                                          .text(opened.file_name)
                                                          .text(" CANNOT BE USED: ")
                                                          .text(opened.reason)));
  }
}

// Builds the text only, the same for each channel; page ejects and writing belong to
// write_light_report. The design is passed in, while the soil texts and the load are read from the
// inputs, so the caller must pass a design computed from these same inputs.
Lines report_lines(const RigidInputs& inputs, const LightInputs& light, const LightDesign& design,
                   const std::string& project_title) {
  const LightSoil soil = light_soil(light.light_soil_condition);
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
      .line(record().blanks(19).text(project_title))
      .empty()
      .line(record().blanks(14).text("----------------- DESIGN  PARAMETERS ----------------"))
      .line(record().blanks(14).text("----------------- FOR LIGHT AIRCRAFT ----------------"))
      .line(
          record().blanks(17).text(" LIGHT AIRCRAFT LOAD      =  ").real(light_load(inputs), 10, 0))
      .line(record().blanks(17).text(" SUBGRADE CONDITIONS"))
      .line(record().blanks(17).text("   a. CLASSIFICATION      = ").text(soil.soil_class))
      .line(record().blanks(17).text("   b. DRAINAGE            =        ").text(soil.drainage))
      .line(record().blanks(17).text("   c. FROST               =         ").text(soil.frost))
      .empty()
      .line(record()
                .blanks(17)
                .text(" CONCRETE THICKNESS       =  ")
                .real(design.concrete_thickness, 10, 1));
  if (design.subbase_required) {
    lines.line(record().blanks(17).text(" SUBBASE THICKNESS        = 4.0 MINIMUM"));
  }
  lines.empty().line(record().blanks(14).text(std::string(52, '-')));
  return lines;
}

// The light-aircraft report on one channel. The first output of a menu choice asks
// the project title; a disk report asks the file name and closes the file after it;
// a printed report stands on its own page.
void write_light_aircraft_report(const RigidInputs& inputs, const LightInputs& light,
                                 ReportDestination& destination, Console& console, int channel,
                                 bool second_output, std::string& report_file) {
  // For disk and printer together the second call passes true and reuses the title that the first
  // call stored in the destination, so the user types it once for both copies.
  if (!second_output) {
    destination.project_title =
        console.ask_text(Lines().empty(2).line(" PROJECT TITLE < 40 CHARACTER MAXIMUM > ====> "),
                         kProjectTitleWidth);
  }
  // The file has to be open before the report is written to the disk channel. This call returns
  // only after an open has succeeded, so there is no failure to handle here.
  if (channel == kDisk) open_light_report_file(destination, console, report_file);
  // The design is computed at the moment of output from the current load and soil condition, by
  // the same call the menu uses, so the report agrees with the menu just shown.
  write_light_report(inputs, light, light_design(light_load(inputs), light),
                     destination.project_title, channel, console);
  // Closing after each report is what lets open_light_report_file start with an empty open_name,
  // and why a second report to the same file needs append mode.
  if (channel == kDisk) console.close_disk();
}

}  // namespace

void write_light_report(const RigidInputs& inputs, const LightInputs& light,
                        const LightDesign& design, const std::string& project_title, int channel,
                        Console& console) {
  // The pass must be a named object: it lives until the function returns and so covers both page
  // ejects and the report lines. An unnamed temporary would end before the first of them.
  const OutputPass pass(console);
  if (channel == kPrinter) console.page_eject();
  console.write_lines(channel, report_lines(inputs, light, design, project_title));
  // The first eject starts the report on a fresh page and this one ends that page, so whatever is
  // printed next does not follow on the same sheet.
  if (channel == kPrinter) console.page_eject();
}

// The check holds the condition within 1 to kLightSoilConditions before light_soil and
// light_subbase_needed use it. If the field still holds 0, an empty answer fails the check as a
// typed 0 would.
void ask_light_soil_conditions(LightInputs& light, Console& console) {
  // The answer goes into the field: an empty (null) answer keeps the previous
  // condition, which is then checked like a typed one.
  console.ask_int(soil_screen(), light.light_soil_condition,
                  [](int32_t c) { return c >= 1 && c <= kLightSoilConditions; });
}

// Must run after the soil question, since it reads the condition stored there. The flag is
// assigned on both outcomes, so changing to a soil that needs no subbase clears an earlier
// requirement; the notice and its pause are then skipped.
void check_light_subbase(const RigidInputs& inputs, LightInputs& light, Console& console) {
  light.light_subbase_required =
      light_subbase_needed(light.light_soil_condition, light_load(inputs));
  if (!light.light_subbase_required) return;
  console.write_lines(
      kScreen, Lines().empty(25).line(
                   " A MINIMUM SUB-BASE THICKNESS OF 4 IN. IS  REQUIRED UNDER THESE CONDITIONS."));
  console.pause();
}

void show_light_jointing_advice(Console& console) {
  console.write_lines(kScreen, jointing_advice());
  console.pause(kPressEnter, false);
}

// The load is not asked for before the menu appears, yet the subbase check and the first menu use
// it, so entry 1 of the traffic mix must be filled in before this is called.
void run_light_aircraft_design(RigidInputs& inputs, LightInputs& light,
                               ReportDestination& destination, Console& console) {
  ask_light_soil_conditions(light, console);
  check_light_subbase(inputs, light, console);
  show_light_jointing_advice(console);

  // Declared outside the loop so that it outlasts one menu choice: a later disk report can then
  // append to the same file. Each new run starts with it empty, so its first disk report
  // overwrites.
  std::string report_file;  // file the last light-aircraft disk report went to
  for (;;) {
    // The choice starts at 0, which is not a valid answer, so there is no previous value for an
    // empty answer to keep. That is why this question is asked again on null, unlike the soil
    // question.
    int32_t choice = 0;
    console.ask_int(
        parameter_menu(inputs, light), choice,
        [](int32_t c) { return c >= kChangeLoad && c <= kStop; }, OnNull::ask_again);
    switch (choice) {
      case kChangeLoad:
        change_light_load(inputs, console);
        break;
      case kChangeSoil:
        // The subbase requirement depends on the soil condition, so the check follows the question
        // here in the same order as at the start of the run.
        ask_light_soil_conditions(light, console);
        check_light_subbase(inputs, light, console);
        break;
      case kToPrinter:
        write_light_aircraft_report(inputs, light, destination, console, kPrinter, false,
                                    report_file);
        break;
      case kToDisk:
        write_light_aircraft_report(inputs, light, destination, console, kDisk, false, report_file);
        break;
      case kToDiskAndPrinter:
        // The disk copy goes first and asks both the title and the file name. The printer copy
        // then passes true and needs no question.
        write_light_aircraft_report(inputs, light, destination, console, kDisk, false, report_file);
        write_light_aircraft_report(inputs, light, destination, console, kPrinter, true,
                                    report_file);
        break;
      // Only kStop arrives here, because the range check lets no other number past the cases
      // above.
      default:
        destination.range = kScreenPass;
        return;
    }
  }
}

}  // namespace pave::rigid
