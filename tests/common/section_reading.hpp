// Checks of a section drawing as written, shared by the tests of the drawing layer and
// of each program's sections: every label readable where it stands.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/svg_reading.hpp"

namespace pave::testing_support {

// Labels inside their bands, thin bands labelled beside with a leader, no two texts
// over each other, no heading, total or scale text over a band, every text on the
// canvas.
inline void expect_section_labels_readable(const XmlNode& svg) {
  expect_texts_inside_canvas(svg);
  std::vector<Box> rects;
  for (const XmlNode* r : find_all(
           svg, [](const XmlNode& n) { return n.has_class("layer") || n.has_class("subgrade"); })) {
    rects.push_back({r->number("x"), r->number("y"), r->number("x") + r->number("width"),
                     r->number("y") + r->number("height")});
  }
  std::vector<Box> placed;
  std::size_t beside = 0;
  for (const XmlNode* t : find_all(svg, [](const XmlNode& n) { return n.name == "text"; })) {
    const Box b = text_box(*t);
    for (const Box& other : placed) {
      EXPECT_FALSE(overlap(b, other)) << "\"" << t->text << "\" over a label";
    }
    placed.push_back(b);
    // A label lies wholly inside one band, or wholly outside every band; any other
    // text outside every band.
    std::size_t touching = 0, containing = 0;
    for (const Box& r : rects) {
      if (overlap(b, r)) ++touching;
      if (b.left >= r.left && b.right <= r.right && b.top >= r.top && b.bottom <= r.bottom) {
        ++containing;
      }
    }
    if (!t->has_class("band-label")) {
      EXPECT_EQ(touching, 0u) << "\"" << t->text << "\" over a band";
      continue;
    }
    EXPECT_TRUE((touching == 1 && containing == 1) || touching == 0) << t->text;
    if (touching == 0) ++beside;
  }
  EXPECT_EQ(with_class(svg, "leader").size(), beside);
}

}  // namespace pave::testing_support
