// The rigid aircraft catalogue "RCRAFT.ZBX": per aircraft its main gear and the
// coefficients of the edge stress it produces, for the gear parallel to the joint
// (standard design) and angled to it (optional design).
#pragma once

#include <array>
#include <cstdint>

#include "common/core/catalogue.hpp"

namespace pave::rigid {

inline constexpr int32_t kMaxAircraftTypes = 50;  // types the dialogue offers
inline constexpr int32_t kOrientations = 2;       // 1 parallel, 2 angled to the joint

// Per gear orientation: [1] parallel to the joint, [2] angled; element 0 unused.
using OrientationTable = std::array<float, kOrientations + 1>;

// One aircraft of the catalogue.
struct AircraftType : CatalogueEntry {
  float gear_divisor = 0.0f;         // divides the main-gear load in the stress equation
  OrientationTable stress_coef_a{};  // edge-stress coefficients a, b, c per orientation
  OrientationTable stress_coef_b{};
  OrientationTable stress_coef_c{};
};

using Catalogue = pave::Catalogue<AircraftType, kMaxAircraftTypes>;

}  // namespace pave::rigid
