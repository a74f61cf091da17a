// The light-aircraft path of flexpave: a parameter screen with the aircraft load and
// the subgrade data, the fixed section of the light-aircraft design, a short result
// block and a report header of its own.
#pragma once

#include <string>

#include "common/console/console.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"

namespace pave::flex {

// The failure screen of a total whose table lookup failed.
void write_lookup_failure(const LightLookup& lookup, Console& console);

// The parameter screen; returns what the user chose: stop or continue.
ReviewChoice light_design_parameters(FlexInputs& inputs, Console& console);

// The result block of the section on every channel of the range.
void light_design_results(const FlexInputs& inputs, const LightDesign& light, OutputRange range,
                          Console& console);

// The report heading and design parameters on every channel of the range.
void light_report_header(const FlexInputs& inputs, const std::string& project_title,
                         OutputRange range, Console& console);

// The light-aircraft path after the frost and subgrade inputs: the parameter screen
// and, unless the user stopped, the section computed (from `light` as last
// computed) and shown on the screen.
ReviewChoice run_light_design(FlexInputs& inputs, LightDesign& light, Console& console);

// After each return from the end-of-run menu with `choice`: for "REVIEW INPUT DATA"
// the parameter screen again and, unless the user stopped, the section recomputed
// and shown; for an output choice the report header and the results as last
// computed on the channels of the destination.
ReviewChoice repeat_light_design(FlexInputs& inputs, LightDesign& light, MenuChoice choice,
                                 const ReportDestination& destination, Console& console);

}  // namespace pave::flex
