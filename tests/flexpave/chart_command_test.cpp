// flexpave --chart: the committed example chart and section drawing, and the refusals.
#include "support/chart_command.hpp"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "common/files/json_results.hpp"

namespace pave::flex {
namespace {

const testing_support::ChartExample kExample{"flexpave", "FCRAFT.ZBX", "chart_b727_cbr",
                                             "runway_mix_frost"};

class ChartCommand : public testing_support::ChartCommandTest {};

TEST_F(ChartCommand, CommittedExampleChartIsWhatTheProgramDraws) {
  expect_committed_chart_is_regenerated(kExample);
}

// The cumulative damage of a mix against the thickness, a curve per aircraft.
TEST_F(ChartCommand, CommittedDamageChartIsWhatTheProgramDraws) {
  expect_committed_chart_is_regenerated(
      {"flexpave", "FCRAFT.ZBX", "chart_mix_damage_depth", "runway_mix_frost"});
}

TEST_F(ChartCommand, CommittedExampleSectionIsWhatTheProgramDraws) {
  expect_committed_section_is_regenerated(kExample);
}

// A point of the chart's CSV is the total that --design gives for a design file of
// the same inputs (a half-inch value, which the JSON writes exactly).
TEST_F(ChartCommand, ChartPointsAreWhatTheDesignRunGives) {
  copy_sources(kExample);
  const auto chart = run({"--catalogue", "data/FCRAFT.ZBX", "--chart", chart_file(kExample),
                          "--svg", "chart.svg", "--csv", "chart.csv"});
  ASSERT_EQ(chart.exit_status, 0) << chart.errors;
  const std::string csv = file_text("chart.csv");
  for (const auto& [departures, cbr] : {std::pair{"1200", "3"}, {"6000", "6.5"}, {"25000", "20"}}) {
    SCOPED_TRACE(std::string(departures) + " departures, CBR " + cbr);
    std::ofstream("point.toml") << "frost_code = -1\nsubgrade_cbr = " << cbr
                                << "\nbase_course = \"P-209\"\n[[mix]]\naircraft = "
                                   "\"B-727-200\"\nload = 172000\ndepartures = "
                                << departures << "\n";
    const auto design = run({"--catalogue", "data/FCRAFT.ZBX", "--design", "point.toml", "--json",
                             "point.json", "--force"});
    ASSERT_EQ(design.exit_status, 0) << design.errors;
    const Json json = Json::parse(file_text("point.json"));
    const float total = json["results"]["total_above_subgrade"]["thickness_in"].get<float>();
    const std::string row =
        "B-727-200,172000," + std::string(departures) + ",-1," + cbr + ",0,0,P-209,";
    const std::size_t at = csv.find("\r\n" + row);
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_EQ(std::strtof(csv.c_str() + at + 2 + row.size(), nullptr), total);
  }
}

TEST_F(ChartCommand, DesignRunDrawsTheSectionOfEachTrafficArea) {
  expect_section_drawn(kExample, "runway_mix_frost.toml",
                       {"CRITICAL", "NONCRIT", "EDGE", "SUBGRADE CBR 6.0"});
}

TEST_F(ChartCommand, RefusalsEndWithTheirStatusAndWriteNothing) {
  expect_refusals(kExample,
                  "must be \"subgrade_cbr\", \"departures\", \"load\", \"thickness\" or "
                  "\"aircraft\", found \"nothing\"");
}

}  // namespace
}  // namespace pave::flex
