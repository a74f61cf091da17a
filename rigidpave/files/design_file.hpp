// A rigid design read from a design file: every input of the design parameter
// review (traffic mix, gear orientation, frost, modulus of subgrade reaction, bases,
// concrete, steel and, for an overlay, the existing slab), checked by the rules the
// dialogue applies to the same answers. A mix of the light aircraft alone is a
// light-aircraft design, whose inputs are its load and the soil conditions. The key
// reference is in examples/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"

namespace pave::rigid {

// The existing slab of an overlay design.
struct RigidOverlayInput {
  float base_slab_thickness = 0.0f;  // in
  float base_slab_strength = 0.0f;   // psi, flexural strength
  float cond_index_rigid = 0.0f;     // 0..1, for a rigid overlay
  float cond_index_flexible = 0.0f;  // 0..1, for a flexible overlay
};

// Steel reinforcement: a steel area or a slab length (the other one 0), and the
// steel type 1..6 of the steel table with its working stress.
struct RigidSteelInput {
  float steel_area_input = 0.0f;   // sq in per ft of slab, 0 < area <= 2
  float slab_length_input = 0.0f;  // ft, > 2
  int32_t steel_type = 0;
  float steel_working_stress = 0.0f;  // psi
};

// The soil conditions of a light-aircraft design.
struct RigidLightAircraftInput {
  int32_t soil_group = 0;  // 1 GW, 2 GP, 3 GM/GC/SW, 4 CH/MH/OH/OL
  int32_t drainage = 0;    // 1 good, 2 poor
  bool frost = false;
  int32_t light_soil_condition = 0;  // the soil screen's answer 1..16 for these
};

struct RigidDesignFile {
  std::string project_title;  // at most 40 characters, not padded
  // Traffic mix in file order (entry 1 first): catalogue type number, design load
  // (lb) and design annual departures. For a light-aircraft design it holds the
  // light aircraft alone, with its load (at most 30000 lb) and no departures.
  std::vector<design_file::MixInput> mix;
  bool light_aircraft_design = false;
  int32_t design_option = 1;               // 1 gear parallel to the joint, 2 angled to it
  int32_t pavement_type = 1;               // 1 new pavement, 2 overlay
  int32_t frost_considered = 2;            // 1 when degree days and dry density are given, else 2
  int32_t frost_code = 0;                  // 0 normal strength, 1..4 frost group FG-1..FG-4
  float degree_days = 0.0f;                // 200..4500 when frost is considered, else 0
  float dry_density = 0.0f;                // lb/cu ft, 100..150 when frost is considered, else 0
  float subgrade_k = 0.0f;                 // pci; 0 for a frost group, whose frost index is derived
  float nonfrost_base_thickness = 0.0f;    // in, frost groups only
  float granular_base_thickness = 0.0f;    // in, frost code 0 only
  int32_t granular_base_type = 0;          // 1 crushed, 2 uncrushed; 0 without the base
  float stabilized_base_thickness = 0.0f;  // in
  float new_concrete_strength = 0.0f;      // psi, flexural strength
  float elastic_modulus = 0.0f;            // psi
  float poissons_ratio = 0.0f;
  std::optional<RigidOverlayInput> overlay;               // present for an overlay design
  std::optional<RigidSteelInput> steel;                   // present for a reinforced slab
  std::optional<RigidLightAircraftInput> light_aircraft;  // light-aircraft design only
  design_file::GivenKeys given;  // the keys the file gives; the others took defaults
};

using RigidDesignFileResult = design_file::DesignFileResult<RigidDesignFile>;

// The aircraft of a loaded catalogue, for the names of the traffic mix.
design_file::AircraftCatalogue rigid_catalogue(const Catalogue& loaded);

// Reads the design file at `path` (or a design file's text) against the catalogue.
RigidDesignFileResult read_rigid_design_file(const std::string& path,
                                             const design_file::AircraftCatalogue& catalogue);
RigidDesignFileResult read_rigid_design_text(std::string_view text,
                                             const design_file::AircraftCatalogue& catalogue);

// Reads a design from a parsed document, which may hold the further top-level
// tables `extra_tables` (read by the caller, whose problems the document collects).
RigidDesignFileResult read_rigid_design(design_file::Document& document,
                                        const design_file::AircraftCatalogue& catalogue,
                                        std::span<const std::string_view> extra_tables = {});

// The key reference of the rigid design file, in Markdown.
std::string rigid_design_file_reference();

}  // namespace pave::rigid
