// Layout and drawing of a pavement section.
#include "common/drawing/section_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/units.hpp"
#include "common/drawing/axis_ticks.hpp"
#include "common/drawing/svg_document.hpp"
#include "common/drawing/title_block.hpp"

namespace pave::section {

namespace {

// Sizes of the layout, in canvas units.
constexpr double padding = 16;
constexpr double line_spacing = 1.35;
constexpr double heading_font = 13;
constexpr double label_font = 12;
constexpr double scale_font = 12;
constexpr double axis_title_font = 13;
constexpr double tick_length = 5;
constexpr double drawing_height = 440;  // from the surface to the bottom of the subgrade
constexpr double least_column_width = 150;
constexpr double least_canvas_width = 520;  // to which the title lines are wrapped at least
constexpr double column_gap = 28;           // between columns that have no labels beside
constexpr double leader_length = 14;        // from a column to a label beside it
constexpr double label_room_inside = 8;     // kept free at each side of a label in a band
constexpr double beside_label_spacing = 1.3 * label_font;
// A drawing of more columns than `few_columns` that is wider than `readable_width` (the
// width of a screen or a page it is shown on, at which its texts keep their size) is
// drawn on rows, each with its own depth scale, with the short layer names.
constexpr std::size_t few_columns = 3;
constexpr double readable_width = 1000;
constexpr double row_gap = 28;  // from the bottom of a row to the headings of the next

// Fills of the materials: a base colour and a hatching drawn in a tile of `tile`
// canvas units, kept the same at every scale.
struct MaterialFill {
  const char* id;
  const char* colour;
  double tile;
};

enum class Hatching { none, dots, coarse_dots, diagonal, stipple, cross, earth };

struct MaterialStyle {
  MaterialFill fill;
  Hatching hatching;
};

// Indexed by Material; the subgrade is the last entry.
const std::array<MaterialStyle, 7> styles = {{
    {{"fill-surface", "#8f8f8f", 8}, Hatching::none},
    {{"fill-base", "#efe2c2", 8}, Hatching::dots},
    {{"fill-subbase", "#f6efdf", 14}, Hatching::coarse_dots},
    {{"fill-stabilized", "#e4e4e4", 8}, Hatching::diagonal},
    {{"fill-concrete-slab", "#dadada", 16}, Hatching::stipple},
    {{"fill-existing-slab", "#c4c4c4", 10}, Hatching::cross},
    {{"fill-subgrade", "#eadfcf", 16}, Hatching::earth},
}};
constexpr std::size_t subgrade_style = 6;

void pattern(svg::Writer& w, const MaterialStyle& style) {
  const MaterialFill& f = style.fill;
  const double t = f.tile;
  svg::Tag p(w, "pattern");
  p.set("id", f.id).set("patternUnits", "userSpaceOnUse").set("width", t).set("height", t);
  svg::rect(w, 0, 0, t, t, f.colour);
  const svg::Stroke ink{"#555555", 0.8, ""};
  switch (style.hatching) {
    case Hatching::none:
      break;
    case Hatching::dots:
      svg::circle(w, {t / 4, t / 4}, 0.9, "#6b5a3a");
      svg::circle(w, {3 * t / 4, 3 * t / 4}, 0.9, "#6b5a3a");
      break;
    case Hatching::coarse_dots:
      svg::circle(w, {t / 4, t / 4}, 1.8, "none").set("stroke", "#8a7650").set("stroke-width", 0.8);
      svg::circle(w, {3 * t / 4, 3 * t / 4}, 1.3, "none")
          .set("stroke", "#8a7650")
          .set("stroke-width", 0.8);
      break;
    case Hatching::diagonal:
      svg::line(w, {0, t}, {t, 0}, ink);
      svg::line(w, {-t / 2, t / 2}, {t / 2, -t / 2}, ink);
      svg::line(w, {t / 2, 3 * t / 2}, {3 * t / 2, t / 2}, ink);
      break;
    case Hatching::stipple:
      svg::circle(w, {3, 4}, 0.8, "#555555");
      svg::circle(w, {11, 12}, 0.8, "#555555");
      svg::polygon(w, {{9, 3}, {12.5, 5}, {9.5, 6.5}}, "none", {"#555555", 0.7, ""});
      svg::polygon(w, {{2, 11}, {5, 10}, {4, 13.5}}, "none", {"#555555", 0.7, ""});
      break;
    case Hatching::cross:
      svg::line(w, {0, t}, {t, 0}, ink);
      svg::line(w, {0, 0}, {t, t}, ink);
      break;
    case Hatching::earth:
      svg::line(w, {2, 6}, {6, 2}, ink);
      svg::line(w, {10, 14}, {14, 10}, ink);
      svg::line(w, {9, 5}, {12, 5}, ink);
      svg::line(w, {1, 13}, {4, 13}, ink);
      break;
  }
}

std::string fill_of(std::size_t style) {
  return std::string("url(#") + styles[style].fill.id + ")";
}

// A label in a band or beside it, with a white halo so it reads on any fill and
// over the frost line.
void label(svg::Writer& w, svg::Point at, const std::string& text, double font_size,
           svg::Anchor anchor, const char* css_class) {
  svg::text(w, at, text, font_size, anchor)
      .set("class", css_class)
      .set("stroke", "white")
      .set("stroke-width", 3)
      .set("stroke-linejoin", "round")
      .set("paint-order", "stroke");
}

double text_height(double font_size) {
  return (svg::text_ascent + svg::text_descent) * font_size;
}

void check(const SectionDrawing& d) {
  if (d.columns.empty()) throw SectionError("a section needs at least one column");
  for (const Column& c : d.columns) {
    for (const Layer& l : c.layers) {
      if (!std::isfinite(l.thickness) || l.thickness < 0) {
        throw SectionError("layer " + l.name + ": the thickness must be 0 or more");
      }
    }
  }
  for (const std::optional<double>& depth : {d.frost_depth, d.reduced_frost_depth}) {
    if (depth && (!std::isfinite(*depth) || *depth < 0)) {
      throw SectionError("the frost penetration depth must be 0 or more");
    }
  }
}

// One band of a column (a layer or the subgrade below the layers), and where its
// label goes.
struct Band {
  std::string label;
  std::size_t style;
  double top;  // canvas units below the surface line
  double bottom;
  // Where the label may be broken onto two lines (at a blank: after a layer's name,
  // after the first ", " of the subgrade's); npos where it may not.
  std::size_t split = std::string::npos;
  bool inside = true;
  std::string second_line{};  // of a label inside its band, broken at `split`
  double label_y = 0;         // baseline of a label beside the column, below the surface line
};

struct ColumnLayout {
  std::string heading;
  std::string total;  // "TOTAL 26.5 in"; none for a column of no layer
  double x = 0;
  double width = 0;
  double gutter = 0;  // room for labels beside, right of the column
  std::vector<Band> bands;
};

// The columns of one row: the first and the one past the last, where its depth scale
// stands and how far right its last column (and its labels beside) reach.
struct Row {
  std::size_t first = 0;
  std::size_t end = 0;
  double scale_x = 0;
  double right = 0;
  double top = 0;  // of its surface line
};

// Baselines of the labels beside a column: each as near its band's middle as it can
// be, kept a line apart from the one above, and moved up together when the last
// ones would run past the bottom of the drawing.
void place_beside_labels(std::vector<Band*>& beside, double lowest_baseline) {
  double previous = -1e9;
  for (Band* b : beside) {
    b->label_y =
        std::max((b->top + b->bottom) / 2 + 0.35 * label_font, previous + beside_label_spacing);
    previous = b->label_y;
  }
  double limit = lowest_baseline;
  for (auto it = beside.rbegin(); it != beside.rend(); ++it) {
    (*it)->label_y = std::min((*it)->label_y, limit);
    limit = (*it)->label_y - beside_label_spacing;
  }
}

}  // namespace

namespace {

// True when `label` fits in a band of a column of the least width.
bool fits_least_width(const std::string& label) {
  return svg::text_width(label, label_font) + 2 * label_room_inside <= least_column_width;
}

// A column's bands, and a width that holds the labels of the bands tall enough for
// one, the other labels beside it. In a `compact` drawing (one on rows), a label that
// is too wide for a column of the least width is made narrower: a layer with a short
// name is labelled with it, and a label in a band tall enough for two lines is broken
// onto them at its split.
template <typename Inches, typename BelowSurface>
ColumnLayout column_layout(const Column& c, const SectionDrawing& drawing, double scale_depth,
                           bool compact, const Inches& inches, const BelowSurface& below_surface) {
  ColumnLayout col;
  col.heading = c.heading;
  double d = 0;
  for (const Layer& l : c.layers) {
    if (l.thickness <= 0) continue;
    const auto text_of = [&](const std::string& name) {
      std::string text = name + " " + inches(l.thickness);
      if (!l.note.empty()) text += ", " + l.note;
      return text;
    };
    const std::string* name = &l.name;
    if (compact && !l.short_name.empty() && !fits_least_width(text_of(l.name))) {
      name = &l.short_name;
    }
    col.bands.push_back({text_of(*name), std::size_t(l.material), below_surface(d),
                         below_surface(d + l.thickness), name->size()});
    d += l.thickness;
  }
  if (d > 0) col.total = "TOTAL " + inches(d);
  const std::size_t comma = drawing.subgrade_label.find(", ");
  col.bands.push_back({drawing.subgrade_label, subgrade_style, below_surface(d),
                       below_surface(scale_depth), comma == std::string::npos ? comma : comma + 1});
  col.width = std::max({least_column_width,
                        svg::text_width(c.heading, heading_font, svg::Weight::bold) + 10,
                        svg::text_width(col.total, label_font) + 10});
  for (Band& b : col.bands) {
    b.inside = b.bottom - b.top >= 1.6 * label_font;
    if (!b.inside) continue;
    if (compact && b.split != std::string::npos && !fits_least_width(b.label) &&
        b.bottom - b.top >= (1.6 + line_spacing) * label_font) {
      b.second_line = b.label.substr(b.split + 1);
      b.label.resize(b.split);
    }
    for (const std::string* line : {&b.label, &b.second_line}) {
      col.width = std::max(col.width, svg::text_width(*line, label_font) + 2 * label_room_inside);
    }
  }
  double beside_width = 0;
  std::vector<Band*> beside;
  for (Band& b : col.bands) {
    if (b.inside || b.label.empty()) continue;
    beside.push_back(&b);
    beside_width = std::max(beside_width, svg::text_width(b.label, label_font));
  }
  place_beside_labels(beside, drawing_height);
  col.gutter = beside.empty() ? column_gap : leader_length + 4 + beside_width + column_gap;
  return col;
}

// Places the columns of `row` side by side from its depth scale at `scale_x`, and
// returns how far right the last one reaches (it keeps no gap after it).
double place_row(std::vector<ColumnLayout>& columns, Row& row, double scale_x) {
  row.scale_x = scale_x;
  double x = scale_x + 14;
  for (std::size_t i = row.first; i < row.end; ++i) {
    columns[i].x = x;
    x += columns[i].width + columns[i].gutter;
  }
  row.right = x - column_gap;
  return row.right;
}

// Rows of `per_row` columns each (the last may hold fewer).
std::vector<Row> rows_of(std::size_t column_count, std::size_t per_row) {
  std::vector<Row> rows;
  for (std::size_t first = 0; first < column_count; first += per_row) {
    rows.push_back({first, std::min(first + per_row, column_count)});
  }
  return rows;
}

// The depth scale of a row: its line at `scale_x` from the row's surface line at `top`
// down to `scale_depth` inches (all in canvas units but the depth), its ticks and
// labels, and its title read upwards with its baseline at `axis_x`.
void write_depth_scale(svg::Writer& w, const chart::AxisTicks& scale, double scale_x, double axis_x,
                       double top, double scale_depth, const std::string& unit) {
  const svg::Stroke ink{"black", 1, ""};
  const auto y_of = [&](double d) { return top + d / scale_depth * drawing_height; };
  const svg::Tag depth_scale = svg::group(w, "depth-scale");
  svg::line(w, {scale_x, y_of(0)}, {scale_x, y_of(scale_depth)}, ink);
  for (const chart::AxisTick& t : scale.ticks) {
    const double y = y_of(t.value);
    const double length = t.label.empty() ? tick_length / 2 : tick_length;
    svg::line(w, {scale_x - length, y}, {scale_x, y}, ink).set("class", "tick");
    if (t.label.empty()) continue;
    svg::text(w, {scale_x - tick_length - 4, y + 0.35 * scale_font}, t.label, scale_font,
              svg::Anchor::end)
        .set("class", "tick-label");
  }
  const double axis_y = top + drawing_height / 2;
  svg::text(w, {axis_x, axis_y}, "Depth (" + unit + ")", axis_title_font, svg::Anchor::middle)
      .set("class", "axis-title")
      .set("transform", "rotate(-90 " + svg::number(axis_x) + " " + svg::number(axis_y) + ")");
}

}  // namespace

SectionDrawing in_millimetres(SectionDrawing drawing) {
  const double mm = units::kMillimetresPerInch;
  for (Column& column : drawing.columns) {
    for (Layer& layer : column.layers) layer.thickness *= mm;
  }
  if (drawing.frost_depth) *drawing.frost_depth *= mm;
  if (drawing.reduced_frost_depth) *drawing.reduced_frost_depth *= mm;
  drawing.thickness_decimals = 0;
  drawing.length_unit = "mm";
  drawing.units_per_inch = mm;
  return drawing;
}

std::string section_svg(const SectionDrawing& drawing) {
  check(drawing);
  const int decimals = drawing.thickness_decimals;
  const auto inches = [&](double v) {
    return chart::tick_label(v, decimals) + " " + drawing.length_unit;
  };

  // The depth range: the deepest column with room below it for the subgrade, and the
  // frost depth.
  double deepest = 0;
  for (const Column& c : drawing.columns) {
    double total = 0;
    for (const Layer& l : c.layers) total += l.thickness;
    deepest = std::max(deepest, total);
  }
  double depth = std::max({deepest * 1.25, deepest + 4.0 * drawing.units_per_inch});
  if (drawing.frost_depth) depth = std::max(depth, *drawing.frost_depth * 1.1);
  if (drawing.reduced_frost_depth) depth = std::max(depth, *drawing.reduced_frost_depth * 1.1);
  const chart::AxisTicks scale =
      chart::axis_ticks(chart::AxisScale::linear, chart::AxisRange{0, depth}, std::nullopt,
                        {drawing_height, scale_font, false});
  const double scale_depth = scale.range.high;
  // Heights below the surface line, in canvas units.
  const auto below_surface = [&](double d) { return d / scale_depth * drawing_height; };

  // Depth scale at the left.
  double widest_scale_label = 0;
  for (const chart::AxisTick& t : scale.ticks) {
    widest_scale_label = std::max(widest_scale_label, svg::text_width(t.label, scale_font));
  }
  const double scale_x =
      padding + text_height(axis_title_font) + 10 + widest_scale_label + 4 + tick_length;

  // Frost lines across the columns, their labels after them.
  std::string frost_text;
  std::string reduced_text;
  double frost_label_width = 0;
  if (drawing.frost_depth) {
    frost_text = drawing.frost_label + " " + inches(*drawing.frost_depth);
    frost_label_width = svg::text_width(frost_text, label_font);
  }
  if (drawing.reduced_frost_depth) {
    reduced_text = drawing.reduced_frost_label + " " + inches(*drawing.reduced_frost_depth);
    frost_label_width = std::max(frost_label_width, svg::text_width(reduced_text, label_font));
  }
  const double frost_room = frost_label_width > 0 ? 10 + frost_label_width : 0;

  // Columns side by side in one row; a drawing of many columns too wide to read in
  // one goes on the fewest rows of equally many columns that are each narrow enough
  // (one column a row at the most), with the short names.
  const auto lay_out = [&](bool compact) {
    std::vector<ColumnLayout> columns;
    for (const Column& c : drawing.columns) {
      columns.push_back(column_layout(c, drawing, scale_depth, compact, inches, below_surface));
    }
    return columns;
  };
  std::vector<ColumnLayout> columns = lay_out(false);
  std::vector<Row> rows = rows_of(columns.size(), columns.size());
  double right = place_row(columns, rows[0], scale_x);
  if (frost_label_width > 0) right += frost_room;
  if (columns.size() > few_columns && right + padding > readable_width) {
    columns = lay_out(true);
    for (std::size_t row_count = 2; row_count <= columns.size(); ++row_count) {
      rows = rows_of(columns.size(), (columns.size() + row_count - 1) / row_count);
      right = 0;
      for (Row& row : rows) right = std::max(right, place_row(columns, row, scale_x) + frost_room);
      if (right + padding <= readable_width) break;
    }
  }

  // Title, wrapped to the width of the drawing (or of a narrow drawing widened for
  // it); a word wider than that widens the canvas.
  const double title_room = std::max(right + padding, least_canvas_width) - 2 * padding;
  const svg::TitleBlock title = svg::title_block(drawing.title_lines, title_room, padding);
  const double canvas_width = std::max(right + padding, title.width + 2 * padding);
  // A drawing narrower than its title stands in the middle under it.
  const double shift = (canvas_width - (right + padding)) / 2;
  right += shift;
  for (Row& row : rows) row.scale_x += shift;
  for (ColumnLayout& col : columns) col.x += shift;
  const bool any_heading = std::any_of(drawing.columns.begin(), drawing.columns.end(),
                                       [](const Column& c) { return !c.heading.empty(); });
  const bool any_total = std::any_of(columns.begin(), columns.end(),
                                     [](const ColumnLayout& c) { return !c.total.empty(); });
  const double total_room = any_total ? line_spacing * label_font : 0;
  const double heading_room = (any_heading ? line_spacing * heading_font : 0) + total_room +
                              (any_heading || any_total ? 6 : 0);
  const double top = padding + title.height + (title.lines.empty() ? 0 : 12) + heading_room;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r].top = top + double(r) * (drawing_height + row_gap + heading_room);
  }
  const double canvas_height = rows.back().top + drawing_height + padding;
  const double axis_x = shift + padding + svg::text_ascent * axis_title_font;

  svg::Writer w(canvas_width, canvas_height);
  {
    const svg::Tag defs(w, "defs");
    for (const MaterialStyle& s : styles) pattern(w, s);
  }
  svg::title_group(w, title, canvas_width / 2);

  // Each row: its depth scale, its columns, then the frost lines over them; the labels
  // of every row over all of that.
  const svg::Stroke ink{"black", 1, ""};
  for (const Row& row : rows) {
    const double row_top = row.top;
    const auto y_of = [&](double d) { return row_top + below_surface(d); };
    write_depth_scale(w, scale, row.scale_x, axis_x, row_top, scale_depth, drawing.length_unit);
    for (std::size_t i = row.first; i < row.end; ++i) {
      const ColumnLayout& col = columns[i];
      const svg::Tag g = svg::group(w, "column");
      // The heading, and the total thickness between it and the surface line.
      if (!col.heading.empty()) {
        svg::text(
            w, {col.x + col.width / 2, row_top - 6 - total_room - svg::text_descent * heading_font},
            col.heading, heading_font, svg::Anchor::middle, svg::Weight::bold)
            .set("class", "column-heading");
      }
      if (!col.total.empty()) {
        svg::text(w, {col.x + col.width / 2, row_top - 6 - svg::text_descent * label_font},
                  col.total, label_font, svg::Anchor::middle)
            .set("class", "column-total");
      }
      for (const Band& b : col.bands) {
        const bool is_subgrade = b.style == subgrade_style;
        svg::Tag r =
            svg::rect(w, col.x, row_top + b.top, col.width, b.bottom - b.top, fill_of(b.style));
        r.set("class", is_subgrade ? "subgrade" : "layer");
        if (!is_subgrade) r.set("stroke", "black").set("stroke-width", 1);
      }
      // The surface line closes the column at the top; the subgrade is open below.
      svg::line(w, {col.x, y_of(0)}, {col.x + col.width, y_of(0)}, ink);
    }

    if (drawing.frost_depth || drawing.reduced_frost_depth) {
      const svg::Tag frost = svg::group(w, "frost");
      double full_baseline = 1e9;
      if (drawing.frost_depth) {
        const double y = y_of(*drawing.frost_depth);
        full_baseline = y + 0.35 * label_font;
        svg::line(w, {row.scale_x, y}, {right - svg::text_width(frost_text, label_font) - 4, y},
                  {"#1f4e9c", 1.6, "8 5"})
            .set("class", "frost-line");
        label(w, {right, full_baseline}, frost_text, label_font, svg::Anchor::end, "frost-label");
      }
      if (drawing.reduced_frost_depth) {
        // The reduced depth lies above the full one; its label keeps a line above the
        // full one's when the two depths are close.
        const double y = y_of(*drawing.reduced_frost_depth);
        const double baseline =
            std::min(y + 0.35 * label_font, full_baseline - beside_label_spacing);
        svg::line(w, {row.scale_x, y}, {right - svg::text_width(reduced_text, label_font) - 4, y},
                  {"#1f4e9c", 1, "3 4"})
            .set("class", "reduced-frost-line");
        label(w, {right, baseline}, reduced_text, label_font, svg::Anchor::end,
              "reduced-frost-label");
      }
    }
  }

  {
    const svg::Tag labels = svg::group(w, "labels");
    for (const Row& row : rows) {
      for (std::size_t i = row.first; i < row.end; ++i) {
        const ColumnLayout& col = columns[i];
        for (const Band& b : col.bands) {
          if (b.label.empty()) continue;
          const bool is_subgrade = b.style == subgrade_style;
          const double middle = row.top + (b.top + b.bottom) / 2;
          if (b.inside) {
            // The subgrade label stands near the top of its band, a layer's in its middle;
            // a label of two lines has its middle there.
            const double second = b.second_line.empty() ? 0 : line_spacing * label_font;
            const double y = is_subgrade ? std::min(row.top + b.top + 2.2 * label_font, middle)
                                         : middle + 0.35 * label_font - second / 2;
            label(w, {col.x + col.width / 2, y}, b.label, label_font, svg::Anchor::middle,
                  "band-label");
            if (second > 0) {
              label(w, {col.x + col.width / 2, y + second}, b.second_line, label_font,
                    svg::Anchor::middle, "band-label");
            }
          } else {
            const double end_x = col.x + col.width + leader_length;
            svg::polyline(w,
                          {{col.x + col.width, middle},
                           {col.x + col.width + leader_length / 2, middle},
                           {end_x, row.top + b.label_y - 0.35 * label_font}},
                          {"black", 0.8, ""})
                .set("class", "leader");
            label(w, {end_x + 4, row.top + b.label_y}, b.label, label_font, svg::Anchor::start,
                  "band-label");
          }
        }
      }
    }
  }
  return w.finish();
}

}  // namespace pave::section
