// A flexible design read from a design file: every input of the design parameter
// review (traffic mix, subgrade frost code and CBR, frost penetration data,
// subbases, base course) and of the optional results (stabilized base and subbase,
// compaction requirements, swelling subgrades), checked by the rules the dialogue
// applies to the same answers. A mix of the light aircraft alone is a light-aircraft
// design, whose inputs are its load and the subgrade data. The key reference is in
// examples/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "flexpave/core/flex_catalogue.hpp"

namespace pave::flex {

// One subbase; subbase 1 lies on the subgrade, the last one under the base.
struct FlexSubbaseInput {
  int32_t frost_code = 0;  // -1 frost not considered, 0, or frost group 1..4
  float cbr = 0.0f;        // CBR; 0 for a frost group, whose frost support index stands in
};

// Stabilized base and subbase. Materials are the answers 1..6 of the material list:
// P-401, P-215, P-216, P-304, P-301, P-209.
struct FlexStabilizedInput {
  int32_t base_material = 0;
  float base_equivalency_factor = 0.0f;
  int32_t subbase_material = 0;  // 0 for a design without subbases
  float subbase_equivalency_factor = 0.0f;
};

struct FlexCompactionInput {
  int32_t compaction_subgrade_type = 0;  // 1 cohesionless, 2 cohesive
};

struct FlexSwellingInput {
  int32_t swell_potential = 0;     // 1 low, 2 medium, 3 high
  int32_t moisture_potential = 0;  // 1 low, 2 high
};

struct FlexDesignFile {
  std::string project_title;  // at most 40 characters, not padded
  // Traffic mix in file order (entry 1 first): catalogue type number, design load
  // (lb) and design annual departures. For a light-aircraft design it holds the
  // light aircraft alone, with its load and no departures.
  std::vector<design_file::MixInput> mix;
  bool light_aircraft_design = false;
  int32_t subgrade_frost_code = 0;  // -1 no frost, 0 frost depth only, 1..4 frost group
  float subgrade_cbr = 0.0f;        // CBR; 0 for a frost group, whose index stands in
  float degree_days = 0.0f;         // 0 when not given
  float dry_density = 0.0f;         // lb/cu ft, 0 when not given
  // Subbases 1..3 in order; none in a light-aircraft design (its section has its own).
  std::vector<FlexSubbaseInput> subbases;
  int32_t base_item = 0;  // 209 (P-209) or 208 (P-208); 0 in a light-aircraft design
  // Optional results, each present when the file asks for it (regular designs only).
  std::optional<FlexStabilizedInput> stabilized;
  std::optional<FlexCompactionInput> compaction;
  std::optional<FlexSwellingInput> swelling;
  design_file::GivenKeys given;  // the keys the file gives; the others took defaults
};

using FlexDesignFileResult = design_file::DesignFileResult<FlexDesignFile>;

// The aircraft of a loaded catalogue, for the names of the traffic mix.
design_file::AircraftCatalogue flex_catalogue(const Catalogue& loaded);

// Reads the design file at `path` (or a design file's text) against the catalogue.
FlexDesignFileResult read_flex_design_file(const std::string& path,
                                           const design_file::AircraftCatalogue& catalogue);
FlexDesignFileResult read_flex_design_text(std::string_view text,
                                           const design_file::AircraftCatalogue& catalogue);

// Reads a design from a parsed document, which may hold the further top-level
// tables `extra_tables` (read by the caller, whose problems the document collects).
FlexDesignFileResult read_flex_design(design_file::Document& document,
                                      const design_file::AircraftCatalogue& catalogue,
                                      std::span<const std::string_view> extra_tables = {});

// The key reference of the flexible design file, in Markdown.
std::string flex_design_file_reference();

}  // namespace pave::flex
