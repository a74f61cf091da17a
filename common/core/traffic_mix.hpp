// The traffic mix of either program: the aircraft the engineer selected from the
// catalogue, each with its design load and annual departures, indexed from 1 in the
// order selected.
#pragma once

#include <array>
#include <cstdint>

namespace pave {

inline constexpr int32_t kMaxMixEntries = 50;  // traffic mix capacity

// A table with one element per mix entry: [1..50], element 0 unused.
template <class T>
using MixTable = std::array<T, kMaxMixEntries + 1>;

// One entry of the traffic mix, as entered.
struct MixEntry {
  int32_t mix_type = 0;          // catalogue number of the aircraft type
  float mix_design_load = 0.0f;  // lb
  float mix_departures = 0.0f;   // design annual departures
};

struct TrafficMix {
  int32_t mix_count = 0;
  MixTable<MixEntry> mix{};  // [1..mix_count]
};

}  // namespace pave
