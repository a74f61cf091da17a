// The output side of a design pass: the report heading with the list of design
// parameters, the modulus on top of the bases, the equivalent departures table, the
// controlling-aircraft block and the closing notes. Each writer sends the same
// records to every channel of the range, with the pauses of a screen pass, and
// changes nothing.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"

namespace pave::rigid {

// A page eject on the printer when it lies within the range.
void page_eject_in_range(OutputRange range, Console& console);

// The report heading and the list of design parameters (one channel's records).
Lines report_heading(const RigidInputs& inputs, const std::string& project_title);

// On disk and printer passes, a "K AT SURF OF BASE" line on every channel of the
// range for each base layer that raised the foundation modulus, with the modulus on
// top of it; nothing on a screen pass.
void write_base_modulus_lines(const FoundationModulus& foundation, OutputRange range,
                              Console& console);

// On disk and printer passes, the report heading and parameter list on every
// channel of the range (the printer's preceded by a page eject), then the lines of
// the base layers that raised the foundation modulus.
void write_design_parameter_report(const RigidInputs& inputs, const std::string& project_title,
                                   const FoundationModulus& foundation, OutputRange range,
                                   Console& console);

// The thickness iterations of the design pass that did not close, on the screen:
// those of the mix entries sized for the controlling aircraft, in entry order, then
// that of the controlling aircraft's slab.
void write_slab_messages(const RigidDesign& design, Console& console);

// The traffic mix with its departures expressed in the controlling aircraft.
void write_equivalent_departures_table(const Catalogue& catalogue, const RigidInputs& inputs,
                                       const RigidDesign& design, OutputRange range,
                                       Console& console);

// The controlling aircraft with its design load and equivalent annual departures.
void write_controlling_aircraft_block(const Catalogue& catalogue, const RigidDesign& design,
                                      OutputRange range, Console& console);

// Notes 1 and 2 (on the printer after a page eject), then notes 3 to 6.
void write_closing_notes(OutputRange range, Console& console);

// The whole report of a design pass on the range: parameters, messages, the
// equivalent departures and controlling aircraft, the new-pavement or overlay
// results and the closing notes.
void write_design_report(const Catalogue& catalogue, const RigidInputs& inputs,
                         const RigidDesign& design, const std::string& project_title,
                         OutputRange range, Console& console);

}  // namespace pave::rigid
