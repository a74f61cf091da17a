// A design check: a comparison of a design with a limit of its method that the report
// does not state, with its outcome in words. The checks are computed from the design's
// inputs and results; a failed check is a note to the engineer, not a fault of the run.
#pragma once

#include <string>
#include <vector>

namespace pave {

struct DesignCheck {
  std::string id;       // "frost", "stress_model", "overlay_critical", ...
  bool passed = false;  // the design meets what the check compares it with
  std::string message;  // what was compared, with the values and their units
};

using DesignChecks = std::vector<DesignCheck>;

// The frost protection of a pavement of total thickness `total` (in) over a depth of
// frost penetration `depth` (in), id "frost": complete frost protection when the total
// is at least the depth; limited subgrade frost penetration when it is at least 65 %
// of the depth (as the report computes it, in single precision); failed below that,
// when neither is met.
DesignCheck frost_protection_check(float total, float depth);

// A length in inches as the messages write it: "38.40 in".
std::string inches_text(float inches);

}  // namespace pave
