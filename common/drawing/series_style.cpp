// The table of series styles and the marker shapes.
#include "common/drawing/series_style.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace pave::chart {

namespace {

// Colours of the palette of M. Okabe and K. Ito ("Color Universal Design", 2002),
// which stays apart for the common colour vision deficiencies; its yellow is left
// out, too pale on white.
const std::array<SeriesStyle, 8> styles = {{
    {"#0072B2", MarkerShape::circle, true, ""},
    {"#D55E00", MarkerShape::square, true, "9 4"},
    {"#009E73", MarkerShape::triangle_up, true, "3 3"},
    {"#CC79A7", MarkerShape::diamond, true, "12 4 3 4"},
    {"#000000", MarkerShape::triangle_down, false, ""},
    {"#E69F00", MarkerShape::circle, false, "9 4"},
    {"#56B4E9", MarkerShape::square, false, "3 3"},
    {"#7F7F7F", MarkerShape::diamond, false, "12 4 3 4"},
}};

constexpr double marker_radius = 4.2;

// The corners of a regular shape around `at`: `corners` corners at `radius`, the
// first at angle `start` (degrees, clockwise from the top, as y grows downwards).
std::vector<svg::Point> corners_around(svg::Point at, int corners, double radius, double start) {
  std::vector<svg::Point> points;
  const double pi = std::acos(-1.0);
  for (int i = 0; i < corners; ++i) {
    const double a = (start + 360.0 * i / corners) * pi / 180.0;
    points.push_back({at.x + radius * std::sin(a), at.y - radius * std::cos(a)});
  }
  return points;
}

}  // namespace

const SeriesStyle& series_style(std::size_t index) {
  return styles[index % styles.size()];
}

void marker(svg::Writer& w, svg::Point at, const SeriesStyle& style, const char* css_class) {
  const std::string_view fill = style.filled ? std::string_view(style.colour) : "white";
  const svg::Stroke outline{style.colour, 1.4, ""};
  const double r = marker_radius;
  // A polygon is drawn with its outline; a circle or a square is given it here.
  const auto outlined = [&](svg::Tag e) {
    e.set("stroke", outline.colour).set("stroke-width", outline.width).set("class", css_class);
  };
  switch (style.marker) {
    case MarkerShape::square:
      outlined(svg::rect(w, at.x - 0.85 * r, at.y - 0.85 * r, 1.7 * r, 1.7 * r, fill));
      return;
    case MarkerShape::triangle_up:
      svg::polygon(w, corners_around(at, 3, 1.25 * r, 0), fill, outline).set("class", css_class);
      return;
    case MarkerShape::diamond:
      svg::polygon(w, corners_around(at, 4, 1.2 * r, 0), fill, outline).set("class", css_class);
      return;
    case MarkerShape::triangle_down:
      svg::polygon(w, corners_around(at, 3, 1.25 * r, 180), fill, outline).set("class", css_class);
      return;
    case MarkerShape::circle:
      break;
  }
  outlined(svg::circle(w, at, r, fill));
}

}  // namespace pave::chart
