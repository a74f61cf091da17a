// Compaction requirements of the subgrade: for the critical traffic area, the depth
// ranges below the top of the subgrade over which each degree of compaction applies,
// looked up by the controlling aircraft's gear type and design load.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pave::flex {

inline constexpr int kCompactionSoilTextWidth = 12;

// Compaction group 1..16 of a gear type and a design load W (lb):
//   gear 2:      4 (W <= 50000), 5 (<= 100000), 6 (<= 150000), 7 above;
//   gear 1 or 3: 8 (W <= 100000), 9 (<= 200000), 10 (<= 300000), 11 above;
//   gear 4:      12 (W <= 400000), 13 (<= 600000), 14 above;
//   gear 5:      15 (W < 12500), 16 from 12500 on;
//   other gears: 1 (W <= 30000), 2 (<= 50000), 3 above.
int32_t compaction_group(int32_t gear_type, float design_load);

// The four depths d1 < d2 < d3 < d4 (in below the top of the subgrade) of a
// compaction group for a soil type (1 cohesionless, 2 cohesive): the ranges 0-d1,
// d1-d2, d2-d3 and d3-d4 take 100, 95, 90, 85 % of the maximum density on
// cohesionless soil and 95, 90, 85, 80 % on cohesive soil.
std::array<int32_t, 4> compaction_depths(int32_t group, int32_t subgrade_type);

// "NONCOHESIVE " for soil type 1, "COHESIVE    " otherwise.
std::string compaction_soil_text(int32_t subgrade_type);

// The compaction section of the controlling aircraft.
struct CompactionSection {
  int32_t subgrade_type = 0;        // 1 cohesionless, 2 cohesive
  int32_t group = 0;                // 1..16
  std::array<int32_t, 4> depths{};  // in below the top of the subgrade
};

// The section for the controlling aircraft's gear type, its design load (lb) and
// the soil type.
CompactionSection compaction_section(int32_t gear_type, float design_load, int32_t subgrade_type);

}  // namespace pave::flex
