// The design cores alone: this test program links flexpave_core and rigidpave_core
// and no other library of the project (no console, no files, no drawing), so a core
// that came to depend on another layer would not link here. The catalogue records are
// those of the DC-9-32 in the shipped sample catalogues, written out in code.
#include <gtest/gtest.h>

#include "flexpave/core/flex_design.hpp"
#include "rigidpave/core/rigid_design.hpp"

namespace pave {
namespace {

TEST(DesignCores, FlexibleDesignOfOneAircraftOnTheCoreAlone) {
  flex::Catalogue catalogue;
  flex::AircraftType& dc9 = catalogue.aircraft[1];
  dc9.aircraft_name = "DC-9-32";
  dc9.main_gear_wheels = 4;
  dc9.alpha_curve = 2;
  dc9.wheels_per_gear = 2;
  dc9.main_gear_load_fraction = 0.924f;
  dc9.gear_type = 2;
  dc9.tire_contact_area = 160.95f;
  dc9.gross_load = 108000.0f;
  dc9.pass_to_coverage_ratio = 3.48f;
  dc9.pass_to_coverage_ratio_2 = 3.48f;
  dc9.min_surface_thickness = 4;
  dc9.min_base_class = 2;
  dc9.eswl_factor = {0.0f,    0.5703f, 0.6291f, 0.7484f, 0.8559f, 0.9099f,
                     0.9391f, 0.9564f, 0.9674f, 0.9747f, 0.9798f};
  catalogue.aircraft_type_count = 1;

  flex::FlexInputs inputs;
  inputs.traffic.mix_count = 1;
  inputs.traffic.mix[1] = MixEntry{1, 108000.0f, 3000.0f};
  inputs.subgrade_frost_code = -1;
  inputs.subgrade_cbr = 6.0f;
  inputs.subbase_count = 0;
  inputs.base_item = 209;
  const flex::FlexDesign design = flex::design(catalogue, inputs);
  EXPECT_TRUE(design.above_subgrade.closed);
  EXPECT_GT(design.above_subgrade.thickness, 0.0f);
  EXPECT_EQ(design.controlling.controlling_entry, 1);
}

TEST(DesignCores, RigidDesignOfOneAircraftOnTheCoreAlone) {
  rigid::Catalogue catalogue;
  rigid::AircraftType& dc9 = catalogue.aircraft[1];
  dc9.aircraft_name = "DC-9-32";
  dc9.gross_load = 108000.0f;
  dc9.gear_divisor = 2.0f;
  dc9.main_gear_load_fraction = 0.924f;
  dc9.pass_to_coverage_ratio = 3.48f;
  dc9.gear_type = 2;
  dc9.main_gear_wheels = 4;
  dc9.stress_coef_a = {0.0f, -0.588378f, -0.588378f};
  dc9.stress_coef_b = {0.0f, 0.083737f, 0.083737f};
  dc9.stress_coef_c = {0.0f, 0.140620f, 0.140620f};
  catalogue.aircraft_type_count = 1;

  rigid::RigidInputs inputs;
  inputs.traffic.mix_count = 1;
  inputs.traffic.mix[1] = MixEntry{1, 108000.0f, 3000.0f};
  inputs.pavement_type = rigid::PavementType::new_pavement;
  inputs.design_option = rigid::GearOrientation::parallel;
  inputs.frost_considered = false;
  inputs.subgrade_k = 150.0f;
  inputs.new_concrete_strength = 650.0f;
  const rigid::RigidDesign design = rigid::design(catalogue, inputs);
  EXPECT_TRUE(design.slab.closed);
  EXPECT_GT(design.slab.thickness, 0.0f);
  ASSERT_TRUE(design.new_pavement.has_value());
}

}  // namespace
}  // namespace pave
