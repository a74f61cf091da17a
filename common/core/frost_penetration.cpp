// The frost depth table and its lookup.
#include "common/core/frost_penetration.hpp"

#include "common/core/log_table_lookup.hpp"

namespace pave {

namespace {

// Depths of frost penetration (in) by degree days (rows) and dry density in lb/cu ft
// (columns 100, 115, 135, 150).
const LogTable& frost_depth_table() {
  static const LogTable table(
      {200.0f, 400.0f, 600.0f, 800.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f, 4500.0f},
      {100.0f, 115.0f, 135.0f, 150.0f}, false,
      {
          {20.5f, 21.5f, 23.8f, 25.5f},
          {27.5f, 30.5f, 35.0f, 38.5f},
          {34.0f, 38.0f, 44.5f, 49.0f},
          {40.0f, 44.5f, 54.0f, 59.0f},
          {45.0f, 51.0f, 62.0f, 69.0f},
          {69.5f, 79.0f, 102.0f, 113.0f},
          {92.0f, 105.0f, 140.0f, 156.0f},
          {115.0f, 130.0f, 177.0f, 205.0f},
          {125.0f, 145.0f, 197.0f, 225.0f},
      });
  return table;
}

}  // namespace

FrostDepth frost_depth(float degree_days, float dry_density) {
  if (!(degree_days > 0.0f)) return {};
  const auto depth = frost_depth_table().lookup(degree_days, dry_density);
  if (!depth) return {};
  return {true, *depth};
}

}  // namespace pave
