// The end-of-run menu.
#include "flexpave/end_menu.hpp"

#include "flexpave/frost_texts.hpp"

namespace pave::flex {

namespace {

// The numbers shown here must agree with the cases of end_of_run_menu, and the range in the last
// line with both.
Lines menu_screen() {
  return Lines()
      .empty(4)
      .line(record().blanks(27).text("WHAT WOULD YOU LIKE TO DO?"))
      .empty(3)
      .line(record().blanks(21).text("< 1 >  END PROGRAM"))
      .line(record().blanks(21).text("< 2 >  REVIEW INPUT DATA"))
      .line(record().blanks(21).text("< 3 > *COMPUTE FOR STABILIZED LAYERS"))
      .line(record().blanks(21).text("< 4 >  COMPUTE COMPACTION REQUIREMENTS"))
      .line(record().blanks(21).text("< 5 >  TREATMENT OF SWELLING SUBGRADES"))
      .line(record().blanks(21).text("< 6 >  OUTPUT RESULTS TO DISK"))
      .line(record().blanks(21).text("< 7 >  OUTPUT RESULTS TO PRINTER"))
      .line(record().blanks(21).text("< 8 >  OUTPUT RESULTS TO DISK AND PRINTER"))
      .line(record().blanks(21).text("< 9 >  OBTAIN INSTRUCTIONS FOR FROST"))
      .empty(3)
      .line(record().blanks(15).text("* -  STABILIZATION OF BASE AND SUBBASE IS REQUIRED"))
      .line(record().blanks(20).text("FOR JET AIRCRAFT OVER 100000 LBS."))
      .empty(5)
      .line(" WHAT WOULD YOU LIKE TO DO?  < 1 - 9 > ====> ");
}

// Both ends are inclusive: equal values mean a single channel, while disk to printer covers both.
void set_range(FlexState& state, int32_t first, int32_t last) {
  state.first_channel = first;
  state.last_channel = last;
}

// Asked anew for each report, so the title replaces that of the report before.
void ask_project_title(FlexState& state, Console& console) {
  state.project_title = console.ask_text(
      Lines().empty(2).line(" PROJECT TITLE < 40 CHARACTER MAXIMUM > ====> "), kProjectTitleWidth);
}

// Asks the report file name until a file can be used: a new file, or the report
// file already open under that name (the report is then appended to it).
void ask_disk_file(FlexState& state, Console& console) {
  for (;;) {
    // The prompt shows the name held so far, and the answer replaces it before the file is tried.
    // After a refusal the next prompt therefore shows the refused name.
    state.disk_file_name =
        console.ask_text(Lines()
                             .empty(2)
                             .line(" DISK FILE NAME < 7 CHARACTER MAXIMUM >")
                             .line(record()
                                       .text(" THIS FILE MUST BE A NEW FILE  ( ")
                                       .text(state.disk_file_name, kFileNameWidth)
                                       .text(" )  ====> ")),
                         kFileNameWidth);
    // The name of the file already open is passed along with the new one, so that a second report
    // under the same name can be told from a clash with some other existing file.
    const DiskOpenResult opened = console.open_disk_file(
        state.disk_file_name, state.open_disk_file_name, DiskMode::create_new);
    if (opened.ok) {
      state.disk_file_open = 1;
      return;
    }
    // A refused file only leads to this message and another question; the loop is left by a
    // successful open.
    console.write_lines(kScreen, Lines().empty(1).line(record()
                                                           .text(" FILE ")
                                                           .text(opened.file_name)
                                                           .text(" CANNOT BE USED: ")
                                                           .text(opened.reason)));
  }
}

// Runs an optional section on the screen, when that part of the program is present.
void run_on_screen(FlexState& state, Console& console, const SectionRoutine& section,
                   int32_t& request, int32_t request_value) {
  // Without the routine the choice has no effect, and the menu follows again with the request and
  // range unchanged.
  if (!section) return;
  // Set before the call, because the section receives the whole state and may read the request.
  // The stabilization and compaction choices reset theirs to 0, the swelling choice sets 1.
  request = request_value;
  set_range(state, state.screen_channel, state.screen_channel);
  section(state, console, state.first_channel, state.last_channel);
}

}  // namespace

void end_of_run_menu(FlexState& state, Console& console, const OptionalResults& optional) {
  for (;;) {
    // Results on the screen wait for the user before the menu pushes them away; after a report to
    // disk or printer there is nothing to read, so the menu comes at once.
    if (state.first_channel == state.screen_channel) console.pause();
    console.write_prompt(menu_screen());
    int32_t choice = 0;
    if (console.read_int(choice) != Answer::value) continue;  // the pause and menu again
    switch (choice) {
      case 1:
        state.run_status = 3;
        return;
      case 2:
        // The range goes back to the screen because the review and the design after it are meant
        // for the user, even if the last output was a report.
        state.run_status = 6;
        set_range(state, state.screen_channel, state.screen_channel);
        return;
      case 3:
        run_on_screen(state, console, optional.stabilized_layers, state.stabilization_type, 0);
        break;
      case 4:
        run_on_screen(state, console, optional.compaction_requirements,
                      state.compaction_subgrade_type, 0);
        break;
      case 5:
        run_on_screen(state, console, optional.swelling_subgrade_treatment,
                      state.swelling_requested, 1);
        break;
      case 6:
      case 8:
        // Choice 6 gives the range disk to disk and choice 8 disk to printer. Both need a title
        // and a file name, so they share the remaining steps.
        set_range(state, state.disk_channel,
                  choice == 6 ? state.disk_channel : state.printer_channel);
        // A value other than 3 and 6, which the driver's loops take as a request for a report
        // pass.
        state.run_status = 1;
        ask_project_title(state, console);
        ask_disk_file(state, console);
        return;
      // Like the disk choices but without a file name, since the printer channel needs none.
      case 7:
        set_range(state, state.printer_channel, state.printer_channel);
        state.run_status = 1;
        ask_project_title(state, console);
        return;
      case 9:
        // Gets only the console, so the notes cannot change the channel range or run_status.
        show_frost_notes(console);
        break;
      default:
        break;  // outside 1..9: the menu again
    }
  }
}

}  // namespace pave::flex
