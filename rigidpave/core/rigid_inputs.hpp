// The inputs of a rigid design: the traffic mix and every design parameter of the
// review screen, as entered, together with the values derived from them when they
// were entered (the frost penetration, the frost index of reaction).
#pragma once

#include <cstdint>
#include <string>

#include "common/core/frost_penetration.hpp"
#include "common/core/traffic_mix.hpp"

namespace pave::rigid {

inline constexpr int kDesignTypeTextWidth = 8;
inline constexpr int kDesignAircraftLabelWidth = 30;

enum class PavementType {
  new_pavement,
  overlay,  // of an existing concrete slab
};

// The gear of the controlling aircraft to the joints: parallel for the standard
// design, angled (the gear crossing the joints at an angle) for the optional design.
enum class GearOrientation { parallel, angled };

// none: no granular base (its thickness is 0).
enum class GranularBaseType { none, crushed, uncrushed };

struct RigidInputs {
  TrafficMix traffic;  // in the order selected
  std::string design_aircraft_label = std::string(kDesignAircraftLabelWidth, ' ');

  PavementType pavement_type = PavementType::new_pavement;
  GearOrientation design_option = GearOrientation::parallel;
  bool frost_considered = false;
  int32_t frost_code = 0;  // 0 normal strength; 1..4 frost group FG-1..FG-4
  float degree_days = 0.0f;
  float dry_density = 0.0f;        // lb/cu ft
  float frost_penetration = 0.0f;  // in, looked up when the frost data were entered

  // The foundation: the modulus of subgrade reaction typed by the engineer, and the
  // frost index of reaction derived from the frost code and the non-frost base. The
  // one set last is the one the design uses (frost_index_in_force).
  float subgrade_k = 0.0f;               // pci
  float frost_index_of_reaction = 0.0f;  // pci
  bool frost_index_in_force = false;
  float granular_base_thickness = 0.0f;  // in
  GranularBaseType granular_base_type = GranularBaseType::none;
  float nonfrost_base_thickness = 0.0f;    // in
  float stabilized_base_thickness = 0.0f;  // in

  float new_concrete_strength = 0.0f;  // psi, flexural
  float elastic_modulus = 4000000.0f;  // psi
  float poissons_ratio = 0.15f;

  // Existing slab of an overlay.
  float base_slab_strength = 0.0f;   // psi, flexural
  float base_slab_thickness = 0.0f;  // in
  float cond_index_rigid = 0.0f;     // condition index for a rigid overlay, 0..1
  float cond_index_flexible = 0.0f;  // condition index for a flexible overlay, 0..1

  // Steel: at most one of the area and the slab length is entered.
  float slab_length_input = 0.0f;     // ft
  float steel_area_input = 0.0f;      // sq in per ft
  float steel_working_stress = 0.0f;  // psi, 0 without steel
};

// Looks the frost penetration up for the degree days and the dry density of
// `inputs`, as the frost data screens do: frost_penetration becomes the depth, and
// is left as it was when the lookup fails. Returns the outcome of the lookup.
FrostDepth look_up_frost_penetration(RigidInputs& inputs);

// The modulus of the foundation that the design starts from and the screens show
// (pci): the frost index of reaction while it is in force, else the modulus typed.
inline float design_subgrade_modulus(const RigidInputs& inputs) {
  return inputs.frost_index_in_force ? inputs.frost_index_of_reaction : inputs.subgrade_k;
}

// "STANDARD" for the gear parallel to the joint, "OPTIONAL" for the angled gear.
inline std::string design_type_text(const RigidInputs& inputs) {
  return inputs.design_option == GearOrientation::angled ? "OPTIONAL" : "STANDARD";
}

}  // namespace pave::rigid
