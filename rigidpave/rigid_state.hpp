// The rigid design state record: everything rigidpave knows about the current
// design, for the whole run. Every screen and computation reads and writes these
// fields directly; nothing of it is saved between runs.
//
// Tables are indexed from 1 as the user sees them: an array of capacity + 1 whose
// element 0 is unused. Text fields are std::string of their fixed width, padded
// with blanks. The stress coefficients are held per aircraft and per gear
// orientation: stress_coef_a[aircraft][orientation], orientation 1 = gear parallel
// to the joint (standard design), 2 = gear angled to the joint (optional design).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pave::rigid {

inline constexpr int32_t kMaxAircraftTypes = 50;  // catalogue capacity
inline constexpr int32_t kMaxMixEntries = 50;     // traffic mix capacity
inline constexpr int32_t kOrientations = 2;       // 1 parallel, 2 angled to the joint

// Fixed widths of the text fields.
inline constexpr int kProjectTitleWidth = 40;
inline constexpr int kFileNameWidth = 8;
inline constexpr int kAircraftNameWidth = 12;
inline constexpr int kAircraftCodeWidth = 1;
inline constexpr int kDesignTypeTextWidth = 8;
inline constexpr int kDesignAircraftLabelWidth = 30;
inline constexpr int kLightSoilClassWidth = 11;
inline constexpr int kLightDrainageWidth = 4;
inline constexpr int kLightFrostWidth = 3;

template <class T>
using AircraftTable = std::array<T, kMaxAircraftTypes + 1>;
template <class T>
using MixTable = std::array<T, kMaxMixEntries + 1>;
// Per aircraft and orientation: [aircraft 1..50][orientation 1..2].
using CoefficientTable = std::array<std::array<float, kOrientations + 1>, kMaxAircraftTypes + 1>;

struct RigidState {
  // Output channels.
  int32_t keyboard_channel = 0;
  int32_t screen_channel = 0;
  int32_t disk_channel = 0;
  int32_t printer_channel = 0;
  int32_t aircraft_file_channel = 0;
  int32_t first_channel = 0;
  int32_t last_channel = 0;
  int32_t disk_file_open = 0;  // 1 once a disk report file has been opened

  // Report identity.
  std::string project_title = std::string(kProjectTitleWidth, ' ');
  std::string disk_file_name = std::string(kFileNameWidth, ' ');
  std::string last_disk_file_name = std::string(kFileNameWidth, ' ');

  // Aircraft catalogue, in file order; aircraft_type_count of them are valid.
  int32_t aircraft_type_count = 0;
  AircraftTable<std::string> aircraft_name{};  // 12 characters
  AircraftTable<std::string> aircraft_code{};  // 1 character; "W"/"w" wide-body
  AircraftTable<float> gross_load{};           // lb
  AircraftTable<float> gear_divisor{};
  AircraftTable<float> main_gear_load_fraction{};
  AircraftTable<float> pass_to_coverage_ratio{};
  AircraftTable<int32_t> gear_type{};  // 1 single, 2 dual, 3 dual tandem
  AircraftTable<int32_t> main_gear_wheels{};
  CoefficientTable stress_coef_a{};
  CoefficientTable stress_coef_b{};
  CoefficientTable stress_coef_c{};

  // Traffic mix, in the order selected; mix_count of them are valid.
  int32_t mix_count = 0;
  MixTable<int32_t> mix_type{};                // catalogue number of the aircraft
  MixTable<float> mix_design_load{};           // lb
  MixTable<float> mix_departures{};            // annual departures
  MixTable<float> mix_coverages{};             // departures x 20 / pass-to-coverage ratio
  MixTable<float> mix_equivalent_coverages{};  // in terms of the controlling aircraft
  MixTable<float> mix_design_load_copy{};      // taken at the start of each design pass

  // Light-aircraft path.
  int32_t light_aircraft_design = 0;  // 1 when the light aircraft was accepted
  float light_slab_thickness = 0.0f;  // 5.0 or 6.0 in
  int32_t light_soil_condition = 0;   // 1..16
  std::string light_soil_class = std::string(kLightSoilClassWidth, ' ');
  std::string light_drainage = std::string(kLightDrainageWidth, ' ');
  std::string light_frost = std::string(kLightFrostWidth, ' ');
  int32_t light_subbase_required = 0;

  // Controlling aircraft, recomputed every design pass.
  int32_t controlling_type = 0;   // catalogue number
  int32_t controlling_entry = 0;  // mix entry number
  float equivalent_coverages = 0.0f;
  float equivalent_departures = 0.0f;

  // Design parameters.
  int32_t pavement_type = 0;  // 1 new pavement, 2 overlay
  int32_t design_option = 0;  // 1 parallel to joint (standard), 2 angled (optional)
  std::string design_type_text = std::string(kDesignTypeTextWidth, ' ');  // "STANDARD"/"OPTIONAL"
  std::string design_aircraft_label = std::string(kDesignAircraftLabelWidth, ' ');
  int32_t frost_considered = 0;  // 1 yes, 2 no
  int32_t frost_code = 0;        // 0 normal strength; 1..4 frost group FG-1..FG-4
  float degree_days = 0.0f;
  float dry_density = 0.0f;                // lb/cu ft
  float frost_penetration = 0.0f;          // in
  float subgrade_k = 0.0f;                 // pci
  float k_top_of_base = 0.0f;              // pci, foundation modulus on top of the bases
  float granular_base_thickness = 0.0f;    // in
  int32_t granular_base_type = 0;          // 1 crushed, 2 uncrushed
  float nonfrost_base_thickness = 0.0f;    // in
  float stabilized_base_thickness = 0.0f;  // in
  float new_concrete_strength = 0.0f;      // psi
  float base_slab_strength = 0.0f;         // psi
  float base_slab_thickness = 0.0f;        // in
  float cond_index_rigid = 0.0f;
  float cond_index_flexible = 0.0f;
  float elastic_modulus = 0.0f;  // psi
  float poissons_ratio = 0.0f;
  float stiffness_factor = 0.0f;      // in
  float slab_thickness = 0.0f;        // in, controlling aircraft, unrounded
  float slab_length_input = 0.0f;     // ft
  float steel_area_input = 0.0f;      // sq in per ft
  float slab_length = 0.0f;           // ft
  float steel_area = 0.0f;            // sq in per ft
  float steel_working_stress = 0.0f;  // psi

  // Run control.
  int32_t run_status = 0;  // 1 running, 3 stop, 4 restart at pavement type, 6 review
  int32_t review_done = 0;
  int32_t review_frost_code = 0;  // -1: frost not considered, review not yet left
};

// Sets the initial values of a freshly created record: channel numbers, report
// identity, run status, concrete elastic properties. (Opening the printer and the
// aircraft data file is the driver's affair.)
inline void init_state(RigidState& s) {
  s.keyboard_channel = 0;
  s.screen_channel = 0;
  s.disk_channel = 3;
  s.printer_channel = 4;
  s.aircraft_file_channel = 5;
  s.first_channel = s.screen_channel;
  s.last_channel = s.screen_channel;
  s.disk_file_open = 0;
  s.project_title = std::string(kProjectTitleWidth, ' ');
  s.disk_file_name = std::string(kFileNameWidth, ' ');
  s.last_disk_file_name = std::string(kFileNameWidth - 1, ' ') + "X";
  s.run_status = 1;
  s.light_aircraft_design = 0;
  s.poissons_ratio = 0.15f;
  s.elastic_modulus = 4000000.0f;
}

}  // namespace pave::rigid
