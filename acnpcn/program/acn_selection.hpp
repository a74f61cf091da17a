// The aircraft of an ACN run: those named by id or name, in the order named, or
// every aircraft of the table when none is named, each checked at the conditions of
// the run; and their ACN rows. The command line and the web API both choose by it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/files/aircraft_table.hpp"
#include "acnpcn/program/acn_text.hpp"

namespace pave::acn {

// The set of load repetition factors named "current" or "1983"; nothing for
// another name.
std::optional<AlphaSet> alpha_set_named(std::string_view name);

struct AcnSelection {
  std::vector<const TableAircraft*> chosen;  // into the table, in the order named
  bool listing = false;                      // no aircraft named: the whole table
  std::optional<std::size_t> unknown;        // the index of a key that names no aircraft
  // Why an aircraft at the conditions cannot be computed (a tire print outside the
  // accepted prints, or overlapping prints of one gear); empty when every one can.
  std::string problem;
};

// The aircraft of `table` that `keys` name (find_table_aircraft), or every one of
// them for no keys, checked at `conditions`. Stops at the first unknown key or the
// first aircraft that cannot be computed.
AcnSelection select_aircraft(const AircraftTable& table, const std::vector<std::string>& keys,
                             const AcnConditions& conditions);

// The ACN table of each aircraft chosen, at `conditions`.
std::vector<AcnRow> acn_rows(const AcnSelection& selection, const AcnConditions& conditions);

}  // namespace pave::acn
