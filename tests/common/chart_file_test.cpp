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
using design_file::format_problem;
using design_file::Problem;

// The order matters: x and series of a request are indexes into this table, so 0 means
// subgrade_cbr and 1 means departures. The bound above(0) is what refuses a zero in x_values.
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

// The document ends with this function, so its problems are copied into the result. They are
// fetched after read_chart_table, which adds its own to them.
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
  // 17 / 0.5 is 34 steps, so 35 values with both ends.
  const std::vector<float> cbr = range_values(3, 20, 0.5);
  ASSERT_EQ(cbr.size(), 35u);
  EXPECT_EQ(cbr.front(), 3.0f);
  EXPECT_EQ(cbr.back(), 20.0f);
  EXPECT_EQ(range_values(500, 750, 10).size(), 26u);
  // The next value would be 2.2, past the end, so the list stops at 1.9: the end is a point only
  // when a step lands on it.
  EXPECT_EQ(range_values(1, 2, 0.3), (std::vector<float>{1.0f, 1.3f, 1.6f, 1.9f}));
  // An end below the start and a step of zero both give an empty list; adding zero would never
  // reach the end.
  EXPECT_TRUE(range_values(5, 4, 1).empty());
  EXPECT_TRUE(range_values(1, 4, 0).empty());
}

// The size of a range is counted without building its values, and is the number of
// values the range gives, under the double rounding of its steps and the end at the
// float of x_to. A step too small to move 5 in double arithmetic
// gives 5 over and over: 44,409 times for 1e-20 (steps 0 to 44,408 add less than half
// a unit in the last place of 5), without end for 1e-30.
TEST(ChartRange, SizeIsTheNumberOfValuesTheRangeGives) {
  const struct {
    double from, to, step;
    float last;
  } cases[] = {
      {0.1, 0.5, 0.1, 0.5f},
      {3, 20, 0.5, 20.0f},
      {1, 2, 0.3, 2.0f},
      {1, 500, 1, 500.0f},
      {0.1, 50, 0.1, 50.0f},
      {3, 4.9999995, 1, std::strtof("4.9999995", nullptr)},
      {3, 5.0000001, 1, std::strtof("5.0000001", nullptr)},
      {5, 5, 1e-17, 5.0f},
      {5, 5, 1e-20, 5.0f},
      {1e30, 1e30, 1e10, 1e30f},
      {5, 4, 1, 4.0f},
      {1, 4, 0, 4.0f},
      {1, 4, -1, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " by " << c.step);
    EXPECT_EQ(range_size(c.from, c.to, c.step, c.last),
              range_values(c.from, c.to, c.step, c.last).size());
  }
  EXPECT_EQ(range_size(5, 5, 1e-20, 5.0f), 44409u);
  EXPECT_GT(range_size(5, 5, 1e-30, 5.0f), kMaxPoints);
  EXPECT_GT(range_size(0, 1, 1e-300, 1.0f), kMaxPoints);
}

TEST(ChartTable, EmptyTableGivesTheDefaults) {
  const Read r = read("[chart]\n");
  // The request is dereferenced below, so its absence stops the test. The message looks at the
  // problem list only when it has an entry.
  ASSERT_TRUE(r.request) << (r.problems.empty() ? "" : r.problems[0].problem);
  EXPECT_EQ(r.request->x, 0u);
  EXPECT_EQ(r.request->series, 1u);
  EXPECT_EQ(r.request->x_values, (std::vector<float>{3.0f, 3.5f, 4.0f}));
  EXPECT_EQ(r.request->series_values, (std::vector<float>{1200.0f, 3000.0f}));
}

TEST(ChartTable, ListsAndRangesAsWritten) {
  // The roles are swapped against the defaults, so both sets of values are given. 1000 to 1900 by
  // 300 lands exactly on its end, and 1e1 reads as 10.
  const Read r = read(
      "[chart]\nx = \"departures\"\nx_from = 1000\nx_to = 1900\nx_step = 300\n"
      "series = \"subgrade_cbr\"\nseries_values = [3.3, 6, 1e1]\n");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->x, 1u);
  EXPECT_EQ(r.request->x_values, (std::vector<float>{1000, 1300, 1600, 1900}));
  EXPECT_EQ(r.request->series_values, (std::vector<float>{std::strtof("3.3", nullptr), 6, 10}));
  // 4 stays before 2.7: a list is neither sorted nor required to ascend.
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

// A range gives at most 500 points, counted as its values are computed: a step too
// small to move x_from in double arithmetic repeats it and is refused before any
// value is built, and 500 values that end half a step short of x_to are drawn.
TEST(ChartTable, RangesOfUpTo500Points) {
  const struct {
    const char* from;
    const char* to;
    const char* step;
    std::size_t points;  // 0: refused
  } cases[] = {
      {"1", "500", "1", 500},    {"1", "500.5", "1", 500},  {"1", "501", "1", 0},
      {"0.1", "50", "0.1", 500}, {"0.1", "50.1", "0.1", 0}, {"5", "5", "1e-15", 1},
      {"5", "5", "1e-20", 0},    {"5", "5", "1e-30", 0},    {"0.001", "1e30", "1e-30", 0},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[chart]\nx_from = ") + c.from + "\nx_to = " + c.to +
                             "\nx_step = " + c.step + "\n";
    SCOPED_TRACE(text);
    const Read r = read(text);
    if (c.points == 0) {
      ASSERT_EQ(r.problems.size(), 1u);
      EXPECT_EQ(
          r.problems[0],
          (Problem{4, "chart.x_step", std::string("gives more than 500 points, found ") + c.step}));
      continue;
    }
    ASSERT_TRUE(r.request) << r.problems.at(0).problem;
    ASSERT_EQ(r.request->x_values.size(), c.points);
    EXPECT_EQ(r.request->x_values.front(), std::strtof(c.from, nullptr));
  }
}

// A range must give distinct points: one whose first stored value is already past
// x_to gives none, and a step below the resolution of the stored values repeats them.
TEST(ChartTable, RangesWithoutDistinctPointsAreRefused) {
  const struct {
    const char* from;
    const char* to;
    const char* step;
    Problem problem;
  } cases[] = {
      {"1.000000055",
       "1.000000055",
       "1",
       {3, "chart.x_to", "gives no points from x_from = 1.000000055, found 1.000000055"}},
      {"5",
       "5",
       "1e-17",
       {4, "chart.x_step",
        "is too small: the values of the range repeat as the design stores them (to about 7 "
        "digits), found 1e-17"}},
      {"5",
       "5.000001",
       "1e-8",
       {4, "chart.x_step",
        "is too small: the values of the range repeat as the design stores them (to about 7 "
        "digits), found 1e-8"}},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[chart]\nx_from = ") + c.from + "\nx_to = " + c.to +
                             "\nx_step = " + c.step + "\n";
    SCOPED_TRACE(text);
    const Read r = read(text);
    EXPECT_FALSE(r.request);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0], c.problem);
  }
}

// The numbers of a range are read as TOML reads them: digit separators, and integers
// in hexadecimal, octal and binary, give the same range as plain decimals.
TEST(ChartTable, RangeNumbersAsTheFileWritesThem) {
  const struct {
    const char* from;
    const char* to;
    const char* step;
  } cases[] = {
      {"1000", "1900", "300"},          {"1_000", "1_900", "3_00"},
      {"1_000.0", "1_9_00", "3e0_2"},   {"0x3E8", "0o3554", "0b100101100"},
      {"+1e3", "1_900.000_1", "300.0"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[chart]\nx = \"departures\"\nx_from = ") + c.from +
                             "\nx_to = " + c.to + "\nx_step = " + c.step +
                             "\nseries = \"subgrade_cbr\"\nseries_values = [6]\n";
    SCOPED_TRACE(text);
    const Read r = read(text);
    ASSERT_TRUE(r.request) << r.problems.at(0).problem;
    EXPECT_EQ(r.request->x_values, (std::vector<float>{1000, 1300, 1600, 1900}));
  }
}

// A list longer than its limit is one problem, found from the length of the array
// before its values are read: 50,000 values that are each out of range give that
// one line, not 50,000.
TEST(ChartTable, LongListsAreOneProblem) {
  std::string zeros = "0";
  for (int i = 1; i < 50000; ++i) zeros += ", 0";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"[chart]\nx_values = [" + zeros + "]\n",
       "f:2: chart.x_values: must hold 1 to 500 values, found 50000"},
      {"[chart]\nseries_values = [" + zeros + "]\n",
       "f:2: chart.series_values: must hold 1 to 10 values, found 50000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const Read r = read(c.text);
    EXPECT_FALSE(r.request);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(format_problem("f", r.problems.front()), c.problem);
    EXPECT_EQ(r.problems.size(), 1u);
  }
}

TEST(ChartTable, ProblemsNameTheKeyAndLine) {
  // A missing key is reported at the line of the [chart] heading, a bad value at its own line.
  // Array elements count from 1, so the zero in [3, 0] is x_values[2]. The range 1 to 1000 by 1
  // would give 1000 points, twice the limit of 500.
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
    // front() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(r.problems.empty());
    // Only the first problem is compared; further ones may follow it.
    EXPECT_EQ(r.problems.front(), c.first)
        << r.problems.front().line << " " << r.problems.front().key << ": "
        << r.problems.front().problem;
  }
}

}  // namespace
}  // namespace pave::chart_file
