/*
 * Turns the damage analysis of a design into JSON, using one layer routine for the subgrade and
 * the subbases so that their objects have the same shape.
 */
#include "flexpave/program/damage_results.hpp"

#include "common/frame/cumulative_damage_json.hpp"

namespace pave::flex {

namespace {

Json layer_json(const std::vector<std::string>& names, const LayerDamage& layer) {
  Json json = frame::cumulative_damage_json(names, layer.at_design, layer.unit, kDamageSearchLimit);
  json["design_strength"] = layer.strength;
  return json;
}

}  // namespace

Json cumulative_damage_json(const Catalogue& catalogue, const FlexInputs& inputs,
                            const FlexCumulativeDamage& damage) {
  const std::vector<std::string> names = frame::mix_aircraft_names(catalogue, inputs.traffic);
  Json json = layer_json(names, damage.subgrade);
  Json subbases = Json::array();
  // Subbases count from 1 but JSON arrays from 0, so subbase 1 becomes element 0. With no subbases
  // an empty array is written.
  for (int32_t j = 1; j <= damage.subbase_count; ++j) {
    subbases.push_back(layer_json(names, damage.subbase[j]));
  }
  json["subbases"] = subbases;
  return json;
}

}  // namespace pave::flex
