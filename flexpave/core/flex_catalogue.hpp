// The flexible aircraft catalogue "FCRAFT.ZBX": per aircraft type its main gear and
// the data of the CBR method (load-repetition curve, tire contact area, the factors
// of the equivalent single-wheel load by depth, the layer minimums).
#pragma once

#include <array>
#include <cstdint>

#include "common/core/catalogue.hpp"

namespace pave::flex {

inline constexpr int32_t kMaxAircraftTypes = 30;  // types the dialogue offers
inline constexpr int32_t kEswlDepths = 10;        // factors at 0, 10, ... 90 in

// One aircraft type of the catalogue: the fields both catalogues hold, and those of
// the CBR method.
struct AircraftType : CatalogueEntry {
  int32_t alpha_curve = 0;                           // load-repetition curve 1..8
  int32_t wheels_per_gear = 0;                       // wheels on one main gear assembly
  float tire_contact_area = 0.0f;                    // sq in, one tire
  float pass_to_coverage_ratio_2 = 0.0f;             // read and kept, not used
  int32_t min_surface_thickness = 0;                 // in
  int32_t min_base_class = 0;                        // 1..6
  std::array<float, kEswlDepths + 1> eswl_factor{};  // [1..10]: depths 0, 10, ... 90 in
};

using Catalogue = pave::Catalogue<AircraftType, kMaxAircraftTypes>;

}  // namespace pave::flex
