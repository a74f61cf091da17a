// Layer minimums and the layer distribution of the flexible section.
#include "flexpave/layer_thickness.hpp"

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

void set_layer_minimums(FlexState& state) {
  const AircraftType& type = state.aircraft[state.controlling_type];
  const float w = state.mix[state.controlling_entry].mix_design_load_copy;
  state.minimum_base_thickness = minimum_base_for(type.min_base_class, w);
  state.surface_thickness = float(type.min_surface_thickness);
  if (state.equivalent_departures > 25000.0f) state.surface_thickness += 1.0f;
  if (state.base_item == 208) state.surface_thickness += 1.0f;
}

void distribute_layers(FlexState& state) {
  const float t0 = state.thickness_above_subgrade;
  const auto& t = state.thickness_above_subbase;
  const float s = state.surface_thickness;
  const int32_t n = state.subbase_count;
  auto& sb = state.subbase_thickness;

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

  auto& replaced = state.table_layer_thickness;
  replaced.fill(0.0f);
  if (state.minimum_base_thickness > base) {
    replaced[1] = base;
    base = state.minimum_base_thickness;
    // Thin the subbases from the one directly under the base downward.
    for (int32_t k = n; k >= 1; --k) {
      replaced[k + 1] = sb[k];
      const float total_below = k == 1 ? t0 : t[k - 1];
      sb[k] = total_below - base - s;
      if (sb[k] >= 0.0f) break;
      sb[k] = 0.0f;
    }
  }
  state.base_thickness = base;
}

}  // namespace pave::flex
