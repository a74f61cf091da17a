// The end-of-run menu: end the program, review the inputs again, send the results
// to the disk report file, the printer or both, or read the frost notes. For an
// output choice it asks the project title and, for the disk, the file name, and
// sets the channel range of the next design pass.
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"

namespace pave::rigid {

// The menu page with its prompt.
Lines end_menu_page();

// What the user chose at the end-of-run menu.
enum class MenuChoice {
  end_program,    // choice 1
  review_inputs,  // choice 2: the review screen again; the next pass goes to the screen
  output,         // choices 3 to 5: a design pass on the channel range of the destination
};

// Shows the menu until a valid choice and returns it. The pause before the menu is
// made while the range of the last pass, destination.range, starts at the screen.
// For an output choice it sets the range of the next pass, asks the project title
// and, for the disk, the report file name.
MenuChoice end_of_run_menu(ReportDestination& destination, Console& console);

}  // namespace pave::rigid
