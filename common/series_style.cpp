// The table of series styles and the marker shapes.
#include "common/series_style.hpp"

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

svg::Element marker(svg::Point at, const SeriesStyle& style, const char* css_class) {
  const std::string fill = style.filled ? style.colour : "white";
  const svg::Stroke outline{style.colour, 1.4, ""};
  svg::Element e("circle");
  switch (style.marker) {
    case MarkerShape::circle:
      e = svg::circle(at, marker_radius, fill);
      e.set("stroke", style.colour).set("stroke-width", outline.width);
      break;
    case MarkerShape::square: {
      const double h = marker_radius * 0.85;
      e = svg::rect(at.x - h, at.y - h, 2 * h, 2 * h, fill);
      e.set("stroke", style.colour).set("stroke-width", outline.width);
      break;
    }
    case MarkerShape::triangle_up:
      e = svg::polygon(corners_around(at, 3, marker_radius * 1.25, 0), fill, outline);
      break;
    case MarkerShape::diamond:
      e = svg::polygon(corners_around(at, 4, marker_radius * 1.2, 0), fill, outline);
      break;
    case MarkerShape::triangle_down:
      e = svg::polygon(corners_around(at, 3, marker_radius * 1.25, 180), fill, outline);
      break;
  }
  e.set("class", css_class);
  return e;
}

}  // namespace pave::chart
