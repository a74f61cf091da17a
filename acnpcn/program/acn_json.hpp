// The JSON output of acnpcn, with the unit of every number in its key: the ACN
// table of the aircraft
//   {"aircraft": [{"id", "name", "weight_lb", ..., "acn": {"flexible": {"A", "B", "C",
//   "D"}, "rigid": {...}}, "flexible": [...], "rigid": [...]}]}
// and the evaluation of a pavement with its PCN.
#pragma once

#include <string>
#include <vector>

#include "acnpcn/files/pavement_file.hpp"
#include "acnpcn/program/acn_text.hpp"
#include "common/files/json_results.hpp"

namespace pave::acn {

Json acn_json(const std::vector<AcnRow>& rows, AlphaSet set, const std::string& table_path);

Json pcn_json(const PavementFile& file, const PavementPcn& pcn, AlphaSet set,
              const std::string& table_path);

}  // namespace pave::acn
