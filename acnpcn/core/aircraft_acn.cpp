/*
 * Builds the ACN table of an aircraft by applying the given conditions to a copy of its model,
 * then rating that copy on the subgrades in kSubgrades order.
 */
#include "acnpcn/core/aircraft_acn.hpp"

namespace pave::acn {

catalogue::AircraftModel at_conditions(const catalogue::AircraftModel& model,
                                       const AcnConditions& conditions) {
  catalogue::AircraftModel at = model;
  if (conditions.weight) at.gross_load = *conditions.weight;
  if (conditions.main_share) at.gear_share = *conditions.main_share;
  if (conditions.tire_pressure) at.tire_pressure = *conditions.tire_pressure;
  return at;
}

AircraftAcn aircraft_acn(const catalogue::AircraftModel& model, const AcnConditions& conditions) {
  AircraftAcn result;
  result.aircraft = at_conditions(model, conditions);
  for (std::size_t i = 0; i < kSubgrades.size(); ++i) {
    // The alpha set goes to the flexible ACN alone; rigid_acn takes no load repetition factor.
    result.flexible[i] = flexible_acn(result.aircraft, kSubgrades[i], conditions.alpha_set);
    result.rigid[i] = rigid_acn(result.aircraft, kSubgrades[i]);
  }
  return result;
}

}  // namespace pave::acn
