#include "rigidpave/dialogue/traffic_mix_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rigid_shell_support.hpp"
#include "rigidpave/core/light_design.hpp"

namespace pave::rigid {
namespace {

using testing::StringConsole;

// The IDs shown on each row of the catalogue list, read back from its records.
std::vector<std::string> list_rows(const Catalogue& state) {
  std::vector<std::string> rows;
  const Lines list = aircraft_list(state);
  const auto& records = list.records();
  // 8 empty lines, heading, dashes, empty line; then the rows; then 5 empty lines.
  for (std::size_t i = 11; i + 5 < records.size(); ++i) {
    std::string ids;
    const std::string& r = records[i];
    for (std::size_t at = 10; at + 2 <= r.size(); at += 2 + 2 + 13 + 5) {
      if (!ids.empty()) ids += ",";
      ids += std::to_string(std::stoi(r.substr(at, 2)));
    }
    rows.push_back(ids);
  }
  return rows;
}

TEST(AircraftList, FilledColumnByColumn) {
  struct Case {
    int32_t n;
    std::vector<std::string> rows;
  } cases[] = {
      {1, {"1"}},
      {2, {"1,2"}},
      {3, {"1,2,3"}},
      {4, {"1,3,4", "2"}},
      {5, {"1,3,5", "2,4"}},
      {7, {"1,4,6", "2,5,7", "3"}},
      {8, {"1,4,7", "2,5,8", "3,6"}},
  };
  for (const Case& c : cases) {
    Catalogue state = shell_catalogue();
    state.aircraft_type_count = c.n;
    for (int32_t i = 1; i <= c.n; ++i) {
      state.aircraft[i].aircraft_name = "AC";
    }
    EXPECT_EQ(list_rows(state), c.rows) << "N = " << c.n;
  }
}

TEST(AircraftList, EntryLayout) {
  const Catalogue state = shell_catalogue();
  const Lines list = aircraft_list(state);
  const auto& records = list.records();
  EXPECT_EQ(records[8], "          ID    AIRCRAFT        ID    AIRCRAFT        ID    AIRCRAFT");
  EXPECT_EQ(records[11], "           1  SINGLE-45          2  LIGHT AC           3  WIDE-9      W");
  EXPECT_EQ(records.size(), 17u);  // one row, then 5 empty lines
}

// The traffic-mix tests choose from the small catalogue, read for each test so that a
// reader that fails shows as failed tests rather than a test program that cannot start.
class TrafficMix : public ::testing::Test {
 protected:
  void SetUp() override { catalogue = shell_catalogue(); }

  Catalogue catalogue;
};

// Light aircraft chosen first: the load fixes the slab thickness, and more than
// 30000 lb is refused with its message (0 takes the standard load again).
TEST_F(TrafficMix, LightAircraftSlabThicknessFromTheLoad) {
  struct Case {
    const char* answers;
    float load;
    float thickness;
  } cases[] = {
      {"2\n0\n", 12500.0f, 5.0f},
      {"2\n12500.5\n", 12500.5f, 6.0f},
      {"2\n30000\n", 30000.0f, 6.0f},
      {"2\n30000.5\n-1\n20000\n", 20000.0f, 6.0f},
  };
  for (const Case& c : cases) {
    RigidInputs state;
    StringConsole io(c.answers);
    const bool light = enter_traffic_mix(catalogue, state, io.console, true);
    EXPECT_TRUE(light) << c.answers;
    EXPECT_EQ(state.traffic.mix_count, 1);
    EXPECT_EQ(state.traffic.mix[1].mix_design_load, c.load) << c.answers;
    EXPECT_EQ(light_slab_thickness_for_load(state.traffic.mix[1].mix_design_load), c.thickness)
        << c.answers;
    EXPECT_EQ(state.design_aircraft_label, padded("SELECTED AIRCRAFT", 30));
  }
  RigidInputs state;
  StringConsole io("2\n30001\n0\n");
  enter_traffic_mix(catalogue, state, io.console, true);
  EXPECT_NE(io.screen.str().find("\n\nFOR LIGHT AIRCRAFT, LOAD MAY NOT EXCEED 30000 LBS.\n\n"),
            std::string::npos);
}

TEST_F(TrafficMix, LightAircraftAfterAnotherEndsTheSelection) {
  RigidInputs state;
  StringConsole io("1\n0\n1000\n2\n\n");
  const bool light = enter_traffic_mix(catalogue, state, io.console, true);
  EXPECT_EQ(state.traffic.mix_count, 1);
  EXPECT_EQ(state.traffic.mix[1].mix_type, 1);
  EXPECT_FALSE(light);
  EXPECT_NE(io.screen.str().find("YOU MAY NOT MIX A LIGHT AIRCRAFT WITH OTHER AIRCRAFT"),
            std::string::npos);
}

// From the review screen the mix starts empty, and a refused light aircraft does not
// leave it empty: the selection goes on.
TEST_F(TrafficMix, ReviewEntryStartsEmptyAndRefusesTheLightAircraft) {
  RigidInputs state;
  state.traffic.mix_count = 2;
  StringConsole io("2\n\n3\n500000\n700\n3\n0\n300\n0\n");
  const bool light = enter_traffic_mix(catalogue, state, io.console, false);
  EXPECT_EQ(state.traffic.mix_count, 2);
  EXPECT_EQ(state.traffic.mix[1].mix_design_load, 500000.0f);
  EXPECT_EQ(state.traffic.mix[1].mix_departures, 700.0f);
  EXPECT_EQ(state.traffic.mix[2].mix_design_load, 900000.0f);
  EXPECT_FALSE(light);
  EXPECT_NE(io.screen.str().find("NO AIRCRAFT HAS BEEN SELECTED, C H O O S E  A G A I N"),
            std::string::npos);
}

TEST_F(TrafficMix, DeparturesOfZeroOrBelowAreAskedAgain) {
  RigidInputs state;
  StringConsole io("1\n0\n0\n-20\n,\n250\n0\n");
  enter_traffic_mix(catalogue, state, io.console, true);
  EXPECT_EQ(state.traffic.mix[1].mix_departures, 250.0f);
  const std::string screen = io.screen.str();
  // The zero has its message, the negative answer only the prompt again. Neither is
  // stored, so the null answer judges the entry's first value, 0: the message again.
  std::size_t messages = 0;
  for (std::size_t at = screen.find("EQUAL ZERO"); at != std::string::npos;
       at = screen.find("EQUAL ZERO", at + 1)) {
    ++messages;
  }
  EXPECT_EQ(messages, 2u);
  std::size_t prompts = 0;
  for (std::size_t at = screen.find("ENTER NUMBER OF DESIGN DEPARTURES."); at != std::string::npos;
       at = screen.find("ENTER NUMBER OF DESIGN DEPARTURES.", at + 1)) {
    ++prompts;
  }
  EXPECT_EQ(prompts, 4u);
}

TEST_F(TrafficMix, HoldsAtMostFiftyEntries) {
  std::string answers;
  for (int i = 0; i < 50; ++i) answers += "1\n0\n100\n";
  answers += "3\n";
  RigidInputs state;
  StringConsole io(answers);
  enter_traffic_mix(catalogue, state, io.console, true);
  EXPECT_EQ(state.traffic.mix_count, 50);
  EXPECT_NE(io.screen.str().find("\nTHE TRAFFIC MIX HOLDS AT MOST 50 AIRCRAFT\n"),
            std::string::npos);
}

}  // namespace
}  // namespace pave::rigid
