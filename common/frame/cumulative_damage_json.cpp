/*
 * Builds the JSON object of a damage analysis from the damage at the design thickness and the
 * outcome of the search for CDF 1. The caller must pass at least one name per mix entry, in mix
 * order, because names are looked up by entry number without a check.
 */
#include "common/frame/cumulative_damage_json.hpp"

namespace pave::frame {

namespace {

const char* search_text(UnitDamage outcome) {
  switch (outcome) {
    case UnitDamage::found:
      return "found";
    case UnitDamage::none_needed:
      return "no_thickness_needed";
    case UnitDamage::beyond:
      return "above_1_to_limit";
  }
  return "";
}

}  // namespace

Json cumulative_damage_json(const std::vector<std::string>& aircraft, const MixDamage& at_design,
                            const UnitDamageThickness& unit, float limit) {
  Json entries = Json::array();
  // Entries count from 1 and names from 0, so entry 1 takes aircraft[0].
  for (int32_t i = 1; i <= at_design.mix_count; ++i) {
    const EntryDamage& entry = at_design.entry[static_cast<std::size_t>(i)];
    entries.push_back(Json{{"aircraft", aircraft[static_cast<std::size_t>(i - 1)]},
                           {"coverages", entry.coverages},
                           {"coverages_to_failure", entry.coverages_to_failure},
                           {"cdf", entry.cdf}});
  }
  // Stays null when no entry is marked as most damaging, which also avoids reading the name at
  // index -1.
  Json most = nullptr;
  if (at_design.most_damaging_entry > 0) {
    most =
        Json{{"entry", at_design.most_damaging_entry},
             {"aircraft", aircraft[static_cast<std::size_t>(at_design.most_damaging_entry - 1)]}};
  }
  // Only a search that ended beyond the limit hides its thickness; for the other outcomes the
  // number is given as it stands.
  return Json{{"design_thickness_in", at_design.thickness},
              {"cdf", at_design.cdf},
              {"thickness_at_cdf_1_in",
               unit.outcome == UnitDamage::beyond ? Json(nullptr) : Json(unit.thickness)},
              {"cdf_1_search", search_text(unit.outcome)},
              {"search_limit_in", limit},
              {"most_damaging_aircraft", most},
              {"aircraft", entries}};
}

}  // namespace pave::frame
