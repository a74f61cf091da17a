// The SVG writer: escaping, compact numbers, text width estimate, elements.
#include "common/drawing/svg_document.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/core/utf8.hpp"

namespace pave::svg {

namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// True when XML 1.0 admits code point c as a character of a document; the control
// characters it admits but discourages (DEL and the C1 range) are left out as well.
bool allowed_in_xml(std::uint32_t c) {
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;  // surrogates
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

// Walks `text` and calls keep(piece) for every character XML admits (the bytes of
// that character) and replace() for every character or stray byte it does not.
template <typename Keep, typename Replace>
void for_each_character(std::string_view text, Keep keep, Replace replace) {
  while (!text.empty()) {
    const Utf8Sequence d = decode_utf8(text);
    if (d.length == 0) {
      replace();
      text.remove_prefix(1);
    } else {
      if (allowed_in_xml(d.code_point)) {
        keep(text.substr(0, d.length));
      } else {
        replace();
      }
      text.remove_prefix(d.length);
    }
  }
}

// Widths of the printable ASCII characters in em, by class: the advance widths of
// DejaVu Sans (the widest of the common sans-serif faces, and the one most Linux
// systems choose for sans-serif), measured from rendered text and rounded up by a
// few percent.
struct WidthClass {
  std::string_view characters;
  double em;
};

constexpr std::array<WidthClass, 8> width_classes = {{
    {" ',.:;|IJijl", 0.36},
    {"!()-/[\\]frt", 0.44},
    {"\"*?_`csz", 0.56},
    {"0123456789${}abdeghknopquvxy", 0.67},
    {"ABEFKLPRSTVXYZ", 0.74},
    {"&CDGHNOQU", 0.82},
    {"#+<=>^~M", 0.88},
    {"%@Wmw", 1.04},
}};

constexpr double other_character_em = 1.04;  // letters outside ASCII, symbols

// How much wider the bold face runs (DejaVu Sans Bold against Book, measured the
// same way, with the same allowance).
constexpr double bold_factor = 1.12;

std::array<double, 128> ascii_widths() {
  std::array<double, 128> widths{};
  widths.fill(other_character_em);
  for (const WidthClass& w : width_classes) {
    for (char c : w.characters) widths[std::size_t(c)] = w.em;
  }
  return widths;
}

}  // namespace

std::string number(double value) {
  double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string_view s(buffer, std::size_t(result.ptr - buffer));
  while (s.back() == '0') s.remove_suffix(1);
  if (s.back() == '.') s.remove_suffix(1);
  return std::string(s);
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_character(
      text,
      [&](std::string_view piece) {
        switch (piece[0]) {
          case '&':
            out += "&amp;";
            break;
          case '<':
            out += "&lt;";
            break;
          case '>':
            out += "&gt;";
            break;
          case '"':
            out += "&quot;";
            break;
          case '\'':
            out += "&apos;";
            break;
          case '\t':
            out += "&#9;";
            break;
          case '\n':
            out += "&#10;";
            break;
          case '\r':
            out += "&#13;";
            break;
          default:
            out += piece;
        }
      },
      [&] { out += replacement_character; });
  return out;
}

std::string shown_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_character(
      text, [&](std::string_view piece) { out += piece; }, [&] { out += replacement_character; });
  return out;
}

double text_width(std::string_view text, double font_size, Weight weight) {
  static const std::array<double, 128> widths = ascii_widths();
  double em = 0;
  for_each_character(
      text,
      [&](std::string_view piece) {
        const auto c = std::uint8_t(piece[0]);
        em += c < 128 ? widths[c] : other_character_em;
      },
      [&] { em += other_character_em; });
  return em * font_size * (weight == Weight::bold ? bold_factor : 1.0);
}

Element& Element::set(std::string_view attribute, std::string_view value) {
  attributes_.emplace_back(std::string(attribute), escaped(value));
  return *this;
}

Element& Element::set(std::string_view attribute, double value) {
  attributes_.emplace_back(std::string(attribute), number(value));
  return *this;
}

Element& Element::text(std::string_view content) {
  text_ += escaped(content);
  return *this;
}

Element& Element::add(Element child) {
  children_.push_back(std::move(child));
  return *this;
}

std::string Element::xml(int depth) const {
  const std::string indent(std::size_t(2 * depth), ' ');
  std::string out = indent + "<" + name_;
  for (const auto& [attribute, value] : attributes_) {
    out += " " + attribute + "=\"" + value + "\"";
  }
  if (children_.empty() && text_.empty()) return out + "/>\n";
  out += ">" + text_;
  if (children_.empty()) return out + "</" + name_ + ">\n";
  out += "\n";
  for (const Element& child : children_) out += child.xml(depth + 1);
  return out + indent + "</" + name_ + ">\n";
}

namespace {

std::string points_text(const std::vector<Point>& points) {
  std::string out;
  for (const Point& p : points) {
    if (!out.empty()) out += ' ';
    out += number(p.x) + "," + number(p.y);
  }
  return out;
}

Element& stroked(Element& e, const Stroke& stroke) {
  e.set("stroke", stroke.colour).set("stroke-width", stroke.width);
  if (!stroke.dash.empty()) e.set("stroke-dasharray", stroke.dash);
  return e;
}

}  // namespace

Element group(std::string_view css_class) {
  Element g("g");
  if (!css_class.empty()) g.set("class", css_class);
  return g;
}

Element line(Point from, Point to, const Stroke& stroke) {
  Element e("line");
  e.set("x1", from.x).set("y1", from.y).set("x2", to.x).set("y2", to.y);
  return stroked(e, stroke);
}

Element polyline(const std::vector<Point>& points, const Stroke& stroke) {
  Element e("polyline");
  e.set("points", points_text(points)).set("fill", "none");
  stroked(e, stroke);
  e.set("stroke-linejoin", "round");
  return e;
}

Element polygon(const std::vector<Point>& points, std::string_view fill, const Stroke& stroke) {
  Element e("polygon");
  e.set("points", points_text(points)).set("fill", fill);
  return stroked(e, stroke);
}

Element rect(double x, double y, double width, double height, std::string_view fill) {
  Element e("rect");
  e.set("x", x).set("y", y).set("width", width).set("height", height).set("fill", fill);
  return e;
}

Element circle(Point centre, double radius, std::string_view fill) {
  Element e("circle");
  e.set("cx", centre.x).set("cy", centre.y).set("r", radius).set("fill", fill);
  return e;
}

Element text(Point at, std::string_view content, double font_size, Anchor anchor, Weight weight) {
  static constexpr std::array<std::string_view, 3> anchors = {"start", "middle", "end"};
  Element e("text");
  e.set("x", at.x).set("y", at.y).set("font-size", font_size);
  if (anchor != Anchor::start) e.set("text-anchor", anchors[std::size_t(anchor)]);
  if (weight == Weight::bold) e.set("font-weight", "bold");
  e.text(content);
  return e;
}

Document::Document(double width, double height) : root_("svg") {
  root_.set("xmlns", "http://www.w3.org/2000/svg")
      .set("width", width)
      .set("height", height)
      .set("viewBox", "0 0 " + number(width) + " " + number(height))
      .set("font-family", font_family);
  root_.add(rect(0, 0, width, height, "white").set("class", "background"));
}

Document& Document::add(Element child) {
  root_.add(std::move(child));
  return *this;
}

std::string Document::str() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root_.xml();
}

}  // namespace pave::svg
