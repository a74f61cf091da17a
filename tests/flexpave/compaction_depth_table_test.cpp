// The whole compaction depth table, checked against a second transcription of the
// design method's table, made apart from the program's own: every compaction group
// with both soil types, so that a mistyped or shifted entry anywhere is found.
#include <gtest/gtest.h>

#include <array>

#include "flexpave/dialogue/compaction.hpp"

namespace pave::flex {
namespace {

struct GroupDepths {
  int32_t group;
  std::array<int32_t, 4> cohesionless;  // to 100, 95, 90, 85 % of maximum density
  std::array<int32_t, 4> cohesive;      // to 95, 90, 85, 80 % of maximum density
};

constexpr GroupDepths kTranscribedDepths[] = {
    {1, {8, 18, 32, 44}, {6, 9, 12, 17}},    {2, {10, 24, 36, 48}, {6, 9, 16, 20}},
    {3, {12, 30, 40, 52}, {6, 12, 19, 25}},  {4, {12, 28, 38, 50}, {6, 10, 17, 22}},
    {5, {17, 30, 42, 55}, {6, 12, 19, 25}},  {6, {19, 32, 46, 60}, {7, 14, 21, 28}},
    {7, {21, 37, 53, 69}, {8, 16, 24, 32}},  {8, {14, 26, 38, 49}, {6, 10, 17, 22}},
    {9, {17, 30, 43, 56}, {6, 12, 18, 26}},  {10, {20, 34, 48, 63}, {7, 14, 22, 29}},
    {11, {23, 41, 59, 76}, {9, 18, 27, 36}}, {12, {21, 36, 55, 70}, {8, 15, 20, 28}},
    {13, {23, 41, 59, 76}, {9, 18, 27, 36}}, {14, {23, 41, 59, 76}, {9, 18, 27, 36}},
    {15, {6, 9, 18, 24}, {4, 8, 12, 15}},    {16, {8, 12, 24, 36}, {6, 9, 12, 15}},
};

constexpr int32_t kCohesionless = 1;
constexpr int32_t kCohesive = 2;

TEST(CompactionDepthTable, EveryGroupAndSoilTypeMatchesTheMethodsTable) {
  static_assert(std::size(kTranscribedDepths) == 16, "one row per compaction group");
  for (const GroupDepths& row : kTranscribedDepths) {
    EXPECT_EQ(compaction_depths(row.group, kCohesionless), row.cohesionless)
        << "group " << row.group << ", cohesionless soil";
    EXPECT_EQ(compaction_depths(row.group, kCohesive), row.cohesive)
        << "group " << row.group << ", cohesive soil";
  }
}

}  // namespace
}  // namespace pave::flex
