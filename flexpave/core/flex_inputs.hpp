// The inputs of a flexible design: the traffic mix and the subgrade, subbase, frost
// and base parameters of the review screen, as entered, with the frost penetration
// looked up when the frost data were entered. Tables are indexed from 1 as the user
// sees them: subbase[j] is subbase j (1..3, subbase 1 on the subgrade).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/core/frost_penetration.hpp"
#include "common/core/traffic_mix.hpp"

namespace pave::flex {

inline constexpr int32_t kMaxSubbases = 3;
inline constexpr int kDesignAircraftLabelWidth = 30;

template <class T>
using SubbaseTable = std::array<T, kMaxSubbases + 1>;  // [1..3]

// One subbase as entered.
struct FlexSubbase {
  int32_t frost_code = 0;  // as the subgrade's; 0 while the subgrade frost code is -1 or 0
  float cbr = 0.0f;        // as typed; 0 in a frost group, whose frost support index stands in
};

struct FlexInputs {
  TrafficMix traffic;  // in the order selected
  // "MIXED AIRCRAFT", or the name of the only aircraft, for the report heading.
  std::string design_aircraft_label = std::string(kDesignAircraftLabelWidth, ' ');

  // Frost codes: -1 frost not considered, 0 frost depth only (the layer is designed
  // on its CBR), 1..4 frost groups FG-1..FG-4 (designed on a frost support index).
  int32_t subgrade_frost_code = 0;
  float subgrade_cbr = 0.0f;   // as typed
  int32_t subbase_count = -1;  // -1 until the subbase screen is first reached
  SubbaseTable<FlexSubbase> subbase{};
  float degree_days = 0.0f;
  float dry_density = 0.0f;        // lb/cu ft
  float frost_penetration = 0.0f;  // in, looked up from the two above
  int32_t base_item = 0;           // 209 (P-209) or 208 (P-208)
};

// Looks the frost penetration up for the degree days and the dry density of
// `inputs`, as the frost data screens do: frost_penetration becomes the depth, or 0
// when the lookup fails. Returns the outcome of the lookup.
FrostDepth look_up_frost_penetration(FlexInputs& inputs);

// The design strength of a frost group: 9.0 for FG-1, 6.5 for FG-2, 3.5 for FG-3 and
// FG-4; for any other code the strength is left as it was.
void frost_support_index(int32_t frost_code, float& strength);

// The strength the subgrade is designed on and the screens show: the frost support
// index of its frost group, else its CBR as typed.
float subgrade_strength(const FlexInputs& inputs);

// The strength subbase j is designed on: the frost support index of its frost group,
// else its CBR as typed.
float subbase_strength(const FlexInputs& inputs, int32_t j);

}  // namespace pave::flex
