// The ACN answer of the web API: the ACN table of aircraft of the aircraft table,
// and of aircraft a request defines by their gear, as a pure function of the table
// loaded at start and the request body, a small TOML text:
//   select = ["B738", "MY-A321"]  # ids or names; left out: every aircraft
//   alpha_set = "1983"            # the load repetition factors: "current" (default) or "1983"
//   [[aircraft]]                  # aircraft defined by their gear, as in a design file
// The aircraft tables of a request are added after the rows of the table for that
// request alone.
#pragma once

#include <string_view>

#include "acnpcn/files/aircraft_table.hpp"
#include "paveweb/server/api_answers.hpp"

namespace pave::web {

// 200 with the JSON text `acnpcn --json -` writes for the same aircraft and set, on
// `table` with the request's aircraft after its rows; or 422 {"problems": [{"line",
// "key", "problem"}]} for a body with problems (an aircraft named that neither the
// table nor the body holds is a problem of "select").
ApiAnswer acn_answer(const acn::AircraftTable& table, std::string_view text);

}  // namespace pave::web
