// A small SVG writer: a tree of elements with attributes and text, written as one
// well-formed XML document. Numbers are written compactly and the same in every
// locale; text is escaped, and bytes that XML cannot hold are replaced, so any label
// a catalogue or a design file brings in gives a document that parses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pave::svg {

// The font family of every text: generic, so each viewer uses its own sans-serif face.
inline constexpr std::string_view font_family = "sans-serif";

// A coordinate or length: rounded to 0.01, without trailing zeros or a "-0"
// ("12", "3.5", "-0.25"); written with std::to_chars, so the locale plays no part.
std::string number(double value);

// `text` ready for an attribute value or character content: & < > " ' written as
// entities; tab, line feed and carriage return as character references; every other
// control character (C0, DEL, C1), every byte that is not part of well-formed UTF-8
// and every code point XML excludes replaced with U+FFFD (the replacement character).
std::string escaped(std::string_view text);

// `text` as a label is read: the same replacements as escaped(), without the
// entities (the characters a viewer shows).
std::string shown_text(std::string_view text);

enum class Weight { regular, bold };

// Width of `text` in a sans-serif face at `font_size`, estimated from the width class
// of each character and erring on the wide side, so a layout that reserves this much
// room does not clip the label in the common sans-serif faces.
double text_width(std::string_view text, double font_size, Weight weight = Weight::regular);

// How far a text reaches above and below its baseline, as fractions of the font size
// (the tallest accented capitals and the deepest descenders of the common faces).
inline constexpr double text_ascent = 0.95;
inline constexpr double text_descent = 0.25;

// One element: a name, attributes in the order given, then either children or text.
class Element {
 public:
  explicit Element(std::string name) : name_(std::move(name)) {}

  Element& set(std::string_view attribute, std::string_view value);
  Element& set(std::string_view attribute, const char* value) {
    return set(attribute, std::string_view(value));
  }
  Element& set(std::string_view attribute, double value);  // written with number()
  Element& text(std::string_view content);                 // character content, escaped
  Element& add(Element child);

  const std::string& name() const { return name_; }
  const std::vector<Element>& children() const { return children_; }

  // The element and its children as XML, one element per line, indented.
  std::string xml(int depth = 0) const;

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::string>> attributes_;  // values escaped
  std::string text_;                                             // escaped
  std::vector<Element> children_;
};

// A point of a polyline or a polygon, in canvas units.
struct Point {
  double x = 0;
  double y = 0;
};

// Where a text's x lies on it.
enum class Anchor { start, middle, end };

// The stroke of a line: colour, width and an optional dash pattern ("6 3").
struct Stroke {
  std::string colour = "black";
  double width = 1;
  std::string dash;
};

Element group(std::string_view css_class);
Element line(Point from, Point to, const Stroke& stroke);
Element polyline(const std::vector<Point>& points, const Stroke& stroke);
Element polygon(const std::vector<Point>& points, std::string_view fill, const Stroke& stroke);
Element rect(double x, double y, double width, double height, std::string_view fill);
Element circle(Point centre, double radius, std::string_view fill);
// A text at its baseline, in the sans-serif face.
Element text(Point at, std::string_view content, double font_size, Anchor anchor = Anchor::start,
             Weight weight = Weight::regular);

// A whole document of width × height canvas units (one unit a CSS pixel), white behind
// everything, the children in drawing order.
class Document {
 public:
  Document(double width, double height);
  Document& add(Element child);
  // The text of the SVG file: XML declaration, the svg element, a line end.
  std::string str() const;

 private:
  Element root_;
};

}  // namespace pave::svg
