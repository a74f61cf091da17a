// How the curves of a chart tell apart: a colour, a marker shape (filled or open) and
// a dash pattern per series, from a fixed table, so neighbouring curves differ in all
// three and still read apart when printed in black and white.
#pragma once

#include <cstddef>
#include <string>

#include "common/drawing/svg_document.hpp"

namespace pave::chart {

enum class MarkerShape { circle, square, triangle_up, diamond, triangle_down };

struct SeriesStyle {
  std::string colour;
  MarkerShape marker;
  bool filled;       // false: the marker is drawn open, white inside
  std::string dash;  // empty: a solid line
};

// The style of series `index` (0-based); past the end of the table it starts over.
const SeriesStyle& series_style(std::size_t index);

// Writes a marker of the style centred at `at`, with the given CSS class.
void marker(svg::Writer& w, svg::Point at, const SeriesStyle& style, const char* css_class);

// The width of the curves.
inline constexpr double curve_width = 1.8;

}  // namespace pave::chart
