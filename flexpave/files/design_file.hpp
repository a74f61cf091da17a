// A flexible design read from a design file: every input of the design parameter
// review (traffic mix, subgrade frost code and CBR, frost penetration data,
// subbases, base course) and of the optional results (stabilized base and subbase,
// compaction requirements, swelling subgrades), checked by the rules the dialogue
// applies to the same answers. A mix of the light aircraft alone is a light-aircraft
// design, whose inputs are its load and the subgrade data. The key reference is in
// examples/README.md.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_aircraft.hpp"
#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_reference.hpp"
#include "common/files/design_file_traffic_mix.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/section_answers.hpp"

namespace pave::flex {

// California Bearing Ratio of the subgrade and of a subbase: from a very soft clay
// (1) to crushed rock (100).
inline constexpr design_file::Range kCbrRange = design_file::from_to(1, 100);

// A flexible design as a design file gives it: the inputs of the design core, the
// answers of the optional sections it asks for, and the project title. The key tables
// of the file point straight into these records.
struct FlexRunInputs {
  std::string project_title;  // at most 40 characters, not padded
  // The units the file gives its numbers in, and its JSON results and HTML report
  // are written in; the inputs below are in US units whatever the file's units.
  units::UnitSystem units = units::UnitSystem::us;
  // The traffic mix in file order and the subgrade, subbase, frost and base inputs. A
  // light-aircraft design has the light aircraft alone in its mix, with its load and
  // no departures, and no subbases or base course (its section has its own).
  FlexInputs inputs;
  SectionAnswers answers;            // the optional sections the file asks for
  bool light = false;                // a light-aircraft design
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
Catalogue design_catalogue(const Catalogue& loaded, const FlexRunInputs& run);

using FlexDesignFileResult = design_file::DesignFileResult<FlexRunInputs>;

// The aircraft of a loaded catalogue, for the names of the traffic mix.
design_file::AircraftCatalogue flex_catalogue(const Catalogue& loaded);

// Reads the design file at `path` (or a design file's text) against the catalogue;
// the mix may also name the aircraft the file defines by their gear.
FlexDesignFileResult read_flex_design_file(const std::string& path,
                                           const design_file::AircraftCatalogue& catalogue);
FlexDesignFileResult read_flex_design_text(std::string_view text,
                                           const design_file::AircraftCatalogue& catalogue);

// Reads a design from a parsed document, which may hold the further top-level
// tables `extra_tables` (read by the caller, whose problems the document collects).
// The values derived from the inputs are set as the dialogue sets them
// (complete_flex_run_inputs).
FlexDesignFileResult read_flex_design(design_file::Document& document,
                                      const design_file::AircraftCatalogue& catalogue,
                                      std::span<const std::string_view> extra_tables = {});

// Sets what follows from the inputs as the dialogue sets it once they are entered:
// the design aircraft label of the report heading ("MIXED AIRCRAFT" or the one
// aircraft's name) and the depth of frost penetration, looked up whenever the degree
// days and the dry density are given, whatever the frost code (the dialogue looks it
// up each time they are entered).
void complete_flex_run_inputs(const design_file::AircraftCatalogue& catalogue, FlexRunInputs& run);

// The key tables of the flexible design file, section by section, as the
// reading applies them: for the key reference and for the forms built from it.
std::vector<design_file::SectionReference> flex_design_file_sections();

// The key reference of the flexible design file, in Markdown.
std::string flex_design_file_reference();

}  // namespace pave::flex
