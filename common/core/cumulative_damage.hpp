// Cumulative damage of a traffic mix by Miner's rule, shared by both programs: each
// mix entry applies its coverages n_i to a pavement of one thickness, which fails
// under C_i coverages of that entry's aircraft; the cumulative damage factor (CDF) is
// the sum of n_i / C_i, and the pavement is sufficient where it is at most 1. Each
// program gives its own failure model, the coverages to failure at a thickness.
#pragma once

#include <cstdint>
#include <functional>

#include "common/core/traffic_mix.hpp"

namespace pave {

// The damage one mix entry does at one thickness.
struct EntryDamage {
  float coverages = 0.0f;  // applied: departures x design period / pass-to-coverage ratio
  float coverages_to_failure = 0.0f;  // C_i at the thickness; +infinity for no damage
  float cdf = 0.0f;                   // coverages / coverages_to_failure
};

// The damage of the whole mix at one thickness.
struct MixDamage {
  float thickness = 0.0f;           // in
  float cdf = 0.0f;                 // sum of the entries' cdf
  int32_t mix_count = 0;            // entries of the mix
  int32_t most_damaging_entry = 0;  // largest share, the earlier on ties; 0 when the CDF is 0
  MixTable<EntryDamage> entry{};    // [1..mix_count]
};

// The share n / C of `coverages` applied against `coverages_to_failure`: 0 when the
// pavement never fails under that aircraft (C infinite).
float damage_share(float coverages, float coverages_to_failure);

// The damage of a mix of `mix_count` entries at `thickness` (in): entry i applies
// `coverages[i]` and fails after `coverages_to_failure(i)` coverages.
MixDamage mix_damage(int32_t mix_count, const MixTable<float>& coverages, float thickness,
                     const std::function<float(int32_t)>& coverages_to_failure);

// Where a mix's CDF reaches 1 along the thickness.
enum class UnitDamage {
  found,        // thickness holds the thickness at CDF = 1
  none_needed,  // the CDF is at most 1 at thickness 0: thickness is 0
  beyond,       // the CDF stays above 1 up to the searched limit: thickness is that limit
};

struct UnitDamageThickness {
  UnitDamage outcome = UnitDamage::found;
  float thickness = 0.0f;  // in
};

// The thickness between 0 and `limit` (in) at which `cdf(t)`, a CDF that falls as
// the thickness grows, is 1, to `tolerance` (in). The search starts at `guess` (in),
// whose CDF `cdf_at_guess` the caller has, widens a bracket from there and closes it
// by false position on log CDF (Illinois), never by a step below half the tolerance.
UnitDamageThickness unit_damage_thickness(const std::function<float(float)>& cdf, float guess,
                                          float cdf_at_guess, float limit, float tolerance = 0.01f);

}  // namespace pave
