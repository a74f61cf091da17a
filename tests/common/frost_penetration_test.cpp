#include "common/core/frost_penetration.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/console/computation_messages.hpp"
#include "common/console/record.hpp"
#include "common/core/log_table_lookup.hpp"
#include "support/string_console.hpp"

namespace pave {
namespace {

struct FrostCase {
  float degree_days;
  float density;
  const char* depth;  // printed with 2 decimals
};

TEST(FrostDepth, WorkedValuesInsideAndBelowTheTable) {
  const FrostCase cases[] = {
      {1000.0f, 115.0f, " 51.00"},  // a table value
      {1500.0f, 115.0f, " 65.88"},  // between rows
      {1500.0f, 125.0f, " 73.93"},  // between rows and columns
      {4500.0f, 150.0f, "225.00"},  // last row, last column
      {100.0f, 100.0f, " 15.28"},   // below the first row: extrapolated
      {1000.0f, 90.0f, " 41.40"},   // below the first column: extrapolated
      {200.0f, 100.0f, " 20.50"},   // first table value
      {4500.0f, 100.0f, "125.00"},
  };
  for (const auto& c : cases) {
    const FrostDepth result = frost_depth(c.degree_days, c.density);
    ASSERT_TRUE(result.found) << c.degree_days << " " << c.density;
    EXPECT_EQ(real_field(result.depth, 6, 2), c.depth) << c.degree_days << " " << c.density;
  }
  EXPECT_NEAR(frost_depth(1000.0f, 115.0f).depth, 51.0f, 1e-4f);
  EXPECT_TRUE(frost_depth(3000.0f, 150.0f).found);  // a density of exactly 150 interpolates
}

// Every tabulated depth of frost penetration (in), by air freezing index (rows, degree
// days) and subgrade dry density (columns, lb/cu ft), as published. At a tabulated
// point the interpolation must return the table value itself, so a value mistyped
// in the table shows here even where the worked values above pass.
TEST(FrostDepth, EveryTabulatedPointGivesItsPublishedDepth) {
  const float densities[4] = {100.0f, 115.0f, 135.0f, 150.0f};
  const struct {
    float degree_days;
    float depth[4];
  } rows[] = {
      {200.0f, {20.5f, 21.5f, 23.8f, 25.5f}},      {400.0f, {27.5f, 30.5f, 35.0f, 38.5f}},
      {600.0f, {34.0f, 38.0f, 44.5f, 49.0f}},      {800.0f, {40.0f, 44.5f, 54.0f, 59.0f}},
      {1000.0f, {45.0f, 51.0f, 62.0f, 69.0f}},     {2000.0f, {69.5f, 79.0f, 102.0f, 113.0f}},
      {3000.0f, {92.0f, 105.0f, 140.0f, 156.0f}},  {4000.0f, {115.0f, 130.0f, 177.0f, 205.0f}},
      {4500.0f, {125.0f, 145.0f, 197.0f, 225.0f}},
  };
  for (const auto& row : rows) {
    for (int j = 0; j < 4; ++j) {
      const FrostDepth result = frost_depth(row.degree_days, densities[j]);
      ASSERT_TRUE(result.found) << row.degree_days << " " << densities[j];
      EXPECT_NEAR(result.depth, row.depth[j], 1e-4f) << row.degree_days << " " << densities[j];
    }
  }
}

TEST(FrostDepth, FailsBeyondTheTableAndWithoutDegreeDays) {
  const float failing[][2] = {
      {4501.0f, 115.0f},  // above the last row
      {1000.0f, 150.1f},  // above the last column
      {0.0f, 115.0f},     // no logarithm
      {-20.0f, 115.0f},
  };
  for (const auto& f : failing) {
    EXPECT_FALSE(frost_depth(f[0], f[1]).found) << f[0] << " " << f[1];
  }
}

std::string failure_screen() {
  return std::string(15, '\n') + std::string(20, ' ') + "INTERPOLATION ROUTINE FAILURE\n" +
         std::string(9, '\n') + "Press < ENTER > to continue. \n";
}

TEST(InterpolationFailure, ScreenAndPause) {
  testing_support::StringConsole io("\n");
  write_interpolation_failure(io.console);
  EXPECT_EQ(io.screen.str(), failure_screen());
  EXPECT_EQ(io.unread(), "");
}

// The same lookup on a table whose linear argument descends (loads from heavy to
// light), as the light-aircraft thickness table is laid out.
TEST(LogTable, DescendingLinearAxis) {
  const LogTable table({3.5f, 6.0f, 9.0f}, {30000.0f, 24000.0f, 20000.0f}, true,
                       {{23.0f, 19.0f, 17.0f}, {15.5f, 14.0f, 13.0f}, {12.2f, 11.0f, 10.1f}});
  EXPECT_NEAR(*table.lookup(6.0f, 24000.0f), 14.0f, 1e-4f);
  EXPECT_NEAR(*table.lookup(3.5f, 30000.0f), 23.0f, 1e-4f);
  // Midway in load between two rows: interpolated on the logarithm of the value.
  EXPECT_NEAR(*table.lookup(6.0f, 22000.0f), 13.49f, 0.01f);
  // Heavier than the first row: extrapolated from the first two rows.
  EXPECT_GT(*table.lookup(6.0f, 36000.0f), 15.5f);
  // Lighter than the last row, or stronger than the last column: no value.
  EXPECT_FALSE(table.lookup(6.0f, 19999.0f).has_value());
  EXPECT_FALSE(table.lookup(9.5f, 24000.0f).has_value());
}

}  // namespace
}  // namespace pave
