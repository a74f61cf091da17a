// The SVG writer: escaping, compact numbers, text width estimate, elements.
#include "common/drawing/svg_document.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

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

// Written to 0.01 as the digits of the whole number of hundredths, which is exact and
// gives the digits the decimal rounding of the rounded value gives as long as a
// hundredth is far above the spacing of doubles (below 1e13); larger values, and those
// that are not finite, go through std::to_chars.
void append_number(std::string& out, double value) {
  const double hundredths = std::round(value * 100.0);
  if (std::fabs(hundredths) < 1e15) {
    long long k = static_cast<long long>(hundredths);
    if (k < 0) {
      out += '-';
      k = -k;
    }
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, k / 100).ptr;
    const int fraction = int(k % 100);
    if (fraction != 0) {
      *end++ = '.';
      *end++ = char('0' + fraction / 10);
      if (fraction % 10 != 0) *end++ = char('0' + fraction % 10);
    }
    out.append(buffer, end);
    return;
  }
  double rounded = hundredths / 100.0;
  char buffer[400];  // the fixed digits of the largest double and two decimals
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string_view s(buffer, std::size_t(result.ptr - buffer));
  while (s.back() == '0') s.remove_suffix(1);
  if (s.back() == '.') s.remove_suffix(1);
  out += s;
}

void append_escaped(std::string& out, std::string_view text) {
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
}

}  // namespace

std::string number(double value) {
  std::string out;
  append_number(out, value);
  return out;
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_escaped(out, text);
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

// ---- Tags -----------------------------------------------------------------------------

Tag::Tag(Writer& writer, std::string_view name) : writer_(&writer), depth_(writer.open_.size()) {
  writer.start(name);
}

Tag::~Tag() {
  if (writer_ && writer_->open_.size() == depth_ + 1) writer_->end();
}

Writer& Tag::innermost() {
  Writer& w = *writer_;
  if (w.open_.size() != depth_ + 1 || !w.open_.back().in_start_tag) {
    throw std::logic_error("an attribute or text after a child of <" +
                           std::string(w.open_[depth_].name) + ">");
  }
  return w;
}

Tag& Tag::set(std::string_view attribute, std::string_view value) {
  Writer& w = innermost();
  w.attribute_name(attribute);
  append_escaped(w.out_, value);
  w.out_ += '"';
  return *this;
}

Tag& Tag::set(std::string_view attribute, double value) {
  Writer& w = innermost();
  w.attribute_name(attribute);
  append_number(w.out_, value);
  w.out_ += '"';
  return *this;
}

Tag& Tag::set_points(const std::vector<Point>& points) {
  Writer& w = innermost();
  w.attribute_name("points");
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) w.out_ += ' ';
    append_number(w.out_, points[i].x);
    w.out_ += ',';
    append_number(w.out_, points[i].y);
  }
  w.out_ += '"';
  return *this;
}

Tag& Tag::text(std::string_view content) {
  append_escaped(innermost().content_, content);
  return *this;
}

// ---- Writer ---------------------------------------------------------------------------

void Writer::start(std::string_view name) {
  if (!open_.empty() && open_.back().in_start_tag) close_start_tag();
  out_.append(2 * open_.size(), ' ');
  out_ += '<';
  out_ += name;
  open_.push_back({name, true});
}

void Writer::attribute_name(std::string_view attribute) {
  out_ += ' ';
  out_ += attribute;
  out_ += "=\"";
}

void Writer::close_start_tag() {
  out_ += '>';
  out_ += content_;
  out_ += '\n';
  content_.clear();
  open_.back().in_start_tag = false;
}

void Writer::end() {
  const Open e = open_.back();
  open_.pop_back();
  if (e.in_start_tag && content_.empty()) {
    out_ += "/>\n";
    return;
  }
  if (e.in_start_tag) {
    out_ += '>';
    out_ += content_;
    content_.clear();
  } else {
    out_.append(2 * open_.size(), ' ');
  }
  out_ += "</";
  out_ += e.name;
  out_ += ">\n";
}

Writer::Writer(double width, double height) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  start("svg");
  Tag root(*this, std::size_t{0});  // the open root, for its attributes; it stays open
  root.set("xmlns", "http://www.w3.org/2000/svg").set("width", width).set("height", height);
  attribute_name("viewBox");
  out_ += "0 0 ";
  append_number(out_, width);
  out_ += ' ';
  append_number(out_, height);
  out_ += '"';
  root.set("font-family", font_family);
  root.writer_ = nullptr;
  rect(*this, 0, 0, width, height, "white").set("class", "background");
}

std::string Writer::finish() {
  if (open_.size() != 1) {
    throw std::logic_error("the SVG document is finished inside <" +
                           std::string(open_.back().name) + ">");
  }
  end();
  return std::move(out_);
}

namespace {

Tag& stroked(Tag& e, const Stroke& stroke) {
  e.set("stroke", stroke.colour).set("stroke-width", stroke.width);
  if (!stroke.dash.empty()) e.set("stroke-dasharray", stroke.dash);
  return e;
}

}  // namespace

Tag group(Writer& w, std::string_view css_class) {
  Tag g(w, "g");
  if (!css_class.empty()) g.set("class", css_class);
  return g;
}

Tag line(Writer& w, Point from, Point to, const Stroke& stroke) {
  Tag e(w, "line");
  e.set("x1", from.x).set("y1", from.y).set("x2", to.x).set("y2", to.y);
  stroked(e, stroke);
  return e;
}

Tag polyline(Writer& w, const std::vector<Point>& points, const Stroke& stroke) {
  Tag e(w, "polyline");
  e.set_points(points).set("fill", "none");
  stroked(e, stroke);
  e.set("stroke-linejoin", "round");
  return e;
}

Tag polygon(Writer& w, const std::vector<Point>& points, std::string_view fill,
            const Stroke& stroke) {
  Tag e(w, "polygon");
  e.set_points(points).set("fill", fill);
  stroked(e, stroke);
  return e;
}

Tag rect(Writer& w, double x, double y, double width, double height, std::string_view fill) {
  Tag e(w, "rect");
  e.set("x", x).set("y", y).set("width", width).set("height", height).set("fill", fill);
  return e;
}

Tag circle(Writer& w, Point centre, double radius, std::string_view fill) {
  Tag e(w, "circle");
  e.set("cx", centre.x).set("cy", centre.y).set("r", radius).set("fill", fill);
  return e;
}

Tag text(Writer& w, Point at, std::string_view content, double font_size, Anchor anchor,
         Weight weight) {
  static constexpr std::array<std::string_view, 3> anchors = {"start", "middle", "end"};
  Tag e(w, "text");
  e.set("x", at.x).set("y", at.y).set("font-size", font_size);
  if (anchor != Anchor::start) e.set("text-anchor", anchors[std::size_t(anchor)]);
  if (weight == Weight::bold) e.set("font-weight", "bold");
  e.text(content);
  return e;
}

}  // namespace pave::svg
