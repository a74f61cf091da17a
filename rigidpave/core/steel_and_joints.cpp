// Steel rule, joint and dowel table, and the new-pavement results of the traffic areas.
#include "rigidpave/core/steel_and_joints.hpp"

#include <cmath>

#include "rigidpave/core/slab_thickness.hpp"

namespace pave::rigid {

namespace {

// A = 3.7 L sqrt(L t) / fs for a slab length of at most 75 ft, at least Amin.
void steel_for_length(float t, float& area, float& length, float working_stress,
                      float minimum_area) {
  if (length > kMaxSlabLength) length = kMaxSlabLength;
  area = 3.7f * length * float(std::sqrt(double(length * t))) / working_stress;
  if (area < minimum_area) area = minimum_area;
}

}  // namespace

void apply_steel_rule(float t, float& area, float& length, float working_stress) {
  if (area <= 0.0f && length <= 0.0f) return;
  // 0.05 percent of a 12-inch strip of slab.
  float minimum_area = 0.6f * t / 100.0f;
  if (area > 0.0f) {
    if (area < minimum_area) area = minimum_area;
    if (t <= 0.0f) return;  // no slab to reinforce: the length stays as it is
    length = float(std::pow(double(area * working_stress / (3.7f * float(std::sqrt(double(t))))),
                            double(2.0f / 3.0f)));
  } else {
    steel_for_length(t, area, length, working_stress, minimum_area);
  }
  if (length > kMaxSlabLength) {
    // More steel than a 75-foot slab needs: the area that 75 feet need.
    length = kMaxSlabLength;
    area = 0.0f;
    steel_for_length(t, area, length, working_stress, minimum_area);
  }
}

namespace {

// A joint spacing of the table: its text and its bounds, ft.
struct JointSpacing {
  std::string_view text;
  float shortest;
  float longest;
};

constexpr JointSpacing kSpacingBelow9{"12.5 TO 15", 12.5f, 15.0f};
constexpr JointSpacing kSpacing9To12{"  15 TO 20", 15.0f, 20.0f};
constexpr JointSpacing kSpacingAbove12{"  20 TO 25", 20.0f, 25.0f};
constexpr JointSpacing kOverlaySpacingAbove12{"     20   ", 20.0f, 20.0f};

// A dowel diameter of the table: its text and its value, in.
struct DowelDiameter {
  std::string_view text;
  float inches;
};

constexpr DowelDiameter kDowel075{"   0.75   ", 0.75f};
constexpr DowelDiameter kDowel100{"   1.00   ", 1.0f};
constexpr DowelDiameter kDowel150{"   1.5    ", 1.5f};
constexpr DowelDiameter kDowel200{"   2.00   ", 2.0f};

void set_spacing(DowelsAndJoints& d, const JointSpacing& spacing) {
  d.joint_spacing_text = spacing.text;
  d.shortest_joint_spacing = spacing.shortest;
  d.longest_joint_spacing = spacing.longest;
}

void set_diameter(DowelsAndJoints& d, const DowelDiameter& diameter) {
  d.dowel_diameter_text = diameter.text;
  d.dowel_diameter = diameter.inches;
}

}  // namespace

DowelsAndJoints dowel_and_joint_rule(float t, bool overlay) {
  DowelsAndJoints d;
  set_spacing(d, kSpacingBelow9);
  if (t >= 9.0f) set_spacing(d, kSpacing9To12);
  if (t > 12.0f) set_spacing(d, kSpacingAbove12);
  if (t > 12.0f && overlay) set_spacing(d, kOverlaySpacingAbove12);

  set_diameter(d, kDowel075);
  d.min_dowel_length = 18.0f;
  d.max_dowel_spacing = 12.0f;
  if (t < 7.5f) return d;
  if (t <= 12.5f) {
    set_diameter(d, kDowel100);
    d.min_dowel_length = 19.0f;
    return d;
  }
  set_diameter(d, kDowel150);
  d.min_dowel_length = 20.0f;
  d.max_dowel_spacing = 15.0f;
  if (t <= 16.5f) return d;
  d.max_dowel_spacing = 18.0f;
  if (t <= 20.5f) return d;
  set_diameter(d, kDowel200);
  d.min_dowel_length = 24.0f;
  return d;
}

std::array<NewPavementRow, 3> new_pavement_rows(const RigidInputs& inputs, float slab_thickness) {
  std::array<NewPavementRow, 3> rows;
  float slab_length = inputs.slab_length_input;
  float steel_area = inputs.steel_area_input;
  float t = slab_thickness;
  float critical_slab_length = 0.0f;
  for (std::size_t area = 0; area < rows.size(); ++area) {
    NewPavementRow& row = rows[area];
    row.area_label = kTrafficAreas[area];
    apply_steel_rule(t, steel_area, slab_length, inputs.steel_working_stress);
    row.thickness = t;
    row.rounded_thickness = round_to_half_inch(t);
    row.subminimal = row.rounded_thickness < kMinimumSlabThickness;
    row.shown_thickness = row.subminimal ? kMinimumSlabThickness : row.rounded_thickness;
    // The dowels follow the rounded thickness, as computed, before the minimum.
    row.dowels = dowel_and_joint_rule(row.rounded_thickness, false);
    row.steel_area = steel_area;
    row.slab_length = slab_length;
    if (area == 0) {
      critical_slab_length = slab_length;
      // Non-critical area: the steel input again, on 0.9 of the critical thickness.
      slab_length = inputs.slab_length_input;
      steel_area = inputs.steel_area_input;
      t = kNoncriticalFactor * t;
    } else if (area == 1) {
      // Edge: the critical joint spacing, with the steel the thinner slab needs.
      slab_length = critical_slab_length;
      steel_area = 0.0f;
      t = kEdgeFactor * slab_thickness;
    }
  }
  return rows;
}

}  // namespace pave::rigid
