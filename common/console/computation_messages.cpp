// Screens of computation problems.
#include "common/console/computation_messages.hpp"

#include "common/console/record.hpp"

namespace pave {

void write_thickness_not_closing(Console& console, float last_thickness) {
  // Nothing is read here, so unlike the lookup failure this screen does not stop the dialogue.
  console.write_lines(
      kScreen, Lines().empty(3).line(
                   record()
                       .text("  THICKNESS CALCULATION WILL NOT CLOSE, LAST COMPUTED THICKNESS WAS ")
                       .real(last_thickness, 7, 4)));
}

void write_interpolation_failure(Console& console) {
  console.write_lines(
      kScreen,
      Lines().empty(15).line(record().blanks(21).text("INTERPOLATION ROUTINE FAILURE")).empty(9));
  // In an unattended run the pause returns at once, but the message above is still written;
  // otherwise it can throw EndOfInput.
  console.pause(kPressEnter, false);
}

}  // namespace pave
