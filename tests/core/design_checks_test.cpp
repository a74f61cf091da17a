// The design checks of both cores, on design results written out in code: the frost
// protection at its two limits, the fitted range of the rigid stress model, the
// existing slab of an overlay, and when each check is made.
#include "flexpave/core/design_checks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/design_check.hpp"
#include "rigidpave/core/design_checks.hpp"

namespace pave {
namespace {

TEST(DesignChecks, FrostProtectionAtItsLimits) {
  const struct {
    float total;  // in
    float depth;  // in
    bool passed;
    std::string message;
  } cases[] = {
      {40.0f, 38.0f, true,
       "complete frost protection: the total pavement thickness, 40.00 in, is at least the "
       "depth of frost penetration, 38.00 in"},
      {38.0f, 38.0f, true,
       "complete frost protection: the total pavement thickness, 38.00 in, is at least the "
       "depth of frost penetration, 38.00 in"},
      {26.0f, 40.0f, true,
       "limited subgrade frost penetration: the total pavement thickness, 26.00 in, is at "
       "least 65 % of the depth of frost penetration (26.00 in of 40.00 in) but less than the "
       "full depth, so complete frost protection is not met"},
      {35.5f, 59.08f, false,
       "the total pavement thickness, 35.50 in, is less than 65 % of the depth of frost "
       "penetration (38.40 in of 59.08 in): neither limited subgrade frost penetration nor "
       "complete frost protection is met"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    const DesignCheck check = frost_protection_check(c.total, c.depth);
    EXPECT_EQ(check.id, "frost");
    EXPECT_EQ(check.passed, c.passed);
    EXPECT_EQ(check.message, c.message);
  }
}

// A flexible design whose critical area holds a 4 in surface, a 6 in base and two
// subbases of 8 and 10 in: 28 in in all.
flex::FlexDesign flexible_design() {
  flex::FlexDesign design;
  design.areas.subbase_count = 2;
  design.areas.areas[0].surface_thickness = 4.0f;
  design.areas.areas[0].layer_thickness = {0.0f, 6.0f, 8.0f, 10.0f, 0.0f};
  design.areas.areas[1].surface_thickness = 99.0f;  // another area: not counted
  return design;
}

TEST(DesignChecks, FlexibleFrostCheckOnTheCriticalTotalWhenFrostIsConsidered) {
  const struct {
    int32_t frost_code;
    float depth;               // in
    std::vector<bool> passed;  // one per check made
  } cases[] = {
      {-1, 50.0f, {}},      // frost not considered
      {0, 0.0f, {}},        // no depth (no frost data, or a failed lookup)
      {0, 28.0f, {true}},   // 28 in: complete protection
      {2, 43.0f, {true}},   // a frost group, 65 % of 43 in is 27.95 in
      {3, 43.1f, {false}},  // 65 % of 43.1 in is 28.015 in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    flex::FlexInputs inputs;
    inputs.subgrade_frost_code = c.frost_code;
    inputs.frost_penetration = c.depth;
    const DesignChecks checks = flex::design_checks(inputs, flexible_design());
    ASSERT_EQ(checks.size(), c.passed.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
      EXPECT_EQ(checks[i].passed, c.passed[i]);
      EXPECT_NE(checks[i].message.find("thickness, 28.00 in"), std::string::npos)
          << checks[i].message;
    }
  }
  flex::LightDesign light;
  light.section.surface_thickness = 2.0f;
  light.section.base_thickness = 3.0f;
  light.section.subbase_thickness[1] = 5.0f;
  flex::FlexInputs inputs;
  inputs.subgrade_frost_code = 1;
  inputs.frost_penetration = 20.0f;
  const DesignChecks checks = flex::light_design_checks(inputs, light);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_FALSE(checks[0].passed);
  EXPECT_NE(checks[0].message.find("thickness, 10.00 in"), std::string::npos);
}

// A new rigid pavement whose slab iterated to 10 in on a foundation of stiffness
// factor `factor` (in): l = (1000 factor)^(1/4).
rigid::RigidDesign rigid_design(float factor) {
  rigid::RigidDesign design;
  design.stiffness_factor = factor;
  design.slab.last_iterate = 10.0f;
  design.new_pavement.emplace();
  (*design.new_pavement)[0].shown_thickness = 12.0f;
  return design;
}

TEST(DesignChecks, RigidStressModelWithinItsFittedRadius) {
  const struct {
    float factor;  // in
    bool passed;
    std::string l;
  } cases[] = {
      {150.0f, false, "l = 19.7 in, is outside"},
      {160.0f, true, "l = 20.0 in, is within"},
      {40960.0f, true, "l = 80.0 in, is within"},
      {42000.0f, false, "l = 80.5 in, is outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l);
    const DesignChecks checks = rigid::design_checks(rigid::RigidInputs{}, rigid_design(c.factor));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].id, "stress_model");
    EXPECT_EQ(checks[0].passed, c.passed);
    EXPECT_NE(checks[0].message.find(c.l), std::string::npos) << checks[0].message;
    EXPECT_EQ(checks[0].message.find("extrapolated") != std::string::npos, !c.passed);
  }
}

TEST(DesignChecks, RigidFrostAndOverlayChecks) {
  // Frost considered: the critical slab and the bases under it against the depth.
  rigid::RigidInputs inputs;
  inputs.frost_considered = true;
  inputs.frost_penetration = 30.0f;
  inputs.frost_code = 2;
  inputs.nonfrost_base_thickness = 8.0f;
  inputs.stabilized_base_thickness = 4.0f;
  DesignChecks checks = rigid::design_checks(inputs, rigid_design(1000.0f));
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[0].id, "frost");
  EXPECT_TRUE(checks[0].passed);
  EXPECT_NE(checks[0].message.find("thickness, 24.00 in"), std::string::npos);

  // An overlay: the existing slab without the overlay for the frost, then one check
  // per traffic area, failed where the existing slab alone carries the traffic.
  rigid::RigidDesign overlay = rigid_design(1000.0f);
  overlay.new_pavement.reset();
  overlay.overlay.emplace();
  const float needed[3] = {14.0f, 12.6f, 9.8f};
  for (std::size_t a = 0; a < 3; ++a) {
    overlay.overlay->areas[a].required.computed = needed[a];
    overlay.overlay->areas[a].effective_existing_thickness = 12.6f;
  }
  inputs.base_slab_thickness = 10.0f;
  checks = rigid::design_checks(inputs, overlay);
  ASSERT_EQ(checks.size(), 5u);
  EXPECT_NE(checks[0].message.find("thickness, 22.00 in"), std::string::npos);
  const struct {
    const char* id;
    bool passed;
  } areas[] = {{"overlay_critical", true}, {"overlay_noncritical", false}, {"overlay_edge", false}};
  for (std::size_t a = 0; a < 3; ++a) {
    EXPECT_EQ(checks[a + 2].id, areas[a].id);
    EXPECT_EQ(checks[a + 2].passed, areas[a].passed) << checks[a + 2].message;
  }
  EXPECT_EQ(checks[2].message,
            "critical area: the effective thickness of the existing slab, 12.60 in of new "
            "concrete, is less than the 14.00 in of new slab needed: the overlay makes up the "
            "difference");
  EXPECT_EQ(checks[4].message,
            "edge area: the effective thickness of the existing slab, 12.60 in of new concrete, "
            "is at least the 9.80 in of new slab needed: the existing slab carries the traffic "
            "alone, and the overlays shown are their minimum thicknesses");
}

}  // namespace
}  // namespace pave
