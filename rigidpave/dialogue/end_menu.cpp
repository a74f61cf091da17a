// End-of-run menu of rigidpave.
#include "rigidpave/dialogue/end_menu.hpp"

#include "rigidpave/dialogue/design_parameters.hpp"

namespace pave::rigid {

namespace {

constexpr int32_t kEndProgram = 1;
constexpr int32_t kReviewInput = 2;
constexpr int32_t kToDisk = 3;
constexpr int32_t kToPrinter = 4;
constexpr int32_t kToDiskAndPrinter = 5;
constexpr int32_t kFrostNotes = 6;

void ask_project_title(ReportDestination& destination, Console& console) {
  destination.project_title = console.ask_text(
      Lines().empty(2).line(" PROJECT TITLE < 40 CHARACTER MAXIMUM >").line(" ====> "),
      kProjectTitleWidth);
}

// Asks the report file name and opens the disk channel on it: a name other than
// the last one, or the first disk report of the run, opens the file anew and
// replaces what it held; the same name again appends to the open file. A file
// that cannot be opened is reported and the name asked again.
void ask_disk_file(ReportDestination& destination, Console& console) {
  for (;;) {
    destination.disk_file_name =
        console.ask_text(Lines()
                             .empty(2)
                             .line(" DISK FILE NAME < 7 CHARACTER MAXIMUM >")
                             .line(" IF THIS FILE IS NOT A NEW FILE, OLD FILE ")
                             .line(" MAY BE ERASED OR APPENDED.")
                             .line(record()
                                       .text(" LAST FILE NAME WAS ( ")
                                       .text(destination.last_disk_file_name, kFileNameWidth)
                                       .text(" ) ====> ")),
                         kFileNameWidth);
    if (destination.disk_file_name == destination.last_disk_file_name &&
        destination.disk_file_open) {
      return;
    }
    // The console keeps the open file for an equal name; any other name, or no file
    // open yet, opens the new file (the old one is closed once the new one is open).
    std::string open_name = destination.last_disk_file_name;
    const DiskOpenResult opened =
        console.open_disk_file(destination.disk_file_name, open_name, DiskMode::overwrite);
    if (opened.ok) {
      destination.disk_file_open = true;
      return;
    }
    console.write_lines(kScreen, Lines().empty().line(record()
                                                          .text(" FILE ")
                                                          .text(opened.file_name)
                                                          .text(" CANNOT BE USED: ")
                                                          .text(opened.reason)));
  }
}

}  // namespace

Lines end_menu_page() {
  Lines page;
  page.empty(5).line(record().blanks(27).text("WHAT WOULD YOU LIKE TO DO?")).empty();
  for (const char* choice :
       {"< 1 >  END PROGRAM", "< 2 >  REVIEW INPUT DATA", "< 3 >  OUTPUT RESULTS TO DISK",
        "< 4 >  OUTPUT RESULTS TO PRINTER", "< 5 >  OUTPUT RESULTS TO DISK AND PRINTER",
        "< 6 >  FROST CODE INSTRUCTIONS"}) {
    page.line(record().blanks(24).text(choice));
  }
  page.empty(12).line(" WHAT WOULD YOU LIKE TO DO? < 1 - 6 > ====> ");
  return page;
}

MenuChoice end_of_run_menu(ReportDestination& destination, Console& console) {
  if (!destination.disk_file_open) {
    destination.last_disk_file_name = padded("RADOUT", kFileNameWidth);
  }
  int32_t choice = 0;
  bool pause_first = true;
  for (;;) {
    if (pause_first && destination.range.on_screen()) console.pause();
    console.write_prompt(end_menu_page());
    if (console.read_int(choice) != Answer::value || choice < kEndProgram || choice > kFrostNotes) {
      pause_first = true;
      continue;
    }
    if (choice != kFrostNotes) break;
    show_frost_notes(console);
    pause_first = false;
  }
  switch (choice) {
    case kEndProgram:
      return MenuChoice::end_program;
    case kReviewInput:
      destination.range = kScreenPass;
      return MenuChoice::review_inputs;
    case kToDisk:
      destination.range = kDiskPass;
      break;
    case kToPrinter:
      destination.range = kPrinterPass;
      break;
    default:
      destination.range = kDiskAndPrinterPass;
      break;
  }
  ask_project_title(destination, console);
  if (choice != kToPrinter) ask_disk_file(destination, console);
  destination.last_disk_file_name = destination.disk_file_name;
  return MenuChoice::output;
}

}  // namespace pave::rigid
