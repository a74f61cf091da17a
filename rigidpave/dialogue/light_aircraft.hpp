// The light-aircraft path of rigidpave: it asks for the soil conditions, tells the
// designer when a 4-inch subbase is needed, gives the jointing advice, and runs its
// own parameter menu: change the load or the soil conditions, send a short report to
// the printer and/or a disk file, or stop the program.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "rigidpave/core/light_design.hpp"
#include "rigidpave/core/rigid_inputs.hpp"
#include "rigidpave/dialogue/dialogue_state.hpp"

namespace pave::rigid {

// Soil conditions screen: sets light_soil_condition (1..16).
void ask_light_soil_conditions(LightInputs& light, Console& console);

// Sets light_subbase_required for the current soil condition and the load of mix
// entry 1, and shows the 4-inch subbase notice with a pause when it is required.
void check_light_subbase(const RigidInputs& inputs, LightInputs& light, Console& console);

// The page of jointing advice for light-aircraft pavements, with its pause.
void show_light_jointing_advice(Console& console);

// The report of the light-aircraft design `design` on one channel (the disk file
// open on it), a printed report on a page of its own; what it prints reaches the
// printer in one piece.
void write_light_report(const RigidInputs& inputs, const LightInputs& light,
                        const LightDesign& design, const std::string& project_title, int channel,
                        Console& console);

// The whole light-aircraft path: soil screen, subbase check, jointing advice, then
// the parameter menu until its stop choice. Returns with the channel range of the
// destination set to the screen; the driver then closes the program.
void run_light_aircraft_design(RigidInputs& inputs, LightInputs& light,
                               ReportDestination& destination, Console& console);

}  // namespace pave::rigid
