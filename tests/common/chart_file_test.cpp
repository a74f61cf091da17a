// The [chart] table: swept values are the floats a design file gives for the same
// numbers; defaults, lists, ranges and the problems of a bad table.
#include "common/frame/chart_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace pave::chart_file {
namespace {

using design_file::Document;
using design_file::Problem;

constexpr std::array<ChartInput, 2> kInputs = {{
    {"subgrade_cbr", "Subgrade CBR", "", chart::AxisScale::logarithmic, design_file::above(0)},
    {"departures", "Annual departures", "", chart::AxisScale::linear, design_file::above(0)},
}};
constexpr std::array<ChartResult, 1> kResults = {{{"total_thickness", "Total", "in", ""}}};

const ChartDefaults kDefaults{"subgrade_cbr",   "3", "4", "0.5", "departures", {"1200", "3000"},
                              "total_thickness"};

struct Read {
  std::optional<ChartRequest> request;
  std::vector<Problem> problems;
};

Read read(const std::string& text) {
  Document document(text);
  Read r;
  r.request = read_chart_table(document.root(), kInputs, kResults, kDefaults);
  r.problems = document.problems();
  return r;
}

TEST(ChartRange, EveryValueIsTheFloatOfItsDecimalText) {
  // 0.1 has no exact binary value: adding it up drifts, reading "0.3" does not.
  EXPECT_EQ(range_values(0.1, 0.5, 0.1), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
  const std::vector<float> cbr = range_values(3, 20, 0.5);
  ASSERT_EQ(cbr.size(), 35u);
  EXPECT_EQ(cbr.front(), 3.0f);
  EXPECT_EQ(cbr.back(), 20.0f);
  EXPECT_EQ(range_values(500, 750, 10).size(), 26u);
  EXPECT_EQ(range_values(1, 2, 0.3), (std::vector<float>{1.0f, 1.3f, 1.6f, 1.9f}));
  EXPECT_TRUE(range_values(5, 4, 1).empty());
  EXPECT_TRUE(range_values(1, 4, 0).empty());
}

TEST(ChartTable, EmptyTableGivesTheDefaults) {
  const Read r = read("[chart]\n");
  ASSERT_TRUE(r.request) << (r.problems.empty() ? "" : r.problems[0].problem);
  EXPECT_EQ(r.request->x, 0u);
  EXPECT_EQ(r.request->series, 1u);
  EXPECT_EQ(r.request->x_values, (std::vector<float>{3.0f, 3.5f, 4.0f}));
  EXPECT_EQ(r.request->series_values, (std::vector<float>{1200.0f, 3000.0f}));
}

TEST(ChartTable, ListsAndRangesAsWritten) {
  const Read r = read(
      "[chart]\nx = \"departures\"\nx_from = 1000\nx_to = 1900\nx_step = 300\n"
      "series = \"subgrade_cbr\"\nseries_values = [3.3, 6, 1e1]\n");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->x, 1u);
  EXPECT_EQ(r.request->x_values, (std::vector<float>{1000, 1300, 1600, 1900}));
  EXPECT_EQ(r.request->series_values, (std::vector<float>{std::strtof("3.3", nullptr), 6, 10}));
  const Read listed = read("[chart]\nx_values = [4, 2.7]\n");
  ASSERT_TRUE(listed.request);
  EXPECT_EQ(listed.request->x_values, (std::vector<float>{4.0f, std::strtof("2.7", nullptr)}));
}

// The last step of a range may fall within the tolerance of x_to and still lie above
// the float x_to reads as: 4.9999995 reads as the float below 5, and 3 + 2 x 1 = 5
// lies within a millionth of a step of it. No point lies beyond the end of its range;
// an x_to that reads as the float of the last step keeps that step.
TEST(ChartTable, RangeNeverRunsBeyondItsEnd) {
  ASSERT_LT(std::strtof("4.9999995", nullptr), 5.0f);
  const struct {
    const char* to;
    std::vector<float> values;
  } cases[] = {
      {"4.9999995", {3.0f, 4.0f}},
      {"5.0000001", {3.0f, 4.0f, 5.0f}},  // reads as 5
      {"5", {3.0f, 4.0f, 5.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const Read r = read(std::string("[chart]\nx_from = 3\nx_to = ") + c.to + "\nx_step = 1\n");
    ASSERT_TRUE(r.request) << (r.problems.empty() ? "" : r.problems[0].problem);
    EXPECT_EQ(r.request->x_values, c.values);
  }
}

TEST(ChartTable, ProblemsNameTheKeyAndLine) {
  const struct {
    std::string text;
    Problem first;
  } cases[] = {
      {"title = 1\n", {1, "chart", "missing: a chart file has a [chart] table (it may be empty)"}},
      {"[chart]\nx = \"cbr\"\n",
       {2, "chart.x", "must be \"subgrade_cbr\" or \"departures\", found \"cbr\""}},
      {"[chart]\nseries = \"subgrade_cbr\"\n",
       {2, "chart.series", "must differ from x, found \"subgrade_cbr\""}},
      {"[chart]\nx = \"departures\"\nseries = \"subgrade_cbr\"\n",
       {1, "chart.x_values",
        "missing: the values of departures: x_values, or x_from, x_to and x_step"}},
      {"[chart]\nx = \"departures\"\nseries = \"subgrade_cbr\"\nx_values = [1]\n",
       {1, "chart.series_values", "missing: the values of subgrade_cbr, one curve per value"}},
      {"[chart]\nx_values = [3, 0]\n", {2, "chart.x_values[2]", "must be greater than 0, found 0"}},
      {"[chart]\nx_values = 3\n", {2, "chart.x_values", "expected an array of numbers, found 3"}},
      {"[chart]\nx_values = []\n", {2, "chart.x_values", "must hold 1 to 500 values, found 0"}},
      {"[chart]\nx_from = 5\nx_to = 4\nx_step = 1\n",
       {3, "chart.x_to", "must not be below x_from (5), found 4"}},
      {"[chart]\nx_from = 5\nx_to = 6\n",
       {1, "chart.x_step", "missing: a range needs x_from, x_to and x_step"}},
      {"[chart]\nx_from = 1\nx_to = 1000\nx_step = 1\n",
       {4, "chart.x_step", "gives more than 500 points, found 1"}},
      {"[chart]\nx_values = [3]\nx_step = 1\n",
       {3, "chart.x_step", "not used together with x_values"}},
      {"[chart]\nseries_values = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]\n",
       {2, "chart.series_values", "must hold 1 to 10 values, found 11"}},
      {"[chart]\ny_axis = \"total_thickness\"\n", {2, "chart.y_axis", "unknown key"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The document holds the problems; a caller draws nothing from a file that has any.
    const Read r = read(c.text);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems.front(), c.first)
        << r.problems.front().line << " " << r.problems.front().key << ": "
        << r.problems.front().problem;
  }
}

}  // namespace
}  // namespace pave::chart_file
