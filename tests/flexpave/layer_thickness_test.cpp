#include "flexpave/core/layer_thickness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pave::flex {
namespace {

struct Section {
  float base;
  std::array<float, 4> subbase;   // [1..3]
  std::array<float, 5> replaced;  // table_layer_thickness [1..4]
};

// Distributes the totals (subgrade first, then above subbase 1..n) with the given
// surface and minimum base.
Section distribute(std::vector<float> totals, float surface, float minimum_base) {
  const int32_t subbase_count = int32_t(totals.size()) - 1;
  SubbaseTable<float> above_subbase{};
  for (int j = 1; j <= subbase_count; ++j) above_subbase[j] = totals[j];
  const LayerSection s =
      distribute_layers(totals[0], above_subbase, subbase_count, {minimum_base, surface});
  Section out{s.base_thickness, {}, {}};
  for (int j = 1; j <= 3; ++j) out.subbase[j] = s.subbase_thickness[j];
  for (int k = 1; k <= 4; ++k) out.replaced[k] = s.table_layer_thickness[k];
  return out;
}

void expect_section(const Section& got, float base, std::array<float, 3> subbases,
                    std::array<float, 4> replaced) {
  EXPECT_FLOAT_EQ(got.base, base);
  for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(got.subbase[j], subbases[j - 1]) << "subbase " << j;
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(got.replaced[k], replaced[k - 1]) << "table " << k;
}

TEST(DistributeLayers, NoSubbases) {
  expect_section(distribute({20.0f}, 4.0f, 6.0f), 16.0f, {0, 0, 0}, {0, 0, 0, 0});
  // Below the minimum: the base becomes the minimum, the section S + minimum base.
  expect_section(distribute({9.0f}, 4.0f, 6.0f), 6.0f, {0, 0, 0}, {5.0f, 0, 0, 0});
  // A surface thicker than the total: the negative base is kept for the table.
  expect_section(distribute({3.0f}, 4.0f, 6.0f), 6.0f, {0, 0, 0}, {-1.0f, 0, 0, 0});
}

TEST(DistributeLayers, OneSubbase) {
  // 24.0 above the subgrade, 10.5 above the subbase: SB1 = 13.5, B = 6.5.
  expect_section(distribute({24.0f, 10.5f}, 4.0f, 6.0f), 6.5f, {13.5f, 0, 0}, {0, 0, 0, 0});
  // 9.0 above the subbase: B = 5.0 is raised to 6 and the subbase thinned to 14.0.
  expect_section(distribute({24.0f, 9.0f}, 4.0f, 6.0f), 6.0f, {14.0f, 0, 0}, {5.0f, 15.0f, 0, 0});
  // A subbase weaker than the subgrade beneath it needs more above it: thickness 0.
  expect_section(distribute({20.0f, 22.0f}, 4.0f, 6.0f), 16.0f, {0, 0, 0}, {0, 0, 0, 0});
  // Raising the base takes the whole subbase and more: the section grows.
  expect_section(distribute({11.0f, 10.5f}, 4.0f, 8.0f), 8.0f, {0, 0, 0}, {6.5f, 0.5f, 0, 0});
}

TEST(DistributeLayers, ThreeSubbasesThinnedFromTheTop) {
  // SB1 = 16, SB2 = 3, SB3 = 0.5, B = 6.5 raised to 8: the top subbase would be
  // 11 - 8 - 4 < 0, so it becomes 0 and subbase 2 is recomputed as 14 - 8 - 4 = 2.
  expect_section(distribute({30.0f, 14.0f, 11.0f, 10.5f}, 4.0f, 8.0f), 8.0f, {16.0f, 2.0f, 0.0f},
                 {6.5f, 0.0f, 3.0f, 0.5f});
  // Without a raise the section adds up to the total above the subgrade.
  expect_section(distribute({30.0f, 20.0f, 14.0f, 10.5f}, 4.0f, 6.0f), 6.5f, {10.0f, 6.0f, 3.5f},
                 {0, 0, 0, 0});
  // The top subbase absorbs the raise alone.
  expect_section(distribute({30.0f, 20.0f, 14.0f, 10.5f}, 4.0f, 8.0f), 8.0f, {10.0f, 6.0f, 2.0f},
                 {6.5f, 0, 0, 3.5f});
}

struct MinimumCase {
  int32_t base_class;
  float load;
  float minimum_base;
};

TEST(SetLayerMinimums, MinimumBaseByClassAndLoad) {
  const MinimumCase cases[] = {
      {1, 49999.0f, 4.0f},  {1, 50000.0f, 6.0f},  {2, 99999.0f, 6.0f},  {2, 100000.0f, 8.0f},
      {3, 249999.0f, 6.0f}, {3, 250000.0f, 8.0f}, {4, 399999.0f, 6.0f}, {4, 400000.0f, 8.0f},
      {5, 599999.0f, 6.0f}, {5, 600000.0f, 8.0f}, {6, 124999.0f, 4.0f}, {6, 125000.0f, 6.0f},
      {0, 50000.0f, 6.0f},  {7, 49000.0f, 4.0f},  {9, 100000.0f, 6.0f},
  };
  for (const auto& c : cases) {
    AircraftType type;
    type.min_base_class = c.base_class;
    // The design load of the pass, that of the controlling entry.
    const LayerMinimums s = layer_minimums(type, c.load, 0.0f, 209);
    EXPECT_EQ(s.minimum_base_thickness, c.minimum_base)
        << "class " << c.base_class << " load " << c.load;
  }
}

TEST(SetLayerMinimums, SurfaceForHeavyTrafficAndAggregateBase) {
  struct Case {
    float departures;
    int32_t base_item;
    float surface;
  } cases[] = {
      {25000.0f, 209, 4.0f},
      {25000.5f, 209, 5.0f},
      {1000.0f, 208, 5.0f},
      {30000.0f, 208, 6.0f},
  };
  for (const auto& c : cases) {
    AircraftType type;
    type.min_surface_thickness = 4;
    const LayerMinimums s = layer_minimums(type, 100000.0f, c.departures, c.base_item);
    EXPECT_EQ(s.surface_thickness, c.surface) << c.departures << " " << c.base_item;
  }
}

}  // namespace
}  // namespace pave::flex
