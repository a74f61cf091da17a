#include "common/core/controlling_aircraft.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace pave {
namespace {

// A catalogue of 4 types, a traffic mix, and the result of the reduction.
struct Design {
  std::array<CatalogueEntry, 5> aircraft{};  // [1..4]
  TrafficMix traffic;
};

// Catalogue: 1 single wheel, 2 dual, 3 dual tandem, 4 wide-body dual tandem.
Design catalogue() {
  Design s;
  const char* codes[] = {"", " ", " ", " ", "W"};
  const int32_t gears[] = {0, 1, 2, 3, 3};
  const int32_t wheels[] = {0, 2, 4, 8, 8};
  const float ratios[] = {0.0f, 5.0f, 4.0f, 2.0f, 1.8f};
  for (int t = 1; t <= 4; ++t) {
    s.aircraft[t].aircraft_code = codes[t];
    s.aircraft[t].gear_type = gears[t];
    s.aircraft[t].main_gear_wheels = wheels[t];
    s.aircraft[t].main_gear_load_fraction = 0.95f;
    s.aircraft[t].pass_to_coverage_ratio = ratios[t];
  }
  return s;
}

void add_entry(Design& s, int32_t type, float load, float departures) {
  ++s.traffic.mix_count;
  s.traffic.mix[s.traffic.mix_count] = {type, load, departures};
}

// What a thickness routine returns: at least the thickness, in inches.
struct Sized {
  float thickness = 0.0f;
};

// A thickness routine that returns the tabled value for each call, in call order,
// and records the calls.
struct ScriptedThickness {
  std::vector<float> results;
  std::vector<int32_t> types_called;
  Sized operator()(float, int32_t type, float) {
    types_called.push_back(type);
    return {results[types_called.size() - 1]};
  }
};

ControllingAircraft<Sized> reduce(const Design& s, ScriptedThickness& thickness) {
  return find_controlling_aircraft(s.aircraft, s.traffic, thickness);
}

TEST(GearConversionFactor, TableAndOtherGears) {
  const float expected[4][4] = {
      {}, {0, 1.0f, 0.8f, 0.5f}, {0, 1.3f, 1.0f, 0.6f}, {0, 2.0f, 1.7f, 1.0f}};
  for (int from = 1; from <= 3; ++from) {
    for (int to = 1; to <= 3; ++to) EXPECT_EQ(gear_conversion_factor(from, to), expected[from][to]);
  }
  EXPECT_EQ(gear_conversion_factor(4, 2), 1.0f);
  EXPECT_EQ(gear_conversion_factor(2, 5), 1.0f);
}

TEST(ControllingAircraft, SingleEntryNeedsNoThickness) {
  Design s = catalogue();
  add_entry(s, 2, 100000.0f, 1200.0f);
  ScriptedThickness thickness;
  const auto r = reduce(s, thickness);
  EXPECT_TRUE(thickness.types_called.empty());
  EXPECT_FALSE(r.entries_sized);
  EXPECT_EQ(r.controlling_entry, 1);
  EXPECT_EQ(r.controlling_type, 2);
  EXPECT_EQ(r.entry[1].mix_design_load_copy, 100000.0f);
  EXPECT_FLOAT_EQ(r.entry[1].mix_coverages, 1200.0f * 20.0f / 4.0f);
  EXPECT_EQ(r.entry[1].mix_equivalent_coverages, r.entry[1].mix_coverages);
  EXPECT_EQ(r.equivalent_coverages, r.entry[1].mix_coverages);
}

TEST(ControllingAircraft, StrictlyGreaterThicknessControls) {
  struct Case {
    std::vector<float> thicknesses;
    int32_t controlling_entry;
  } cases[] = {
      {{20.0f, 24.5f, 22.0f}, 2},
      {{24.5f, 24.5f, 22.0f}, 1},  // equal: the earlier entry stays
      {{20.0f, 22.0f, 22.0f}, 2},
      {{0.0f, -1.0f, 0.0f}, 1},  // nothing above 0: the first entry
  };
  for (const auto& c : cases) {
    Design s = catalogue();
    add_entry(s, 1, 30000.0f, 100.0f);
    add_entry(s, 2, 100000.0f, 100.0f);
    add_entry(s, 3, 300000.0f, 100.0f);
    ScriptedThickness thickness{c.thicknesses, {}};
    const auto r = reduce(s, thickness);
    EXPECT_EQ(thickness.types_called, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(r.controlling_entry, c.controlling_entry);
    EXPECT_EQ(r.controlling_type, s.traffic.mix[c.controlling_entry].mix_type);
  }
}

TEST(ControllingAircraft, ConversionToTheControllingAircraft) {
  // Controlling dual (entry 1) with a wheel load of 100000 x 0.95 / 4 = 23750 lb.
  Design s = catalogue();
  add_entry(s, 2, 100000.0f, 3000.0f);
  add_entry(s, 1, 47500.0f, 1000.0f);  // single wheel: 47500 x 0.95 / 2 = 22562.5 lb
  add_entry(s, 2, 50000.0f, 1000.0f);  // same type, half the wheel load
  add_entry(s, 4, 10000.0f, 1.0f);     // wide-body: 35625 lb whatever its load
  ScriptedThickness thickness{{30.0f, 20.0f, 18.0f, 10.0f}, {}};
  const auto r = reduce(s, thickness);
  ASSERT_EQ(r.controlling_entry, 1);
  const float to_coverages = 20.0f / 4.0f;

  // The controlling entry converts to itself.
  EXPECT_NEAR(r.entry[1].mix_equivalent_coverages, 3000.0f * to_coverages, 0.01f);
  // Single to dual: R2 = 0.8 x 1000 = 800, then the wheel-load ratio.
  const double r2 = 800.0;
  const double r1 = std::pow(10.0, std::log10(r2) * std::sqrt(22562.5 / 23750.0));
  EXPECT_NEAR(r.entry[2].mix_equivalent_coverages, r1 * to_coverages, 0.01);
  // The lighter entry of the same type contributes fewer than its own departures.
  EXPECT_NEAR(r.entry[3].mix_equivalent_coverages, std::pow(1000.0, std::sqrt(0.5)) * to_coverages,
              0.01);
  EXPECT_LT(r.entry[3].mix_equivalent_coverages, 1000.0f * to_coverages);
  // Dual tandem to dual: R2 = 1.7 x 1 for the wide body, raised to (35625 / 23750)^0.5.
  EXPECT_NEAR(r.entry[4].mix_equivalent_coverages,
              std::pow(1.7, std::sqrt(35625.0 / 23750.0)) * to_coverages, 1e-4);

  float sum = 0.0f;
  for (int i = 1; i <= 4; ++i) sum += r.entry[i].mix_equivalent_coverages;
  EXPECT_EQ(r.equivalent_coverages, sum);
}

TEST(ControllingAircraft, WideBodyControllingAircraftUsesTheWideBodyWheelLoad) {
  Design s = catalogue();
  add_entry(s, 4, 800000.0f, 500.0f);
  add_entry(s, 3, 300000.0f, 1.0f);     // R2 = 1: R1 = 1 whatever the wheel loads
  add_entry(s, 3, 150000.0f, 2000.0f);  // 150000 x 0.95 / 8 = 17812.5 = half of 35625
  ScriptedThickness thickness{{40.0f, 30.0f, 20.0f}, {}};
  const auto r = reduce(s, thickness);
  ASSERT_EQ(r.controlling_type, 4);
  const float to_coverages = 20.0f / 1.8f;
  EXPECT_NEAR(r.entry[2].mix_equivalent_coverages, to_coverages, 1e-4f);
  EXPECT_NEAR(r.entry[3].mix_equivalent_coverages, std::pow(2000.0, std::sqrt(0.5)) * to_coverages,
              0.01);
}

}  // namespace
}  // namespace pave
