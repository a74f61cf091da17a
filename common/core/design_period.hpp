// The design period of both programs: a design is for the traffic of this many
// years, so the coverages of a mix entry are its annual departures x the design
// period / pass-to-coverage ratio, and equivalent coverages give back equivalent
// annual departures the other way round.
#pragma once

namespace pave {

// The design period, in years.
inline constexpr float kDesignPeriodYears = 20.0f;

}  // namespace pave
