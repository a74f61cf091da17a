// flexpave --chart: the committed example chart, and the refusals.
#include "support/chart_command.hpp"

namespace pave::flex {
namespace {

const testing_support::ChartExample kExample{"flexpave", "FCRAFT.ZBX", "chart_b727_cbr"};

class ChartCommand : public testing_support::ChartCommandTest {};

TEST_F(ChartCommand, CommittedExampleChartIsWhatTheProgramDraws) {
  expect_committed_chart_is_regenerated(kExample);
}

TEST_F(ChartCommand, DesignRunDrawsTheSectionOfEachTrafficArea) {
  expect_section_drawn(kExample, "runway_mix_frost.toml",
                       {"CRITICAL", "NONCRIT", "EDGE", "SUBGRADE CBR 6.0"});
}

TEST_F(ChartCommand, RefusalsEndWithTheirStatusAndWriteNothing) {
  expect_refusals(kExample,
                  "must be \"subgrade_cbr\", \"departures\" or \"load\", found \"nothing\"");
}

}  // namespace
}  // namespace pave::flex
