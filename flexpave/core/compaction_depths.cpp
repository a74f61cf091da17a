// Compaction depth table of the subgrade.
#include "flexpave/core/compaction_depths.hpp"

namespace pave::flex {

namespace {

// Depths in inches below the top of the subgrade, by compaction group 1..16:
// d1..d4 for cohesionless soil, then d1..d4 for cohesive soil.
constexpr int32_t kCompactionDepthTable[17][2][4] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},  // no group 0
    {{8, 18, 32, 44}, {6, 9, 12, 17}},   {{10, 24, 36, 48}, {6, 9, 16, 20}},
    {{12, 30, 40, 52}, {6, 12, 19, 25}}, {{12, 28, 38, 50}, {6, 10, 17, 22}},
    {{17, 30, 42, 55}, {6, 12, 19, 25}}, {{19, 32, 46, 60}, {7, 14, 21, 28}},
    {{21, 37, 53, 69}, {8, 16, 24, 32}}, {{14, 26, 38, 49}, {6, 10, 17, 22}},
    {{17, 30, 43, 56}, {6, 12, 18, 26}}, {{20, 34, 48, 63}, {7, 14, 22, 29}},
    {{23, 41, 59, 76}, {9, 18, 27, 36}}, {{21, 36, 55, 70}, {8, 15, 20, 28}},
    {{23, 41, 59, 76}, {9, 18, 27, 36}}, {{23, 41, 59, 76}, {9, 18, 27, 36}},
    {{6, 9, 18, 24}, {4, 8, 12, 15}},    {{8, 12, 24, 36}, {6, 9, 12, 15}},
};

}  // namespace

// The first bound that holds decides, so the tests must stay in rising order. A load equal to a
// bound takes the lower group, as with gear 4 at 400000 lb, which is group 12.
int32_t compaction_group(int32_t gear_type, float design_load) {
  const float w = design_load;
  switch (gear_type) {
    case 2:
      if (w <= 50000.0f) return 4;
      if (w <= 100000.0f) return 5;
      if (w <= 150000.0f) return 6;
      return 7;
    case 1:
    case 3:
      if (w <= 100000.0f) return 8;
      if (w <= 200000.0f) return 9;
      if (w <= 300000.0f) return 10;
      return 11;
    case 4:
      if (w <= 400000.0f) return 12;
      if (w <= 600000.0f) return 13;
      return 14;
    case 5:
      // Strictly less, so 12500 lb already belongs to group 16.
      if (w < 12500.0f) return 15;
      return 16;
    default:
      if (w <= 30000.0f) return 1;
      if (w <= 50000.0f) return 2;
      return 3;
  }
}

std::array<int32_t, 4> compaction_depths(int32_t group, int32_t subgrade_type) {
  // A group outside the table yields four zeros instead of an index out of range.
  if (group < 1 || group > 16) return {0, 0, 0, 0};
  // Any soil type other than 1 reads the cohesive half, the same split as in compaction_soil_text.
  const int32_t* d = kCompactionDepthTable[group][subgrade_type == 1 ? 0 : 1];
  return {d[0], d[1], d[2], d[3]};
}

std::string compaction_soil_text(int32_t subgrade_type) {
  return subgrade_type == 1 ? "NONCOHESIVE " : "COHESIVE    ";
}

// The group is stored before the depths are looked up from it. Gear 2 at 120000 lb on cohesive
// soil gives group 6 and depths 7, 14, 21, 28. The soil type is kept as passed, without a check.
CompactionSection compaction_section(int32_t gear_type, float design_load, int32_t subgrade_type) {
  CompactionSection section;
  section.subgrade_type = subgrade_type;
  section.group = compaction_group(gear_type, design_load);
  section.depths = compaction_depths(section.group, subgrade_type);
  return section;
}

}  // namespace pave::flex
