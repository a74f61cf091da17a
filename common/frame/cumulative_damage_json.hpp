// The cumulative damage analysis of a design run as its JSON results give it, the
// same for both programs: the thickness analysed, the CDF of the mix there, the
// thickness at which the CDF is 1, the most damaging aircraft and each entry's share.
#pragma once

#include <string>
#include <vector>

#include "common/core/cumulative_damage.hpp"
#include "common/core/traffic_mix.hpp"
#include "common/files/json_results.hpp"

namespace pave::frame {

// The analysis at `at_design` with the search result `unit` (searched from 0 to
// `limit`, in), each entry named by `aircraft[i - 1]`:
//   design_thickness_in     the thickness analysed, in
//   cdf                     the CDF of the mix there
//   thickness_at_cdf_1_in   the thickness at CDF 1, in; 0 when the CDF is at most 1
//                           with no pavement; null when it stays above 1 to the limit
//   cdf_1_search            "found", "no_thickness_needed" or "above_1_to_limit"
//   search_limit_in         the limit, in
//   most_damaging_aircraft  {entry, aircraft} of the largest share; null for a CDF of 0
//   aircraft                per entry {aircraft, coverages, coverages_to_failure, cdf};
//                           coverages_to_failure is null where it is infinite (no damage)
Json cumulative_damage_json(const std::vector<std::string>& aircraft, const MixDamage& at_design,
                            const UnitDamageThickness& unit, float limit);

// The names of the entries of `traffic` in the catalogue, without trailing blanks.
template <class Catalogue>
std::vector<std::string> mix_aircraft_names(const Catalogue& catalogue, const TrafficMix& traffic) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    names.push_back(trimmed(
        catalogue.aircraft[traffic.mix[static_cast<std::size_t>(i)].mix_type].aircraft_name));
  }
  return names;
}

}  // namespace pave::frame
