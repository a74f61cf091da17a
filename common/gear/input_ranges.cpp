#include "common/gear/input_ranges.hpp"

#include <cstdio>

namespace pave::catalogue {
namespace {

// Real aircraft for comparison: a light single of about 1,500 lb at 20 to 30 psi; the
// heaviest transports about 1,400,000 lb, fighters and trainers up to about 350 psi;
// dual spacings up to about 60 in and tandem spacings up to about 80 in;
// up to 14 main gear legs (An-225); 75 to 97 % of the gross load on all main gears.
constexpr InputRange kRanges[] = {
    {"max_gross_weight_lb", 1000.0, 2000000.0, "lb"},
    {"dual_spacing_in", 5.0, 100.0, "in"},
    {"tandem_spacing_in", 5.0, 100.0, "in"},
    {"tire_pressure_psi", 10.0, 400.0, "psi"},
    {"model_gears", 1.0, 20.0, ""},
    {"model_pct_on_gears", 10.0, 100.0, "%"},
    {"min_surface_in", 1.0, 12.0, "in"},
    {"min_base_class", 1.0, 6.0, ""},
};

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

std::span<const InputRange> input_ranges() {
  return kRanges;
}

const InputRange* find_input_range(const std::string& column) {
  for (const InputRange& range : kRanges) {
    if (column == range.column) return &range;
  }
  return nullptr;
}

std::string range_text(const InputRange& range) {
  std::string text = number_text(range.low) + " to " + number_text(range.high);
  if (*range.unit != '\0') text += std::string(" ") + range.unit;
  return text;
}

}  // namespace pave::catalogue
