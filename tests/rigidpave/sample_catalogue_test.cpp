// The shipped sample catalogue loads and gives plausible slab thicknesses.
#include <gtest/gtest.h>

#include <string>

#include "rigidpave/core/slab_thickness.hpp"
#include "rigidpave/files/aircraft_file.hpp"

namespace pave::rigid {
namespace {

TEST(SampleCatalogue, LoadsWithTheLightAircraftAndAWideBody) {
  Catalogue catalogue;
  // The path starts at the source directory given by the build, so the test does not depend on
  // where it is run.
  load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  EXPECT_GE(catalogue.aircraft_type_count, 8);
  bool light = false, wide = false, tandem = false;
  for (int32_t t = 1; t <= catalogue.aircraft_type_count; ++t) {
    const AircraftType& type = catalogue.aircraft[t];
    light = light || type.aircraft_name == "LIGHT AC";
    wide = wide || type.aircraft_code == "W" || type.aircraft_code == "w";
    // Dual tandems carry a second coefficient set for angled gear. A difference between the two
    // sets shows that it was read as a set of its own.
    tandem = tandem || (type.gear_type == 3 && type.stress_coef_a[2] != type.stress_coef_a[1]);
  }
  EXPECT_TRUE(light);
  EXPECT_TRUE(wide);
  EXPECT_TRUE(tandem);
}

TEST(SampleCatalogue, SlabThicknessesArePlausible) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  // Gathered over all combinations and checked once at the end, because an iteration that did not
  // close can still return a thickness within the limits.
  bool every_thickness_closes = true;
  for (float k : {100.0f, 200.0f, 300.0f}) {
    const float stiffness = stiffness_factor(4000000.0f, 0.15f, k);
    for (int32_t t = 1; t <= catalogue.aircraft_type_count; ++t) {
      const AircraftType& type = catalogue.aircraft[t];
      if (type.aircraft_name == "LIGHT AC") continue;
      for (GearOrientation option : {GearOrientation::parallel, GearOrientation::angled}) {
        // 1200 annual departures over 20 years; a ratio of 3.48, for example, gives about 6897
        // coverages.
        float coverages = 1200.0f * 20.0f / type.pass_to_coverage_ratio;
        for (float strength : {600.0f, 750.0f}) {
          // Each aircraft is taken at its full catalogue gross load, in both orientations and with
          // a weaker and a stronger concrete.
          const SlabIteration r =
              slab_thickness_routine(type, option, stiffness, coverages, strength, type.gross_load);
          every_thickness_closes = every_thickness_closes && r.closed;
          const float h = r.thickness;
          // Aircraft under 30000 lb (the light twins) may need less than 5 in.
          if (type.gross_load >= 30000.0f) {
            EXPECT_GT(h, 5.0f) << type.aircraft_name << " k " << k << " R " << strength;
          } else {
            EXPECT_GT(h, 2.0f) << type.aircraft_name << " k " << k << " R " << strength;
          }
          // The upper limit is the same for light and heavy aircraft; only the lower one depends
          // on the gross load.
          EXPECT_LT(h, 26.0f) << type.aircraft_name << " k " << k << " R " << strength;
        }
      }
    }
  }
  EXPECT_TRUE(every_thickness_closes);
}

}  // namespace
}  // namespace pave::rigid
