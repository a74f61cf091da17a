// The thicknesses of a section for the three traffic areas: the critical area as
// designed, with the values set aside as sub-minimal; the non-critical area with 1
// inch less surface and 0.9 of the base and subbases; the edge with 0.7 of the
// critical surface and base, the top layer below them taking up the difference.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/layer_thickness.hpp"

namespace pave::flex {

inline constexpr int kTrafficAreaNameWidth = 8;

// The thicknesses of one traffic area, in.
struct AreaThicknesses {
  std::string_view traffic_area_name;  // "CRITICAL", "NONCRIT " or "EDGE    "
  float surface_thickness = 0.0f;
  std::array<float, kMaxSubbases + 2> layer_thickness{};  // [1] base, [j + 1] subbase j
};

struct AreaTable {
  int32_t subbase_count = 0;
  int32_t area_count = 0;                // 3, or 1 when only the critical area is designed
  std::array<AreaThicknesses, 3> areas;  // CRITICAL, NONCRIT, EDGE
  // Sub-minimal values shown in parentheses under the critical row: a computed base
  // thinner than the base used (when not 0), and subbases thinned by the minimum-base
  // adjustment (when greater than 0, for all but the top subbase), in.
  float subminimal_base = 0.0f;
  SubbaseTable<float> subminimal_subbase{};
};

enum class TableMode {
  design,      // the section of a design, with its sub-minimal values
  stabilized,  // the stabilized layers as placed, without sub-minimal values
};

// The traffic areas of `section`. In design mode the critical layers are the base
// and subbases of the section where the minimum-base adjustment replaced values
// (its table_layer_thickness); in stabilized mode they are `section`'s
// table_layer_thickness as given. `critical_only` gives the critical area alone.
AreaTable traffic_areas(const LayerSection& section, int32_t subbase_count, TableMode mode,
                        bool critical_only);

}  // namespace pave::flex
