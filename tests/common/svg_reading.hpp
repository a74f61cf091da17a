// Reading the SVG that the drawing layer writes, for the structural tests: a small
// XML reader (elements, attributes, character content, the five entities and
// character references) that throws on anything not well-formed, lookups by class,
// the estimated box of each text, and checks of a file with xmllint and rsvg-convert.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/drawing/svg_document.hpp"

namespace pave::testing_support {

struct XmlNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // character content, entities resolved
  std::vector<XmlNode> children;

  bool has(const std::string& attribute) const { return attributes.count(attribute) != 0; }
  const std::string& at(const std::string& attribute) const { return attributes.at(attribute); }
  double number(const std::string& attribute) const { return std::stod(at(attribute)); }
  // True when the class attribute holds `css_class` among its words.
  bool has_class(const std::string& css_class) const {
    if (!has("class")) return false;
    std::istringstream words(at("class"));
    std::string word;
    while (words >> word) {
      if (word == css_class) return true;
    }
    return false;
  }
};

class XmlReader {
 public:
  // The root element of `text`; throws std::runtime_error where it is not well-formed.
  static XmlNode read(const std::string& text) {
    XmlReader r(text);
    r.skip_prolog();
    XmlNode root = r.element();
    r.skip_blanks();
    if (r.pos_ != text.size()) r.fail("text after the root element");
    return root;
  }

 private:
  explicit XmlReader(const std::string& text) : s_(text) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("not well-formed at byte " + std::to_string(pos_) + ": " + what);
  }
  bool at_text(const char* t) const { return s_.compare(pos_, std::strlen(t), t) == 0; }
  void expect(const char* t) {
    if (!at_text(t)) fail(std::string("expected ") + t);
    pos_ += std::strlen(t);
  }
  void skip_blanks() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  void skip_prolog() {
    skip_blanks();
    if (at_text("<?xml")) {
      const auto end = s_.find("?>", pos_);
      if (end == std::string::npos) fail("unterminated declaration");
      pos_ = end + 2;
    }
    skip_blanks();
  }
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                s_[pos_] == '-' || s_[pos_] == ':' || s_[pos_] == '_')) {
      ++pos_;
    }
    if (pos_ == start) fail("expected a name");
    return s_.substr(start, pos_ - start);
  }
  // Character data up to `stop`, with entities and character references resolved;
  // a raw '<' or '&' that starts no reference is an error, as are control bytes.
  std::string characters(char stop) {
    std::string out;
    while (pos_ < s_.size() && s_[pos_] != stop) {
      const char c = s_[pos_];
      if (c == '<' && stop == '"') fail("'<' in an attribute value");
      if (c == '<') break;
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        fail("a control byte");
      }
      if (c == '&') {
        const auto end = s_.find(';', pos_);
        if (end == std::string::npos) fail("unterminated reference");
        const std::string ref = s_.substr(pos_ + 1, end - pos_ - 1);
        static const std::map<std::string, std::string> entities = {
            {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
        if (entities.count(ref)) {
          out += entities.at(ref);
        } else if (ref.size() > 1 && ref[0] == '#') {
          const unsigned long code =
              ref[1] == 'x' ? std::stoul(ref.substr(2), nullptr, 16) : std::stoul(ref.substr(1));
          if (code >= 0x80) fail("a reference the tests do not expect");
          out += char(code);
        } else {
          fail("unknown entity &" + ref + ";");
        }
        pos_ = end + 1;
      } else {
        out += c;
        ++pos_;
      }
    }
    return out;
  }
  XmlNode element() {
    expect("<");
    XmlNode node;
    node.name = name();
    while (true) {
      skip_blanks();
      if (at_text("/>")) {
        pos_ += 2;
        return node;
      }
      if (at_text(">")) {
        ++pos_;
        break;
      }
      const std::string attribute = name();
      expect("=\"");
      if (node.has(attribute)) fail("attribute " + attribute + " twice");
      node.attributes[attribute] = characters('"');
      expect("\"");
    }
    while (true) {
      node.text += characters('<');
      if (pos_ >= s_.size()) fail("element " + node.name + " is not closed");
      if (at_text("</")) {
        pos_ += 2;
        if (name() != node.name) fail("mismatched end tag of " + node.name);
        skip_blanks();
        expect(">");
        return node;
      }
      node.children.push_back(element());
    }
  }

  const std::string& s_;
  std::size_t pos_ = 0;
};

// Every element under `root` (itself included) for which `keep` holds, in document order.
inline std::vector<const XmlNode*> find_all(const XmlNode& root,
                                            const std::function<bool(const XmlNode&)>& keep) {
  std::vector<const XmlNode*> found;
  std::function<void(const XmlNode&)> walk = [&](const XmlNode& n) {
    if (keep(n)) found.push_back(&n);
    for (const XmlNode& c : n.children) walk(c);
  };
  walk(root);
  return found;
}

inline std::vector<const XmlNode*> with_class(const XmlNode& root, const std::string& css_class) {
  return find_all(root, [&](const XmlNode& n) { return n.has_class(css_class); });
}

inline std::vector<std::string> texts_of(const std::vector<const XmlNode*>& nodes) {
  std::vector<std::string> texts;
  for (const XmlNode* n : nodes) texts.push_back(n->text);
  return texts;
}

// The points of a polyline.
inline std::vector<svg::Point> points_of(const XmlNode& polyline) {
  std::vector<svg::Point> points;
  std::istringstream in(polyline.at("points"));
  std::string pair;
  while (in >> pair) {
    const auto comma = pair.find(',');
    points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  return points;
}

struct Box {
  double left, top, right, bottom;
};

// The box a text covers, by the same width estimate and ascent and descent as the
// layout, after a rotate(angle cx cy) transform when it has one (a quarter turn).
inline Box text_box(const XmlNode& text) {
  const double size = text.number("font-size");
  const bool bold = text.has("font-weight") && text.at("font-weight") == "bold";
  const double w =
      svg::text_width(text.text, size, bold ? svg::Weight::bold : svg::Weight::regular);
  const double x = text.number("x");
  const double y = text.number("y");
  const std::string anchor = text.has("text-anchor") ? text.at("text-anchor") : "start";
  const double left = anchor == "middle" ? x - w / 2 : anchor == "end" ? x - w : x;
  Box box{left, y - svg::text_ascent * size, left + w, y + svg::text_descent * size};
  if (!text.has("transform")) return box;
  double angle = 0, cx = 0, cy = 0;
  if (std::sscanf(text.at("transform").c_str(), "rotate(%lf %lf %lf)", &angle, &cx, &cy) != 3) {
    throw std::runtime_error("unexpected transform " + text.at("transform"));
  }
  const double a = angle * std::acos(-1.0) / 180;
  Box turned{1e300, 1e300, -1e300, -1e300};
  for (double px : {box.left, box.right}) {
    for (double py : {box.top, box.bottom}) {
      const double rx = cx + (px - cx) * std::cos(a) - (py - cy) * std::sin(a);
      const double ry = cy + (px - cx) * std::sin(a) + (py - cy) * std::cos(a);
      turned = {std::min(turned.left, rx), std::min(turned.top, ry), std::max(turned.right, rx),
                std::max(turned.bottom, ry)};
    }
  }
  return turned;
}

inline bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every text of the document lies inside its canvas (the viewBox from 0,0).
inline void expect_texts_inside_canvas(const XmlNode& svg_root) {
  const double width = svg_root.number("width");
  const double height = svg_root.number("height");
  for (const XmlNode* t : find_all(svg_root, [](const XmlNode& n) { return n.name == "text"; })) {
    const Box b = text_box(*t);
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height)
        << "\"" << t->text << "\" covers " << b.left << ".." << b.right << " x " << b.top << ".."
        << b.bottom << " on a canvas of " << width << " x " << height;
  }
}

// Which of xmllint (Debian libxml2-utils) and rsvg-convert (librsvg2-bin) cannot be
// found on the PATH, as a message for skipping a test; empty when both are there.
inline std::string missing_svg_tools() {
  std::string missing;
  for (const char* tool : {"xmllint", "rsvg-convert"}) {
    const std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0) missing += std::string(missing.empty() ? "" : ", ") + tool;
  }
  return missing.empty() ? "" : missing + " not installed";
}

// Writes `svg` to `name` in the working directory, then checks it with xmllint (well-
// formed) and rsvg-convert (renders to a PNG without an error).
inline void expect_valid_and_renderable(const std::string& svg, const std::string& name) {
  std::ofstream(name, std::ios::binary) << svg;
  EXPECT_EQ(std::system(("xmllint --noout " + name).c_str()), 0) << name << " is not well-formed";
  const std::string png = name + ".png";
  EXPECT_EQ(std::system(("rsvg-convert " + name + " -o " + png).c_str()), 0)
      << name << " does not render";
  std::ifstream rendered(png, std::ios::binary | std::ios::ate);
  EXPECT_GT(static_cast<long>(rendered.tellg()), 100) << "no image rendered from " << name;
}

}  // namespace pave::testing_support
