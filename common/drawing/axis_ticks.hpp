// Ranges and ticks of a chart axis, linear or logarithmic.
//
// Linear axes step by 1, 2, 2.5 or 5 times a power of ten, the smallest step whose
// labels fit the axis length (the "nice numbers" of P. Heckbert, Graphics Gems,
// 1990, with 2.5 added). Logarithmic axes have a grid line at every integer multiple
// of each power of ten, and labels at the densest of a few sets of mantissas that
// fits (1, 1.5, 2, 3, 4, 5, 6, 8 for a short range such as a CBR of 3 to 20; then
// 1, 2, 3, 5; 1, 2, 5; 1, 3; the powers of ten alone).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pave::chart {

enum class AxisScale { linear, logarithmic };

struct AxisRange {
  double low = 0;
  double high = 1;
};

struct AxisTick {
  double value = 0;
  std::string label;   // empty: a grid line without a label
  bool major = false;  // a labelled tick, or a power of ten on a logarithmic axis
};

// How an axis is laid out: its length in canvas units, the font size of its tick
// labels, and whether the labels stand side by side (a horizontal axis) or one above
// the other (a vertical axis).
struct AxisLayout {
  double length = 400;
  double font_size = 12;
  bool horizontal = true;
};

struct AxisTicks {
  AxisRange range;
  std::vector<AxisTick> ticks;  // ascending, all within the range
};

// The ticks of an axis over the values low..high of its data (low <= high), or over
// the range given. Without a range given, the range is widened to the nearest ticks
// around the data (a linear axis to its first and last step, a logarithmic one to
// integer multiples of powers of ten); data of one value gets a range around it, and
// no data at all (nullopt) gets 0..1 or 1..10. Values on a logarithmic axis are
// greater than 0.
AxisTicks axis_ticks(AxisScale scale, std::optional<AxisRange> data, std::optional<AxisRange> given,
                     const AxisLayout& layout);

// A tick value as its label: `decimals` decimals, thousands separated by commas from
// 1,000 up ("1,200", "0.25", "-5").
std::string tick_label(double value, int decimals);

// Where `value` lies along the range, 0 at low and 1 at high (beyond for values
// outside it), linear in the value or in its logarithm.
double axis_fraction(AxisScale scale, const AxisRange& range, double value);

}  // namespace pave::chart
