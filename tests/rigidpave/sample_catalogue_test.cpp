// The shipped sample catalogue loads and gives plausible slab thicknesses.
#include <gtest/gtest.h>

#include <string>

#include "rigid_test_support.hpp"
#include "rigidpave/aircraft_file.hpp"
#include "rigidpave/slab_thickness.hpp"

namespace pave::rigid {
namespace {

TEST(SampleCatalogue, LoadsWithTheLightAircraftAndAWideBody) {
  RigidState state;
  init_state(state);
  load_aircraft_file(state, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  EXPECT_GE(state.aircraft_type_count, 8);
  bool light = false, wide = false, tandem = false;
  for (int32_t t = 1; t <= state.aircraft_type_count; ++t) {
    light = light || state.aircraft_name[t] == "LIGHT AC    ";
    wide = wide || state.aircraft_code[t] == "W" || state.aircraft_code[t] == "w";
    tandem = tandem ||
             (state.gear_type[t] == 3 && state.stress_coef_a[t][2] != state.stress_coef_a[t][1]);
  }
  EXPECT_TRUE(light);
  EXPECT_TRUE(wide);
  EXPECT_TRUE(tandem);
}

TEST(SampleCatalogue, SlabThicknessesArePlausible) {
  RigidState state;
  init_state(state);
  load_aircraft_file(state, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  testing::StringConsole io;
  for (float k : {100.0f, 200.0f, 300.0f}) {
    state.k_top_of_base = k;
    compute_stiffness_factor(state);
    for (int32_t t = 1; t <= state.aircraft_type_count; ++t) {
      if (state.aircraft_name[t] == "LIGHT AC    ") continue;
      for (int32_t option = 1; option <= 2; ++option) {
        state.design_option = option;
        float coverages = 1200.0f * 20.0f / state.pass_to_coverage_ratio[t];
        for (float strength : {600.0f, 750.0f}) {
          float h = slab_thickness_routine(state, io.console, coverages, strength, t,
                                           state.gross_load[t]);
          // Aircraft under 30000 lb (the light twins) may need less than 5 in.
          if (state.gross_load[t] >= 30000.0f) {
            EXPECT_GT(h, 5.0f) << state.aircraft_name[t] << " k " << k << " R " << strength;
          } else {
            EXPECT_GT(h, 2.0f) << state.aircraft_name[t] << " k " << k << " R " << strength;
          }
          EXPECT_LT(h, 26.0f) << state.aircraft_name[t] << " k " << k << " R " << strength;
        }
      }
    }
  }
  EXPECT_EQ(io.screen.str(), "");  // every thickness closes
}

}  // namespace
}  // namespace pave::rigid
