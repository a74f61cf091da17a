// A rigid design read from a design file: every input of the design parameter
// review (traffic mix, gear orientation, frost, modulus of subgrade reaction, bases,
// concrete, steel and, for an overlay, the existing slab), checked by the rules the
// dialogue applies to the same answers. A mix of the light aircraft alone is a
// light-aircraft design, whose inputs are its load and the soil conditions. The key
// reference is in examples/README.md.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_aircraft.hpp"
#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_reference.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "rigidpave/core/light_design.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// Flexural strength of concrete, psi: from a lean concrete to a high-strength paving
// concrete.
inline constexpr design_file::Range kFlexuralStrengthRange = design_file::from_to(300, 1500);

// Modulus of subgrade reaction, pci: from a very soft subgrade to the 500 pci the
// modulus on top of a base is held to.
inline constexpr design_file::Range kSubgradeKRange = design_file::from_to(25, 500);

// A rigid design as a design file gives it: the inputs of the design core, the steel
// type, the soil conditions of a light-aircraft design, and the project title. The
// key tables of the file point straight into these records.
struct RigidRunInputs {
  std::string project_title;  // at most 40 characters, not padded
  // The units the file gives its numbers in, and its JSON results and HTML report
  // are written in; the inputs below are in US units whatever the file's units.
  units::UnitSystem units = units::UnitSystem::us;
  // The traffic mix in file order and every design parameter. A light-aircraft design
  // has the light aircraft alone in its mix, with its load (at most 30000 lb) and no
  // departures, and no other parameter.
  RigidInputs inputs;
  LightInputs light_inputs;          // a light-aircraft design
  bool light = false;                // a light-aircraft design
  int32_t steel_type = 0;            // 1..6 of the steel table, 0 without steel
  bool frost_lookup_failed = false;  // the depth of frost penetration is outside its table
  design_file::GivenKeys given;      // the keys the file gives; the others took defaults
  // What a chart of the cumulative damage sweeps besides the design inputs (no
  // design-file key): the thickness at which the CDF is taken, in, and the mix entry a
  // point draws (1..n, 0 for the whole mix).
  float chart_thickness = 0.0f;
  float chart_entry = 0.0f;
  // The aircraft the file defines by their gear ([[aircraft]]) and their catalogue
  // entries, types N + 1, N + 2, ... of a catalogue of N types (design_catalogue).
  std::vector<design_file::FileAircraft> file_aircraft;
  std::vector<AircraftType> derived_types;
};

// The catalogue of the design: the loaded catalogue's types, then the types the
// design file derives.
Catalogue design_catalogue(const Catalogue& loaded, const RigidRunInputs& run);

using RigidDesignFileResult = design_file::DesignFileResult<RigidRunInputs>;

// The aircraft of a loaded catalogue, for the names of the traffic mix.
design_file::AircraftCatalogue rigid_catalogue(const Catalogue& loaded);

// Reads the design file at `path` (or a design file's text) against the catalogue;
// the mix may also name the aircraft the file defines by their gear.
RigidDesignFileResult read_rigid_design_file(const std::string& path,
                                             const design_file::AircraftCatalogue& catalogue);
RigidDesignFileResult read_rigid_design_text(std::string_view text,
                                             const design_file::AircraftCatalogue& catalogue);

// Reads a design from a parsed document, which may hold the further top-level
// tables `extra_tables` (read by the caller, whose problems the document collects).
RigidDesignFileResult read_rigid_design(design_file::Document& document,
                                        const design_file::AircraftCatalogue& catalogue,
                                        std::span<const std::string_view> extra_tables = {});

// Sets what follows from the inputs as the dialogue sets it once they are entered:
// the design aircraft label of the report heading, the depth of frost penetration
// when frost is considered, the frost index of reaction of a frost group, and the
// subbase rule of a light-aircraft design.
void complete_rigid_run_inputs(RigidRunInputs& run);

// The key tables of the rigid design file, section by section, as the
// reading applies them: for the key reference and for the forms built from it.
std::vector<design_file::SectionReference> rigid_design_file_sections();

// The key reference of the rigid design file, in Markdown.
std::string rigid_design_file_reference();

}  // namespace pave::rigid
