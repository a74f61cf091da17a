// Layer minimums and the layer distribution of the flexible section.
#include "flexpave/core/layer_thickness.hpp"

namespace pave::flex {

namespace {

// Minimum base of a base class for design load w: the smaller value below the
// class threshold, the larger at or above it.
float minimum_base_for(int32_t base_class, float w) {
  switch (base_class) {
    case 2:
      return w >= 100000.0f ? 8.0f : 6.0f;
    case 3:
      return w >= 250000.0f ? 8.0f : 6.0f;
    case 4:
      return w >= 400000.0f ? 8.0f : 6.0f;
    case 5:
      return w >= 600000.0f ? 8.0f : 6.0f;
    case 6:
      return w >= 125000.0f ? 6.0f : 4.0f;
    default:
      return w >= 50000.0f ? 6.0f : 4.0f;
  }
}

}  // namespace

LayerMinimums layer_minimums(const AircraftType& type, float design_load,
                             float equivalent_departures, int32_t base_item) {
  LayerMinimums minimums;
  minimums.minimum_base_thickness = minimum_base_for(type.min_base_class, design_load);
  minimums.surface_thickness = float(type.min_surface_thickness);
  if (equivalent_departures > 25000.0f) minimums.surface_thickness += 1.0f;
  if (base_item == 208) minimums.surface_thickness += 1.0f;
  return minimums;
}

LayerSection distribute_layers(float above_subgrade, const SubbaseTable<float>& above_subbase,
                               int32_t subbase_count, const LayerMinimums& minimums) {
  LayerSection section;
  section.minimum_base_thickness = minimums.minimum_base_thickness;
  section.surface_thickness = minimums.surface_thickness;
  const float t0 = above_subgrade;
  const auto& t = above_subbase;
  const float s = section.surface_thickness;
  const int32_t n = subbase_count;
  auto& sb = section.subbase_thickness;

  sb[1] = sb[2] = sb[3] = 0.0f;
  if (n >= 1) {
    sb[1] = t0 - t[1];
    if (sb[1] < 0.0f) sb[1] = 0.0f;
  }
  if (n >= 2) {
    sb[2] = t0 - t[2] - sb[1];
    if (sb[2] < 0.0f) sb[2] = 0.0f;
  }
  if (n >= 3) {
    sb[3] = t0 - t[3] - sb[2] - sb[1];
    if (sb[3] < 0.0f) sb[3] = 0.0f;
  }
  float base = t0 - sb[1] - sb[2] - sb[3] - s;

  auto& replaced = section.table_layer_thickness;
  replaced.fill(0.0f);
  if (section.minimum_base_thickness > base) {
    replaced[1] = base;
    base = section.minimum_base_thickness;
    // Thin the subbases from the one directly under the base downward.
    for (int32_t k = n; k >= 1; --k) {
      replaced[k + 1] = sb[k];
      const float total_below = k == 1 ? t0 : t[k - 1];
      sb[k] = total_below - base - s;
      if (sb[k] >= 0.0f) break;
      sb[k] = 0.0f;
    }
  }
  section.base_thickness = base;
  return section;
}

}  // namespace pave::flex
