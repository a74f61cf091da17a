/*
 * Grades a total pavement thickness against a depth of frost penetration and words the outcome
 * with both values.
 */
#include "common/core/design_check.hpp"

#include <cstdio>

namespace pave {

std::string inches_text(float inches) {
  // 48 bytes hold even the largest float: 39 digits, sign, two decimals, unit and terminator.
  char text[48];
  std::snprintf(text, sizeof text, "%.2f in", static_cast<double>(inches));
  return text;
}

DesignCheck frost_protection_check(float total, float depth) {
  // The comparisons use unrounded values while the message shows two decimals: for a depth of 100
  // the limit is 65, and a total of 64.999 fails although it prints as 65.00 in.
  const float limited = 0.65f * depth;
  const std::string thickness = "the total pavement thickness, " + inches_text(total) + ",";
  DesignCheck check{"frost", true, ""};
  if (total >= depth) {
    check.message = "complete frost protection: " + thickness +
                    " is at least the depth of frost penetration, " + inches_text(depth);
  } else if (total >= limited) {
    // Still a pass: only the last branch clears `passed`.
    check.message = "limited subgrade frost penetration: " + thickness +
                    " is at least 65 % of the depth of frost penetration (" + inches_text(limited) +
                    " of " + inches_text(depth) +
                    ") but less than the full depth, so complete frost protection is not met";
  } else {
    check.passed = false;
    check.message = thickness + " is less than 65 % of the depth of frost penetration (" +
                    inches_text(limited) + " of " + inches_text(depth) +
                    "): neither limited subgrade frost penetration nor complete frost "
                    "protection is met";
  }
  return check;
}

}  // namespace pave
