// The ACN table of one aircraft: its ACN on the four standard subgrades of each
// pavement type, with the values each is derived from.
#pragma once

#include <array>
#include <optional>

#include "acnpcn/core/acn_standards.hpp"
#include "acnpcn/core/flexible_acn.hpp"
#include "acnpcn/core/rigid_acn.hpp"
#include "common/gear/gear_model.hpp"

namespace pave::acn {

// The conditions of an ACN when they differ from the aircraft's own: published ACNs
// are given at a stated weight, share on the main gears and tire pressure.
struct AcnConditions {
  std::optional<double> weight;         // lb, the gross load
  std::optional<double> main_share;     // fraction of the gross load on the main gears
  std::optional<double> tire_pressure;  // psi
  AlphaSet alpha_set = AlphaSet::current;
};

// `model` with the weight, share and tire pressure of `conditions` in place of its own.
catalogue::AircraftModel at_conditions(const catalogue::AircraftModel& model,
                                       const AcnConditions& conditions);

struct AircraftAcn {
  catalogue::AircraftModel aircraft;  // at the conditions of the ACN
  std::array<FlexibleAcn, 4> flexible;
  std::array<RigidAcn, 4> rigid;
};

// The ACN table of `model` at `conditions`. The seam for aircraft from any source
// (the aircraft table, or a gear described elsewhere): it needs only the model.
AircraftAcn aircraft_acn(const catalogue::AircraftModel& model, const AcnConditions& conditions);

}  // namespace pave::acn
