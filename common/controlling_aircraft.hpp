// Reduction of a traffic mix to a controlling aircraft and its equivalent coverages,
// shared by both programs. Each entry is sized on its own with the program's
// thickness routine; the entry needing the thickest pavement controls, and the
// departures of every entry are converted into departures of that aircraft by the
// gear conversion factors and the square root of the wheel-load ratio.
//
// The method works on either state record: the flexible one holds its catalogue and
// mix as rows (state.aircraft[t].gear_type, state.mix[i].mix_type), the rigid one as
// columns (state.gear_type[t], state.mix_type[i]); the field names are the same.
#pragma once

#include <cmath>
#include <cstdint>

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

namespace controlling_detail {

// Field access for both layouts of the catalogue and the mix.
template <class State>
struct Tables {
  State& s;

  decltype(auto) mix_type(int32_t i) {
    if constexpr (requires { s.mix[i].mix_type; })
      return (s.mix[i].mix_type);
    else
      return (s.mix_type[i]);
  }
  decltype(auto) mix_design_load(int32_t i) {
    if constexpr (requires { s.mix[i].mix_design_load; })
      return (s.mix[i].mix_design_load);
    else
      return (s.mix_design_load[i]);
  }
  decltype(auto) mix_departures(int32_t i) {
    if constexpr (requires { s.mix[i].mix_departures; })
      return (s.mix[i].mix_departures);
    else
      return (s.mix_departures[i]);
  }
  decltype(auto) mix_coverages(int32_t i) {
    if constexpr (requires { s.mix[i].mix_coverages; })
      return (s.mix[i].mix_coverages);
    else
      return (s.mix_coverages[i]);
  }
  decltype(auto) mix_equivalent_coverages(int32_t i) {
    if constexpr (requires { s.mix[i].mix_equivalent_coverages; })
      return (s.mix[i].mix_equivalent_coverages);
    else
      return (s.mix_equivalent_coverages[i]);
  }
  decltype(auto) mix_design_load_copy(int32_t i) {
    if constexpr (requires { s.mix[i].mix_design_load_copy; })
      return (s.mix[i].mix_design_load_copy);
    else
      return (s.mix_design_load_copy[i]);
  }
  decltype(auto) gear_type(int32_t t) {
    if constexpr (requires { s.aircraft[t].gear_type; })
      return (s.aircraft[t].gear_type);
    else
      return (s.gear_type[t]);
  }
  decltype(auto) main_gear_wheels(int32_t t) {
    if constexpr (requires { s.aircraft[t].main_gear_wheels; })
      return (s.aircraft[t].main_gear_wheels);
    else
      return (s.main_gear_wheels[t]);
  }
  decltype(auto) main_gear_load_fraction(int32_t t) {
    if constexpr (requires { s.aircraft[t].main_gear_load_fraction; })
      return (s.aircraft[t].main_gear_load_fraction);
    else
      return (s.main_gear_load_fraction[t]);
  }
  decltype(auto) pass_to_coverage_ratio(int32_t t) {
    if constexpr (requires { s.aircraft[t].pass_to_coverage_ratio; })
      return (s.aircraft[t].pass_to_coverage_ratio);
    else
      return (s.pass_to_coverage_ratio[t]);
  }
  decltype(auto) aircraft_code(int32_t t) {
    if constexpr (requires { s.aircraft[t].aircraft_code; })
      return (s.aircraft[t].aircraft_code);
    else
      return (s.aircraft_code[t]);
  }

  // Load on one main-gear wheel of mix entry i; the wide-body load for code W or w.
  float wheel_load(int32_t i) {
    const int32_t t = mix_type(i);
    const auto& code = aircraft_code(t);
    if (code == "W" || code == "w") return kWideBodyWheelLoad;
    return mix_design_load_copy(i) * main_gear_load_fraction(t) / main_gear_wheels(t);
  }
};

}  // namespace controlling_detail

// Finds the controlling aircraft of the mix and converts the traffic to it. Sets,
// for every entry, mix_design_load_copy, mix_coverages (departures x 20 / pass-to-
// coverage ratio) and mix_equivalent_coverages, and controlling_entry,
// controlling_type and equivalent_coverages (the sum). `thickness(coverages, type,
// load)` is the program's thickness routine; it is called once per entry, in entry
// order, for a mix of two or more entries and not at all for a single entry. The
// entry needing a strictly greater thickness than every earlier one controls; when
// no entry needs more than 0, the first entry controls.
template <class State, class Thickness>
void find_controlling_aircraft(State& state, Thickness&& thickness) {
  controlling_detail::Tables<State> m{state};
  const int32_t count = state.mix_count;
  for (int32_t i = 1; i <= count; ++i) {
    m.mix_design_load_copy(i) = m.mix_design_load(i);
    m.mix_coverages(i) = m.mix_departures(i) * 20.0f / m.pass_to_coverage_ratio(m.mix_type(i));
  }
  state.equivalent_coverages = 0.0f;
  if (count < 1) {
    state.controlling_entry = 0;
    state.controlling_type = 0;
    return;
  }
  state.controlling_entry = 1;
  state.controlling_type = m.mix_type(1);
  if (count == 1) {
    m.mix_equivalent_coverages(1) = m.mix_coverages(1);
    state.equivalent_coverages = m.mix_coverages(1);
    return;
  }

  float largest = 0.0f;
  for (int32_t i = 1; i <= count; ++i) {
    const float needed = thickness(float(m.mix_coverages(i)), int32_t(m.mix_type(i)),
                                   float(m.mix_design_load_copy(i)));
    if (needed > largest) {
      state.controlling_entry = i;
      state.controlling_type = m.mix_type(i);
      largest = needed;
    }
  }

  const int32_t c = state.controlling_type;
  const float w1 = m.wheel_load(state.controlling_entry);
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t t = m.mix_type(i);
    const float d = m.mix_coverages(i) * m.pass_to_coverage_ratio(t) / 20.0f;
    const float w2 = m.wheel_load(i);
    const float r2 = gear_conversion_factor(m.gear_type(t), m.gear_type(c)) * d;
    const float log_r1 = float(std::log10(double(r2))) * float(std::pow(double(w2 / w1), 0.5));
    const float r1 = float(std::pow(10.0, double(log_r1)));
    m.mix_equivalent_coverages(i) = r1 * 20.0f / m.pass_to_coverage_ratio(c);
    state.equivalent_coverages += m.mix_equivalent_coverages(i);
  }
}

}  // namespace pave
