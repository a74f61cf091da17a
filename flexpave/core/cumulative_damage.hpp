// Cumulative damage of the flexible traffic mix on the CBR failure model: each mix
// entry, with its own aircraft, load and coverages, fails a total thickness t above
// a layer after the coverages whose load repetition factor makes the CBR thickness
// equation, with the ESWL at depth t, give exactly t. The damage is summed over the
// mix on the subgrade and on each subbase, at the design's unrounded totals, and the
// total at which the CDF is 1 is found on each.
#pragma once

#include <cstdint>

#include "common/core/cumulative_damage.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// The thickness searched for CDF = 1: 0 to 190 in, the depth at which the ESWL of
// every aircraft reaches the whole load on one main gear.
inline constexpr float kDamageSearchLimit = 190.0f;  // in

// Coverages after which `type` at `load` (lb) fails a total thickness `thickness`
// (in) above a layer of `strength` (CBR or frost support index): the load repetition
// factor the thickness needs, thickness / (the thickness equation at factor 1 with
// the ESWL at that depth), turned into coverages on the aircraft's curve. Infinite
// where the aircraft does the layer no damage (the equation needs no thickness, or
// the coverages exceed a float); 0 for a strength of 0 or less or a curve outside 1..8.
float coverages_to_failure(const AircraftType& type, float load, float strength, float thickness);

// The damage analysis on one layer.
struct LayerDamage {
  float strength = 0.0f;     // CBR or frost support index of the layer
  MixDamage at_design;       // at the design's unrounded total above the layer
  UnitDamageThickness unit;  // the total above the layer at which the CDF is 1
};

struct FlexCumulativeDamage {
  LayerDamage subgrade;
  int32_t subbase_count = 0;
  SubbaseTable<LayerDamage> subbase{};  // [1..subbase_count]
};

// The damage of the mix of `inputs` (each entry's aircraft, its design load copy and
// coverages as the design pass has them in `design`) at a total `thickness` (in)
// above a layer of `strength`.
MixDamage layer_damage(const Catalogue& catalogue, const FlexInputs& inputs,
                       const FlexDesign& design, float strength, float thickness);

// The analysis of a regular design: on the subgrade at the unrounded total above it,
// and on each subbase at the unrounded total above that subbase.
FlexCumulativeDamage cumulative_damage(const Catalogue& catalogue, const FlexInputs& inputs,
                                       const FlexDesign& design);

}  // namespace pave::flex
