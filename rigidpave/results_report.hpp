// The output side of a design pass: the report heading with the list of design
// parameters, the equivalent departures table, the controlling-aircraft block and
// the closing notes. Each writer sends the same records to every channel of the
// range first_channel..last_channel, with the pauses of a screen pass.
#pragma once

#include "common/console.hpp"
#include "common/record.hpp"
#include "rigidpave/rigid_state.hpp"

namespace pave::rigid {

// True when the printer lies within the channel range of the pass.
bool printer_in_range(const RigidState& state);

// A page eject on the printer when it lies within the range.
void page_eject_in_range(const RigidState& state, Console& console);

// The report heading and the list of design parameters (one channel's records).
Lines report_heading(const RigidState& state);

// On disk and printer passes, the report heading and parameter list on every
// channel of the range (the printer's preceded by a page eject); on any pass, the
// foundation modulus on top of the bases, with its "K AT SURF OF BASE" lines on
// disk and printer.
void write_design_parameter_report(RigidState& state, Console& console);

// The traffic mix with its departures expressed in the controlling aircraft.
void write_equivalent_departures_table(const RigidState& state, Console& console);

// The controlling aircraft with its design load and equivalent annual departures.
void write_controlling_aircraft_block(const RigidState& state, Console& console);

// Notes 1 and 2 (on the printer after a page eject), then notes 3 to 6.
void write_closing_notes(const RigidState& state, Console& console);

}  // namespace pave::rigid
