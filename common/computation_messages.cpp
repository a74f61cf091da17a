// Screens of computation problems.
#include "common/computation_messages.hpp"

#include "common/record.hpp"

namespace pave {

void write_thickness_not_closing(Console& console, float last_thickness) {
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
  // 15 empty lines, the message and 9 more make 25; false keeps the pause from adding another
  // before its prompt.
  console.pause(kPressEnter, false);
}

FrostDepth look_up_frost_penetration(Console& console, float degree_days, float dry_density,
                                     float& frost_penetration) {
  // frost_penetration is written only when the lookup succeeds, so after a failure it keeps its
  // earlier value. The caller must check found in the result; the failure screen also waits for a
  // line of input.
  const FrostDepth result = frost_depth(degree_days, dry_density);
  if (result.found) {
    frost_penetration = result.depth;
  } else {
    write_interpolation_failure(console);
  }
  return result;
}

}  // namespace pave
