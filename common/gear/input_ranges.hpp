// The accepted range of every number of the aircraft table that describes a gear.
// The ranges hold every real aircraft from light aircraft to the heaviest transports
// with room to spare; they also bound the work of a row: the cost of the edge-stress
// solution grows with the square of l over the tire print radius, so the tire print
// has a floor, and wider spacings lengthen the edge that is searched.
#pragma once

#include <span>
#include <string>

namespace pave::catalogue {

struct InputRange {
  const char* column;  // column of the aircraft table
  double low;          // smallest accepted value
  double high;         // largest accepted value
  const char* unit;    // "lb", "psi", "in", "%" or "" for a count
};

// Every bounded column, in the order the table lists them. (The wheels of one gear
// are one of 1, 2, 4 or 6, checked where the gear layout is chosen.)
std::span<const InputRange> input_ranges();

// The range of `column`, or nullptr for a column without one.
const InputRange* find_input_range(const std::string& column);

// "10 to 400 psi", "1 to 20": a range as the messages and the help text state it.
std::string range_text(const InputRange& range);

// The tire print of one wheel (wheel load / tire pressure) at least this many square
// inches; its radius is bounded above by kMaxContactRadius (gear_model.hpp).
inline constexpr double kMinContactArea = 10.0;

}  // namespace pave::catalogue
