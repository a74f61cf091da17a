// The thicknesses of the three traffic areas.
#include "flexpave/core/traffic_areas.hpp"

namespace pave::flex {

AreaTable traffic_areas(const LayerSection& section, int32_t subbase_count, TableMode mode,
                        bool critical_only) {
  AreaTable table;
  table.subbase_count = subbase_count;
  const int32_t n = subbase_count;
  auto layers = section.table_layer_thickness;
  float surface = section.surface_thickness;

  // The critical area: a computed base thinner than the base used, and subbases
  // thinned by the minimum-base adjustment, are kept to be shown in parentheses.
  if (section.base_thickness > layers[1]) {
    table.subminimal_base = layers[1];
    layers[1] = section.base_thickness;
  } else {
    table.subminimal_base = 0.0f;
  }
  for (int32_t j = 1; j <= n; ++j) {
    if (section.subbase_thickness[j] < layers[j + 1]) {
      table.subminimal_subbase[j] = mode == TableMode::design ? layers[j + 1] : 0.0f;
    } else {
      table.subminimal_subbase[j] = 0.0f;
    }
    if (mode == TableMode::design) layers[j + 1] = section.subbase_thickness[j];
  }
  table.areas[0] = {"CRITICAL", surface, layers};
  table.area_count = 1;
  if (critical_only) return table;

  // Non-critical area: 1 inch less surface, 0.9 of the base and subbases.
  const float critical_base = layers[1];
  const float critical_surface = surface;
  layers[1] = 0.9f * layers[1];
  surface = surface - 1.0f;
  for (int32_t j = 1; j <= n; ++j) layers[j + 1] = 0.9f * layers[j + 1];
  table.areas[1] = {"NONCRIT ", surface, layers};

  // Edge: 0.7 of the critical surface and base; the layer below them (the top
  // subbase, or without subbases the base itself) takes up what they gave away, so
  // that the total equals the critical total.
  layers[1] = 0.7f * critical_base;
  surface = 0.7f * critical_surface;
  for (int32_t j = 1; j <= n; ++j) layers[j + 1] = layers[j + 1] / 0.9f;
  if (n == 0) {
    layers[1] = critical_base + critical_surface - surface;
  } else {
    layers[n + 1] = layers[n + 1] + critical_base + critical_surface - surface - layers[1];
  }
  table.areas[2] = {"EDGE    ", surface, layers};
  table.area_count = 3;
  return table;
}

}  // namespace pave::flex
