// Division of the total thicknesses into surface, base and up to three subbases.
#pragma once

#include <array>
#include <cstdint>

#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// The layer minimums of a design, in.
struct LayerMinimums {
  float minimum_base_thickness = 0.0f;
  float surface_thickness = 0.0f;
};

// Minimum base thickness (by the base class of the controlling aircraft `type` and
// its design load `design_load`, lb) and surface thickness (the aircraft's minimum,
// one inch more above 25000 equivalent annual departures and one more for a P-208
// base, `base_item` 208).
LayerMinimums layer_minimums(const AircraftType& type, float design_load,
                             float equivalent_departures, int32_t base_item);

// The layers of a section, in.
struct LayerSection {
  float minimum_base_thickness = 0.0f;
  float surface_thickness = 0.0f;
  float base_thickness = 0.0f;
  SubbaseTable<float> subbase_thickness{};  // [1..3]
  // The values replaced by the minimum-base adjustment, 0 where none: [1] the base
  // as computed, [j + 1] subbase j before it was thinned.
  std::array<float, kMaxSubbases + 2> table_layer_thickness{};
};

// Fills the subbases bottom up from the differences of the totals (above the
// subgrade, above subbase 1..subbase_count, in), the base with the rest above them;
// a base below its minimum is raised to it and the subbases beneath are thinned from
// the top down so that the total stays.
LayerSection distribute_layers(float above_subgrade, const SubbaseTable<float>& above_subbase,
                               int32_t subbase_count, const LayerMinimums& minimums);

}  // namespace pave::flex
