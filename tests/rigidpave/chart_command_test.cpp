// rigidpave --chart: the committed example chart and section drawing, and the refusals.
#include "support/chart_command.hpp"

namespace pave::rigid {
namespace {

const testing_support::ChartExample kExample{"rigidpave", "RCRAFT.ZBX", "chart_b737_strength",
                                             "runway_overlay"};

class ChartCommand : public testing_support::ChartCommandTest {};

TEST_F(ChartCommand, CommittedExampleChartIsWhatTheProgramDraws) {
  expect_committed_chart_is_regenerated(kExample);
}

// The cumulative damage of a mix against the thickness, a curve per aircraft.
TEST_F(ChartCommand, CommittedDamageChartIsWhatTheProgramDraws) {
  expect_committed_chart_is_regenerated(
      {"rigidpave", "RCRAFT.ZBX", "chart_mix_damage_slab", "runway_overlay"});
}

TEST_F(ChartCommand, CommittedExampleSectionIsWhatTheProgramDraws) {
  expect_committed_section_is_regenerated(kExample);
}

TEST_F(ChartCommand, DesignRunDrawsTheSectionOfEachOverlay) {
  expect_section_drawn(kExample, "runway_overlay.toml",
                       {"UNBONDED", "FLEXIBLE", "EXISTING SLAB 12.0 in"});
}

TEST_F(ChartCommand, RefusalsEndWithTheirStatusAndWriteNothing) {
  expect_refusals(kExample,
                  "must be \"flexural_strength\", \"subgrade_k\", \"departures\", \"load\", "
                  "\"thickness\" or \"aircraft\", found \"nothing\"");
}

}  // namespace
}  // namespace pave::rigid
