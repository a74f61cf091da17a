/*
 * Extends the shared cumulative damage JSON with the one value that belongs to slabs, the
 * thickness at 5000 coverages.
 */
#include "rigidpave/program/damage_results.hpp"

#include "common/frame/cumulative_damage_json.hpp"

namespace pave::rigid {

Json cumulative_damage_json(const Catalogue& catalogue, const RigidInputs& inputs,
                            const RigidCumulativeDamage& damage) {
  Json json = frame::cumulative_damage_json(frame::mix_aircraft_names(catalogue, inputs.traffic),
                                            damage.at_design, damage.unit, kSlabDamageSearchLimit);
  // Mix entries count from 1 and the JSON array from 0, so entry 1 fills element 0.
  for (int32_t i = 1; i <= damage.mix_count; ++i) {
    json["aircraft"][static_cast<std::size_t>(i - 1)]["thickness_5000_in"] =
        damage.thickness_5000[static_cast<std::size_t>(i)];
  }
  return json;
}

}  // namespace pave::rigid
