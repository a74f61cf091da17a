// The [chart] table of a chart file: a design file's inputs for one aircraft, and
// which of them is swept along the x axis, which one makes the series and which
// result goes on the y axis.
//
//   [chart]
//   x = "subgrade_cbr"                  # the swept input
//   x_from = 3                          # a range with a step ...
//   x_to = 20
//   x_step = 0.5
//   # x_values = [3, 4, 6, 10, 15, 20]  # ... or a list
//   series = "departures"               # one curve per value
//   series_values = [1200, 3000, 6000, 15000, 25000]
//   y = "total_thickness"
//
// A result of the whole traffic mix (the cumulative damage) may be drawn for a
// mix, with series = "aircraft": one curve per mix entry and one for the mix.
//
// Every swept value is the float that a design file giving the same number yields
// (strtof of its decimal text), so a chart point is exactly that design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/drawing/axis_ticks.hpp"
#include "common/files/design_file_keys.hpp"
#include "common/files/design_file_reader.hpp"

namespace pave::chart_file {

inline constexpr std::size_t kMaxPoints = 500;  // per series
inline constexpr std::size_t kMaxSeries = 10;

// An input a chart can sweep, named by its design-file key.
struct ChartInput {
  std::string_view key;                               // "subgrade_cbr"
  std::string_view title;                             // "Subgrade CBR", for an axis or the legend
  std::string_view unit;                              // "psi"; empty for none
  chart::AxisScale scale = chart::AxisScale::linear;  // as the x axis
  design_file::Range range;                           // accepted values
  // The entries of the traffic mix as a series: one curve per entry and one for the
  // whole mix, without values of its own, for a result at a thickness; never the x axis.
  bool mix_entries = false;
  // Not a design input but the thickness at which the damage is taken: swept for
  // results that need it (`at_thickness`) and for no other.
  bool damage_thickness = false;
};

// A result a chart can draw on its y axis.
struct ChartResult {
  std::string_view key;    // "total_thickness"
  std::string_view title;  // "Total pavement thickness"
  std::string_view unit;   // "in"
  std::string_view doc;
  // A result of the whole traffic mix: the chart file may hold several aircraft, the
  // swept departures and load being those of the first.
  bool whole_mix = false;
  bool at_thickness = false;                          // needs the damage thickness as x or series
  chart::AxisScale scale = chart::AxisScale::linear;  // as the y axis
};

// The chart a file asks for when its [chart] table leaves keys out.
struct ChartDefaults {
  std::string_view x;
  std::string_view x_from, x_to, x_step;  // decimal texts
  std::string_view series;
  std::vector<std::string_view> series_values;  // decimal texts
  std::string_view y;
};

struct ChartRequest {
  std::size_t x = 0;       // index into the inputs
  std::size_t series = 0;  // index into the inputs
  std::size_t y = 0;       // index into the results
  std::vector<float> x_values;
  std::vector<float> series_values;  // for the mix entries: 1..n each entry, 0 the whole mix
};

// The values from..to in steps of `step`, each the float of its decimal text (to
// nine significant digits, so the step's binary error does not show); to is
// included when a step reaches it within a millionth of the step, and no value lies
// above `last` (the float that `to` reads as). Empty for a step of 0 or less, a range
// that runs backwards or an end that is not finite. Step i is from + i x step in
// double arithmetic, so a step too small to move `from` gives `from` again.
std::vector<float> range_values(double from, double to, double step,
                                float last = std::numeric_limits<float>::infinity());

// The number of values range_values(from, to, step, last) gives, counted without
// computing them in turn: the steps rise with their number, so the first step past
// the end is found by halving, in at most 55 trials for any range. A range of more
// than 2^53 values counts as 2^53 + 1.
std::size_t range_size(double from, double to, double step,
                       float last = std::numeric_limits<float>::infinity());

// The float of a decimal text, as a design file reads it.
float decimal_value(std::string_view text);

// Reads the [chart] table of `root` (an empty or missing table gives the defaults),
// its problems collected by the document. Returns nothing after a problem.
std::optional<ChartRequest> read_chart_table(const design_file::Section& root,
                                             std::span<const ChartInput> inputs,
                                             std::span<const ChartResult> results,
                                             const ChartDefaults& defaults);

// Adds the problems of a chart file's traffic mix to `problems`: a chart is drawn
// for a regular design, not for the light aircraft, and for one aircraft unless its
// result is one of the whole mix (`whole_mix`). A request whose series is the mix
// entries gets their values: 1..mix_entries and 0 for the whole mix.
void check_chart_mix(const design_file::Section& root, bool light_aircraft_design,
                     std::size_t mix_entries, bool whole_mix, design_file::ProblemList& problems);

}  // namespace pave::chart_file
