// The flexible design state record: everything flexpave knows about the current
// design, for the whole run. Every dialogue, computation and report reads and writes
// these fields directly; nothing of it is saved between runs.
//
// Tables are indexed from 1 as the user sees them: an array of capacity + 1 whose
// element 0 is unused. So aircraft[t] is catalogue type t (1..aircraft_type_count),
// mix[i] is traffic-mix entry i (1..mix_count), subbase_cbr[j] is subbase j (1..3,
// subbase 1 on the subgrade), eswl_factor[k] is the factor at depth 10 x (k - 1) in.
// Text fields are std::string of exactly their fixed width, padded with blanks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/catalogue.hpp"

namespace pave::flex {

inline constexpr int32_t kMaxAircraftTypes = 30;  // catalogue capacity
inline constexpr int32_t kMaxMixEntries = 50;     // traffic mix capacity
inline constexpr int32_t kMaxSubbases = 3;
inline constexpr int32_t kEswlDepths = 10;  // factors at 0, 10, ... 90 in

// Fixed widths of the text fields.
inline constexpr int kDesignAircraftLabelWidth = 30;
inline constexpr int kProjectTitleWidth = 40;
inline constexpr int kFileNameWidth = 8;
inline constexpr int kTrafficAreaNameWidth = 8;
inline constexpr int kStabilizationMaterialWidth = 45;
inline constexpr int kFactorRangeWidth = 10;
inline constexpr int kCompactionSoilTextWidth = 12;
inline constexpr int kSwellTextWidth = 6;
inline constexpr int kPercentSwellTextWidth = 7;
inline constexpr int kMoistureTextWidth = 4;

// One aircraft type of the catalogue "FCRAFT.ZBX": the fields both catalogues hold,
// and those of the CBR method.
struct AircraftType : CatalogueEntry {
  int32_t alpha_curve = 0;                           // load-repetition curve 1..8
  int32_t wheels_per_gear = 0;                       // wheels on one main gear assembly
  float tire_contact_area = 0.0f;                    // sq in, one tire
  float pass_to_coverage_ratio_2 = 0.0f;             // read and kept, not used
  int32_t min_surface_thickness = 0;                 // in
  int32_t min_base_class = 0;                        // 1..6
  std::array<float, kEswlDepths + 1> eswl_factor{};  // [1..10]: depths 0, 10, ... 90 in
};

// One entry of the traffic mix.
struct MixEntry {
  int32_t mix_type = 0;                   // catalogue row
  float mix_design_load = 0.0f;           // lb
  float mix_departures = 0.0f;            // design annual departures, > 0
  float mix_coverages = 0.0f;             // departures x 20 / pass-to-coverage ratio
  float mix_equivalent_coverages = 0.0f;  // converted to the controlling aircraft
  float mix_design_load_copy = 0.0f;      // taken at the start of every design pass
};

template <class T>
using SubbaseTable = std::array<T, kMaxSubbases + 1>;  // [1..3]

struct FlexState {
  // Channels.
  int32_t keyboard_channel = 0;
  int32_t screen_channel = 0;
  int32_t disk_channel = 3;
  int32_t printer_channel = 4;
  int32_t aircraft_file_channel = 5;
  int32_t first_channel = 0;  // current output range first..last
  int32_t last_channel = 0;

  // Run control.
  int32_t run_status = 1;  // 1 normal, 3 stop requested, 6 review requested
  int32_t light_aircraft_design = 0;

  // Aircraft catalogue, in file order.
  int32_t aircraft_type_count = 0;
  std::array<AircraftType, kMaxAircraftTypes + 1> aircraft{};  // [1..30]

  // Traffic mix, in the order selected.
  int32_t mix_count = 0;
  std::array<MixEntry, kMaxMixEntries + 1> mix{};  // [1..50]
  std::string design_aircraft_label = std::string(kDesignAircraftLabelWidth, ' ');

  // Controlling aircraft, recomputed every design pass.
  int32_t controlling_type = 0;
  int32_t controlling_entry = 0;
  float equivalent_coverages = 0.0f;
  float equivalent_departures = 0.0f;

  // Subgrade, subbases, frost and base.
  int32_t subgrade_frost_code = 0;  // -1 no frost, 0 frost depth only, 1..4 FG-1..FG-4
  float subgrade_cbr = 0.0f;        // CBR, or the frost support index
  int32_t subbase_count = -1;       // -1 until the subbase screen is first reached
  SubbaseTable<int32_t> subbase_frost_code{};
  SubbaseTable<float> subbase_cbr{};
  float degree_days = 0.0f;
  float dry_density = 0.0f;        // lb/cu ft
  float frost_penetration = 0.0f;  // in
  int32_t base_item = 0;           // 209 (P-209) or 208 (P-208)
  int32_t frost_table_ready = 0;   // 1 once the frost depth table is in logarithms

  // Thickness results, in.
  float thickness_above_subgrade = 0.0f;
  SubbaseTable<float> thickness_above_subbase{};
  float minimum_base_thickness = 0.0f;
  float surface_thickness = 0.0f;
  float critical_surface_thickness = 0.0f;
  float base_thickness = 0.0f;
  SubbaseTable<float> subbase_thickness{};
  // [1] the base, [j + 1] subbase j: the values printed in the thickness table.
  std::array<float, kMaxSubbases + 2> table_layer_thickness{};
  // Critical area as last printed: [1] base, [2..4] subbase 1..3, [5] total.
  std::array<float, kMaxSubbases + 3> case_layer_thickness{};

  // Optional-results requests (cleared by any change on the review screen).
  int32_t stabilization_type = 0;
  int32_t compaction_subgrade_type = 0;  // 1 cohesionless, 2 cohesive
  int32_t swelling_requested = 0;

  // Report settings.
  std::string project_title = std::string(kProjectTitleWidth, ' ');
  std::string disk_file_name = "FADOUT  ";
  std::string open_disk_file_name = std::string(kFileNameWidth, ' ');
  int32_t disk_file_open = 0;

  // Results-table working values.
  std::string traffic_area_name = std::string(kTrafficAreaNameWidth, ' ');
  int32_t traffic_area_index = 0;
  int32_t table_mode = 1;        // 1 normal design, 0 stabilized-layer table
  float subminimal_base = 0.0f;  // base shown in parentheses, 0 when none
  SubbaseTable<float> subminimal_subbase{};
  float critical_base = 0.0f;  // critical row, kept while the others are derived
  float critical_surface = 0.0f;

  // Stabilized base and subbase; kept for the rest of the run.
  std::array<std::string, 3> stabilization_material{
      "", std::string(kStabilizationMaterialWidth, ' '),
      std::string(kStabilizationMaterialWidth, ' ')};  // [1] base, [2] subbases
  std::string base_factor_range = std::string(kFactorRangeWidth, ' ');
  std::string subbase_factor_range = std::string(kFactorRangeWidth, ' ');
  float base_equivalency_factor = 0.0f;
  float subbase_equivalency_factor = 0.0f;
  float min_total_thickness = 0.0f;  // in, on a subgrade of strength 20

  // Compaction requirements.
  std::string compaction_soil_text = std::string(kCompactionSoilTextWidth, ' ');

  // Swelling subgrades.
  int32_t swell_potential = 0;  // 1 low, 2 medium, 3 high
  std::string swell_text = std::string(kSwellTextWidth, ' ');
  std::string percent_swell_text = std::string(kPercentSwellTextWidth, ' ');
  int32_t moisture_potential = 0;  // 1 low, 2 high
  std::string moisture_text = std::string(kMoistureTextWidth, ' ');
  int32_t treatment_rating = 0;

  // Light-aircraft design.
  float light_base_cbr = 0.0f;
  int32_t light_table_ready = 0;  // 1 once the thickness table is in logarithms
};

// Sets every field to its initial value (the member initialisers above).
inline void init_state(FlexState& s) {
  s = FlexState{};
}

}  // namespace pave::flex
