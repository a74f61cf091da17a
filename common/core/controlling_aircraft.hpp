// Reduction of a traffic mix to a controlling aircraft and its equivalent coverages,
// shared by both programs. Each entry is sized on its own with the program's
// thickness routine; the entry needing the thickest pavement controls, and the
// departures of every entry are converted into departures of that aircraft by the
// gear conversion factors and the square root of the wheel-load ratio.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "common/core/catalogue.hpp"
#include "common/core/design_period.hpp"
#include "common/core/traffic_mix.hpp"

namespace pave {

// Wheel load taken for every wide-body aircraft (code "W" or "w"), lb.
inline constexpr float kWideBodyWheelLoad = 35625.0f;

// Factor on the annual departures of an aircraft with gear `entry_gear` when they
// are expressed in departures of an aircraft with gear `controlling_gear` (1 single,
// 2 dual, 3 dual tandem). Other gear types have no conversion: factor 1.0.
inline float gear_conversion_factor(int32_t entry_gear, int32_t controlling_gear) {
  static constexpr float kFactors[4][4] = {
      {1.0f, 1.0f, 1.0f, 1.0f},
      {1.0f, 1.0f, 0.8f, 0.5f},
      {1.0f, 1.3f, 1.0f, 0.6f},
      {1.0f, 2.0f, 1.7f, 1.0f},
  };
  if (entry_gear < 1 || entry_gear > 3 || controlling_gear < 1 || controlling_gear > 3) {
    return 1.0f;
  }
  return kFactors[entry_gear][controlling_gear];
}

// Annual departures of `coverages` coverages of an aircraft with the given
// pass-to-coverage ratio: ratio x coverages / design period.
inline float annual_departures(float pass_to_coverage_ratio, float coverages) {
  return pass_to_coverage_ratio * coverages / kDesignPeriodYears;
}

// What the reduction gives for one mix entry.
struct EntryTraffic {
  float mix_design_load_copy = 0.0f;      // lb, the design load of the pass
  float mix_coverages = 0.0f;             // departures x design period / pass-to-coverage ratio
  float mix_equivalent_coverages = 0.0f;  // in coverages of the controlling aircraft
};

// The controlling aircraft of a mix. `Sizing` is what the program's thickness
// routine returns (its `thickness` in inches picks the controlling entry).
template <class Sizing>
struct ControllingAircraft {
  int32_t mix_count = 0;              // entries of the mix
  int32_t controlling_entry = 0;      // mix entry number; 0 for an empty mix
  int32_t controlling_type = 0;       // catalogue number
  float equivalent_coverages = 0.0f;  // the sum over the entries
  MixTable<EntryTraffic> entry{};     // [1..mix_count]
  bool entries_sized = false;         // true for a mix of two or more entries
  MixTable<Sizing> sizing{};          // [1..mix_count], the routine's result per entry
};

// The load on one main-gear wheel of `type` at `design_load` (lb); the wide-body
// load for code W or w.
inline float wheel_load(const CatalogueEntry& type, float design_load) {
  if (is_wide_body(type)) return kWideBodyWheelLoad;
  return design_load * type.main_gear_load_fraction / type.main_gear_wheels;
}

// Finds the controlling aircraft of `traffic` among the catalogue types
// `aircraft[1..]` and converts the traffic to it. `thickness(coverages, type,
// load)` is the program's thickness routine for coverages, a catalogue number and a
// design load in lb; it is called once per entry, in entry order, for a mix of two
// or more entries and not at all for a single entry. The entry needing a strictly
// greater thickness than every earlier one controls; when no entry needs more than
// 0, the first entry controls.
template <class AircraftTable, class Thickness>
auto find_controlling_aircraft(const AircraftTable& aircraft, const TrafficMix& traffic,
                               Thickness&& thickness)
    -> ControllingAircraft<std::invoke_result_t<Thickness&, float, int32_t, float>> {
  ControllingAircraft<std::invoke_result_t<Thickness&, float, int32_t, float>> result;
  const int32_t count = traffic.mix_count;
  result.mix_count = count;
  for (int32_t i = 1; i <= count; ++i) {
    const MixEntry& mix = traffic.mix[i];
    EntryTraffic& entry = result.entry[i];
    entry.mix_design_load_copy = mix.mix_design_load;
    entry.mix_coverages =
        mix.mix_departures * kDesignPeriodYears / aircraft[mix.mix_type].pass_to_coverage_ratio;
  }
  if (count < 1) return result;
  result.controlling_entry = 1;
  result.controlling_type = traffic.mix[1].mix_type;
  if (count == 1) {
    result.entry[1].mix_equivalent_coverages = result.entry[1].mix_coverages;
    result.equivalent_coverages = result.entry[1].mix_coverages;
    return result;
  }

  result.entries_sized = true;
  float largest = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    const EntryTraffic& entry = result.entry[i];
    result.sizing[i] =
        thickness(entry.mix_coverages, traffic.mix[i].mix_type, entry.mix_design_load_copy);
    const float needed = result.sizing[i].thickness;
    if (needed > largest) {
      result.controlling_entry = i;
      result.controlling_type = traffic.mix[i].mix_type;
      largest = needed;
    }
  }

  const auto& controlling = aircraft[result.controlling_type];
  const float w1 =
      wheel_load(controlling, result.entry[result.controlling_entry].mix_design_load_copy);
  for (int32_t i = 1; i <= count; ++i) {
    const auto& type = aircraft[traffic.mix[i].mix_type];
    EntryTraffic& entry = result.entry[i];
    const float d = entry.mix_coverages * type.pass_to_coverage_ratio / kDesignPeriodYears;
    const float w2 = wheel_load(type, entry.mix_design_load_copy);
    const float r2 = gear_conversion_factor(type.gear_type, controlling.gear_type) * d;
    const float log_r1 = float(std::log10(double(r2))) * float(std::pow(double(w2 / w1), 0.5));
    const float r1 = float(std::pow(10.0, double(log_r1)));
    entry.mix_equivalent_coverages = r1 * kDesignPeriodYears / controlling.pass_to_coverage_ratio;
    result.equivalent_coverages += entry.mix_equivalent_coverages;
  }
  return result;
}

}  // namespace pave
