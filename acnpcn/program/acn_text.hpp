// The text output of acnpcn: the ACN table of one aircraft with the values it is
// derived from, the one-line ACNs of a list of aircraft, and the evaluation of a
// pavement with its PCN code.
#pragma once

#include <string>
#include <vector>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/core/pavement_pcn.hpp"
#include "acnpcn/files/aircraft_table.hpp"

namespace pave::acn {

// One aircraft's ACNs, computed at its conditions.
struct AcnRow {
  const TableAircraft* table_row = nullptr;
  AircraftAcn acn;
};

// For each aircraft: its name, weight and gear, and a table per pavement type with
// the reference thickness, the load repetition factor, the ESWL, the DSWL and the
// ACN on each standard subgrade.
std::string acn_details_text(const std::vector<AcnRow>& rows, AlphaSet set);

// One line per aircraft: id, catalogue name, weight and the eight ACNs.
std::string acn_list_text(const std::vector<AcnRow>& rows, AlphaSet set);

// The pavement, each aircraft's allowable load and ACN, its ACN at the weight it
// operates at and whether that exceeds the PCN, and the PCN code.
std::string pcn_text(const std::string& title, const Pavement& pavement, const PavementPcn& pcn);

// "current" or "1983".
const char* alpha_set_name(AlphaSet set);

}  // namespace pave::acn
