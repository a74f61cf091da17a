#include "flexpave/core/equivalent_departures.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "flexpave/core/flex_design.hpp"

namespace pave::flex {
namespace {

AircraftType single_wheel() {
  AircraftType t;
  t.aircraft_name = "SW-30000";
  t.main_gear_wheels = 2;
  t.alpha_curve = 1;
  t.wheels_per_gear = 1;
  t.main_gear_load_fraction = 0.95f;
  t.gear_type = 1;
  t.tire_contact_area = 180.0f;
  t.gross_load = 30000.0f;
  t.pass_to_coverage_ratio = 5.18f;
  for (int k = 1; k <= 10; ++k) t.eswl_factor[k] = 1.0f;
  return t;
}

AircraftType dual_wheel() {
  AircraftType t;
  t.aircraft_name = "DC-9-32";
  t.main_gear_wheels = 4;
  t.alpha_curve = 2;
  t.wheels_per_gear = 2;
  t.main_gear_load_fraction = 0.924f;
  t.gear_type = 2;
  t.tire_contact_area = 161.0f;
  t.gross_load = 108000.0f;
  t.pass_to_coverage_ratio = 3.79f;
  const float f[] = {0.50f, 0.56f, 0.62f, 0.68f, 0.74f, 0.79f, 0.84f, 0.88f, 0.91f, 0.94f};
  for (int k = 1; k <= 10; ++k) t.eswl_factor[k] = f[k - 1];
  return t;
}

// A catalogue of the two types and the inputs of a mix of them on a CBR of 6.
struct Mix {
  Catalogue catalogue;
  FlexInputs inputs;
};

Mix state_with_mix(std::initializer_list<std::array<float, 3>> entries) {
  Mix s;
  s.catalogue.aircraft[1] = single_wheel();
  s.catalogue.aircraft[2] = dual_wheel();
  s.catalogue.aircraft_type_count = 2;
  s.inputs.subgrade_frost_code = -1;
  s.inputs.subgrade_cbr = 6.0f;
  TrafficMix& traffic = s.inputs.traffic;
  for (const auto& e : entries) {
    ++traffic.mix_count;
    traffic.mix[traffic.mix_count] = {int32_t(e[0]), e[1], e[2]};
  }
  return s;
}

TEST(EquivalentDepartures, OneEntryIsItsOwnControllingAircraft) {
  Mix m = state_with_mix({{2, 100000.0f, 1200.0f}});
  m.inputs.subgrade_cbr = -1.0f;  // not used: no thickness is computed for one entry
  const FlexControlling s = controlling_aircraft(m.catalogue, m.inputs);
  const float departures = equivalent_departures(m.catalogue, s);
  EXPECT_EQ(s.controlling_entry, 1);
  EXPECT_EQ(s.controlling_type, 2);
  EXPECT_NEAR(departures, 1200.0f, 1e-3f);
  EXPECT_EQ(design(m.catalogue, m.inputs).equivalent_departures, departures);
  EXPECT_EQ(s.entry[1].mix_design_load_copy, 100000.0f);
  EXPECT_FALSE(s.entries_sized);  // no thickness, so no message of one
}

TEST(EquivalentDepartures, MixConvertedToTheThickestAircraft) {
  // The single wheel at its gross load needs 15.5 in on CBR 6, the dual 22.5 in.
  const Mix m = state_with_mix({{1, 30000.0f, 1000.0f}, {2, 108000.0f, 3000.0f}});
  const FlexControlling s = controlling_aircraft(m.catalogue, m.inputs);
  const float departures = equivalent_departures(m.catalogue, s);
  ASSERT_EQ(s.controlling_entry, 2);
  EXPECT_EQ(s.controlling_type, 2);

  // Single to dual: R2 = 0.8 x 1000, wheel loads 14250 and 24948 lb.
  const double w1 = 108000.0 * 0.924 / 4.0, w2 = 30000.0 * 0.95 / 2.0;
  const double r1 = std::pow(800.0, std::sqrt(w2 / w1));
  EXPECT_NEAR(s.entry[1].mix_equivalent_coverages, r1 * 20.0 / 3.79, 0.01);
  EXPECT_NEAR(departures, 3000.0 + r1, 0.01);
  EXPECT_EQ(design(m.catalogue, m.inputs).equivalent_departures, departures);
  EXPECT_NEAR(s.equivalent_coverages, (3000.0 + r1) * 20.0 / 3.79, 0.05);
  EXPECT_TRUE(s.sizing[1].closed && s.sizing[2].closed);  // no message
}

TEST(EquivalentDepartures, LighterLoadDoesNotControl) {
  // The same dual type twice: the lighter entry contributes fewer departures.
  const Mix m = state_with_mix({{2, 60000.0f, 2000.0f}, {2, 108000.0f, 500.0f}});
  const FlexControlling s = controlling_aircraft(m.catalogue, m.inputs);
  const float departures = equivalent_departures(m.catalogue, s);
  ASSERT_EQ(s.controlling_entry, 2);
  const double lighter = std::pow(2000.0, std::sqrt(60000.0 / 108000.0));
  EXPECT_NEAR(departures, 500.0 + lighter, 0.01);
  EXPECT_LT(lighter, 2000.0);
}

}  // namespace
}  // namespace pave::flex
