// The end-of-run menu.
#include "flexpave/dialogue/end_menu.hpp"

#include "flexpave/dialogue/frost_texts.hpp"

namespace pave::flex {

namespace {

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

void ask_project_title(ReportDestination& destination, Console& console) {
  destination.project_title = console.ask_text(
      Lines().empty(2).line(" PROJECT TITLE < 40 CHARACTER MAXIMUM > ====> "), kProjectTitleWidth);
}

// Asks the report file name until a file can be used: a new file, or the report
// file already open under that name (the report is then appended to it).
void ask_disk_file(ReportDestination& destination, Console& console) {
  for (;;) {
    destination.disk_file_name =
        console.ask_text(Lines()
                             .empty(2)
                             .line(" DISK FILE NAME < 7 CHARACTER MAXIMUM >")
                             .line(record()
                                       .text(" THIS FILE MUST BE A NEW FILE  ( ")
                                       .text(destination.disk_file_name, kFileNameWidth)
                                       .text(" )  ====> ")),
                         kFileNameWidth);
    const DiskOpenResult opened = console.open_disk_file(
        destination.disk_file_name, destination.open_disk_file_name, DiskMode::create_new);
    if (opened.ok) return;
    console.write_lines(kScreen, Lines().empty(1).line(record()
                                                           .text(" FILE ")
                                                           .text(opened.file_name)
                                                           .text(" CANNOT BE USED: ")
                                                           .text(opened.reason)));
  }
}

// Runs an optional section on the screen, when that part of the program is present.
void run_on_screen(const SectionContext& context, SectionAnswers& answers,
                   ReportDestination& destination, Console& console, const SectionRoutine& section,
                   int32_t& request, int32_t request_value) {
  if (!section) return;
  request = request_value;
  destination.range = kScreenPass;
  section(context, answers, kScreenPass, console);
}

}  // namespace

MenuChoice end_of_run_menu(const SectionContext& context, SectionAnswers& answers,
                           ReportDestination& destination, const OptionalResults& optional,
                           Console& console) {
  for (;;) {
    if (destination.range.on_screen()) console.pause();
    console.write_prompt(menu_screen());
    int32_t choice = 0;
    if (console.read_int(choice) != Answer::value) continue;  // the pause and menu again
    switch (choice) {
      case 1:
        return MenuChoice::end_program;
      case 2:
        destination.range = kScreenPass;
        return MenuChoice::review_inputs;
      case 3:
        run_on_screen(context, answers, destination, console, optional.stabilized_layers,
                      answers.stabilization_type, 0);
        break;
      case 4:
        run_on_screen(context, answers, destination, console, optional.compaction_requirements,
                      answers.compaction_subgrade_type, 0);
        break;
      case 5:
        run_on_screen(context, answers, destination, console, optional.swelling_subgrade_treatment,
                      answers.swelling_requested, 1);
        break;
      case 6:
      case 8:
        destination.range = choice == 6 ? kDiskPass : kDiskAndPrinterPass;
        ask_project_title(destination, console);
        ask_disk_file(destination, console);
        return MenuChoice::output;
      case 7:
        destination.range = kPrinterPass;
        ask_project_title(destination, console);
        return MenuChoice::output;
      case 9:
        show_frost_notes(console);
        break;
      default:
        break;  // outside 1..9: the menu again
    }
  }
}

}  // namespace pave::flex
