// A small SVG writer: elements with attributes and text, written straight into the
// text of one well-formed XML document as they are drawn, with no tree in between. Numbers are
// written compactly and the same in every locale; text is escaped, and bytes that XML cannot hold
// are replaced, so any label a catalogue or a design file brings in gives a document that parses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

class Writer;

// An element being written: its start tag stays open for more attributes until its
// first child starts or it ends, and it ends (with its end tag, or as an empty
// element) when the Tag goes out of scope. Tags end in the reverse order they start,
// as scopes do; attributes go to the innermost element only.
class Tag {
 public:
  Tag(Writer& writer, std::string_view name);  // `name` outlives the Tag (a literal)
  Tag(Tag&& other) noexcept : writer_(other.writer_), depth_(other.depth_) {
    other.writer_ = nullptr;
  }
  Tag(const Tag&) = delete;
  Tag& operator=(const Tag&) = delete;
  Tag& operator=(Tag&&) = delete;
  ~Tag();

  Tag& set(std::string_view attribute, std::string_view value);  // value escaped
  Tag& set(std::string_view attribute, const char* value) {
    return set(attribute, std::string_view(value));
  }
  Tag& set(std::string_view attribute, double value);  // written with number()
  // A "points" attribute: x,y pairs written with number(), a blank between pairs.
  Tag& set_points(const std::vector<Point>& points);
  // Character content, escaped; written after the attributes, before any child.
  Tag& text(std::string_view content);

 private:
  friend class Writer;
  Tag(Writer& writer, std::size_t depth) : writer_(&writer), depth_(depth) {}  // already open
  Writer& innermost();  // the writer, or std::logic_error when a child has started

  Writer* writer_;
  std::size_t depth_;  // elements around this one
};

// A whole document of width × height canvas units (one unit a CSS pixel), white behind
// everything, written element by element into one text as it is drawn: one element
// per line, each indented two blanks deeper than the one it stands in.
class Writer {
 public:
  Writer(double width, double height);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // The text of the SVG file: XML declaration, the svg element, a line end. Every Tag
  // has ended before (std::logic_error otherwise); the writer holds nothing after.
  std::string finish();

 private:
  friend class Tag;
  struct Open {
    std::string_view name;
    bool in_start_tag = true;  // no child yet, so the start tag is open
  };
  void start(std::string_view name);
  void attribute_name(std::string_view attribute);  // ` name="`
  void close_start_tag();
  void end();

  std::string out_;
  std::vector<Open> open_;
  std::string content_;  // escaped character content of the innermost element
};

Tag group(Writer& w, std::string_view css_class);
Tag line(Writer& w, Point from, Point to, const Stroke& stroke);
Tag polyline(Writer& w, const std::vector<Point>& points, const Stroke& stroke);
Tag polygon(Writer& w, const std::vector<Point>& points, std::string_view fill,
            const Stroke& stroke);
Tag rect(Writer& w, double x, double y, double width, double height, std::string_view fill);
Tag circle(Writer& w, Point centre, double radius, std::string_view fill);
// A text at its baseline, in the sans-serif face.
Tag text(Writer& w, Point at, std::string_view content, double font_size,
         Anchor anchor = Anchor::start, Weight weight = Weight::regular);

}  // namespace pave::svg
