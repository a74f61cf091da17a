// Flexible pavements for light aircraft: a parameter screen with the aircraft load
// and the subgrade data, a table lookup of the total thickness by load and subgrade
// strength, a fixed section of a 2-inch surface, a base of at least 3 inches and one
// 20-CBR subbase, a short result block and a report header of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "common/console.hpp"
#include "flexpave/flex_state.hpp"

namespace pave::flex {

// Total thickness (in) of the light-aircraft table for a subgrade strength and a
// load (lb): interpolated linearly in log10(strength) and in load on log10(thickness),
// the strength cut to 20, loads above 30000 lb extrapolated, the result cut to
// 25 in. Nothing for a load below 4000 lb. A strength of 0 or less gives 0.
std::optional<float> light_thickness_lookup(float strength, float load);

// Sets `thickness` from the table; on failure leaves it unchanged, shows the
// "INTERPOLATION ROUTINE FAILURE" screen and sets run_status to 6.
void light_aircraft_thickness(FlexState& state, Console& console, float strength, float load,
                              float& thickness);

// The section: totals above the subgrade and above the 20-CBR subbase, then the
// layer distribution with the fixed surface and minimum base.
void compute_light_section(FlexState& state, Console& console);

// The parameter screen; returns with the output range on the screen and run_status
// 3 (stop), 6 (a frost depth lookup failed meanwhile) or 1.
void light_design_parameters(FlexState& state, Console& console);

// The result block on every channel of first_channel..last_channel.
void light_design_results(FlexState& state, Console& console, int32_t first_channel,
                          int32_t last_channel);

// The report heading and design parameters on every channel of the range.
void light_report_header(FlexState& state, Console& console, int32_t first_channel,
                         int32_t last_channel);

// The light-aircraft path after the frost and subgrade inputs: sets the fixed
// section values, runs the parameter screen and, unless the user stopped, computes
// the section and shows the results on the screen.
void run_light_design(FlexState& state, Console& console);

// After each return from the end-of-run menu: for "REVIEW INPUT DATA" (run_status 6)
// the parameter screen again and, unless the user stopped, the section recomputed
// and shown; for an output choice the report header and the results as last
// computed on the channels of the output range.
void repeat_light_design(FlexState& state, Console& console);

}  // namespace pave::flex
