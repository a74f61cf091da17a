// Steel reinforcement, joint spacing and dowels of concrete slabs, and the numbers of
// the new-pavement results for the three traffic areas.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/core/half_inch_rounding.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// One row of the steel type table (choices 1..6 of the steel screen).
struct SteelType {
  std::string_view name;  // 5 characters
  float yield_strength;   // psi
  float working_stress;   // psi
};

// Indexed by the steel screen's choice 1..6; element 0 is unused.
inline constexpr std::array<SteelType, 7> kSteelTypes = {{
    {"", 0.0f, 0.0f},
    {"A-615", 40000.0f, 27000.0f},
    {"A-616", 50000.0f, 33000.0f},
    {"A-616", 60000.0f, 40000.0f},
    {"A-615", 60000.0f, 40000.0f},
    {"A-185", 65000.0f, 43000.0f},
    {"A-497", 70000.0f, 47000.0f},
}};

inline constexpr float kMaxSlabLength = 75.0f;  // ft

// The steel screen's answer is a slab length in feet when above 2, otherwise (when
// positive) a steel area in square inches per foot.
inline bool steel_answer_is_slab_length(float answer) {
  return answer > 2.0f;
}

// Completes the steel area A (sq in per ft) or the slab length L (ft) of a slab of
// thickness t (in) with steel of working stress fs (psi), from
// A = 3.7 L sqrt(L t) / fs, with at least 0.05 percent of steel and slabs of at most
// 75 ft. Nothing changes when neither is given; with an area and a thickness of 0 or
// less the length stays as it is.
void apply_steel_rule(float t, float& area, float& length, float working_stress);

// Joint spacing and dowels for a slab of thickness t.
struct DowelsAndJoints {
  std::string_view joint_spacing_text;   // 10 characters
  float shortest_joint_spacing = 0.0f;   // ft, the spacing text as numbers
  float longest_joint_spacing = 0.0f;    // ft
  std::string_view dowel_diameter_text;  // 10 characters
  float dowel_diameter = 0.0f;           // in, the diameter text as a number
  float min_dowel_length = 0.0f;         // in
  float max_dowel_spacing = 0.0f;        // in
};

// The dowel and joint table for thickness t; `overlay` selects the rigid-overlay
// joint spacing above 12 inches.
DowelsAndJoints dowel_and_joint_rule(float t, bool overlay);

using pave::round_to_half_inch;

inline constexpr float kMinimumSlabThickness = 6.0f;  // in, new pavement and rigid overlays

// Labels of the three traffic areas, in their order.
inline constexpr std::array<std::string_view, 3> kTrafficAreas = {"CRITICAL", "NONCRIT ",
                                                                  "EDGE    "};

// One row of the new-pavement results table.
struct NewPavementRow {
  std::string_view area_label;
  float thickness = 0.0f;          // unrounded area thickness
  float rounded_thickness = 0.0f;  // to the half inch
  float shown_thickness = 0.0f;    // rounded, at least 6.0
  bool subminimal = false;         // rounded thickness below 6.0: shown in ( ) below the row
  float steel_area = 0.0f;         // sq in per ft; 0 = no steel: the joint spacing text is shown
  float slab_length = 0.0f;        // ft
  DowelsAndJoints dowels;
};

// The numbers of the new-pavement results for CRITICAL, NONCRIT and EDGE, from the
// slab thickness of the controlling aircraft `slab_thickness` (in, unrounded) and
// the steel input.
std::array<NewPavementRow, 3> new_pavement_rows(const RigidInputs& inputs, float slab_thickness);

}  // namespace pave::rigid
