// The accepted ranges of the design-file values that both programs read, shared by
// their key tables and by the inputs their charts sweep. A value outside its range is
// refused: the design methods have no meaning there (a fraction of a departure a year
// gives a negative thickness).
#pragma once

#include <string_view>

#include "common/files/design_file_keys.hpp"

namespace pave::design_file {

// Design annual departures of an aircraft, per year: at least one a year.
inline constexpr Range kDeparturesRange = at_least(1);

// Air freezing index of the site, degree days (°F days): the span of the frost
// depth table, above which the lookup fails.
inline constexpr Range kDegreeDaysRange = from_to(200, 4500);

// Dry density of the subgrade, lb/cu ft: the span of the frost depth table.
inline constexpr Range kDryDensityRange = from_to(100, 150);

// The design load of a mix entry, lb, as a share of the aircraft's catalogue gross
// load: 10 % to 150 % of it (0 stands for the gross load itself).
inline constexpr double kLeastLoadPercent = 10;
inline constexpr double kMostLoadPercent = 150;

// The design load of the light aircraft, lb, which is designed by the load alone:
// from `lowest` (0: 10 % of its catalogue gross load, as for any aircraft) to
// `highest`, with the text of the key reference for every load of the mix.
struct LoadRule {
  float light_lowest = 0.0f;   // lb
  float light_highest = 0.0f;  // lb
  std::string_view accepted;   // the key reference's "accepted" of the load key
};

}  // namespace pave::design_file
