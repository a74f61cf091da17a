#include "common/drawing/section_drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "common/svg_reading.hpp"
#include "support/scratch_directory.hpp"

namespace pave::section {
namespace {

using testing_support::Box;
using testing_support::find_all;
using testing_support::texts_of;
using testing_support::with_class;
using testing_support::XmlNode;
using testing_support::XmlReader;

// Three traffic areas of a flexible design, a thin second subbase in two of them, and
// a frost depth below the deepest column.
SectionDrawing flexible_section() {
  SectionDrawing d;
  d.title_lines = {"B-737-800 at 174,700 lb, 6,000 equivalent annual departures",
                   "Subgrade CBR 6.0, subbase CBR 20, base P-209"};
  d.columns = {
      {"CRITICAL",
       {{"SURFACE", 4, Material::surface},
        {"BASE P-209", 9, Material::base},
        {"SUBBASE 1", 12.5, Material::subbase},
        {"SUBBASE 2", 1, Material::subbase}}},
      {"NONCRIT",
       {{"SURFACE", 3, Material::surface},
        {"BASE P-209", 8, Material::base},
        {"SUBBASE 1", 11.5, Material::subbase},
        {"SUBBASE 2", 0.5, Material::subbase}}},
      {"EDGE",
       {{"SURFACE", 2, Material::surface},
        {"BASE P-209", 6, Material::base},
        {"SUBBASE 1", 9, Material::subbase},
        {"SUBBASE 2", 0, Material::subbase}}},  // none in this area
  };
  d.subgrade_label = "SUBGRADE CBR 6.0";
  d.frost_depth = 31.5;
  return d;
}

// A rigid overlay: one column, every rigid material.
SectionDrawing rigid_overlay() {
  SectionDrawing d;
  d.title_lines = {"A320 at 171,960 lb: unbonded concrete overlay"};
  d.columns = {{"",
                {{"OVERLAY SLAB", 9.5, Material::concrete_slab},
                 {"EXISTING SLAB", 10, Material::existing_slab},
                 {"STABILIZED BASE", 4, Material::stabilized},
                 {"BASE", 6, Material::base}}}};
  d.subgrade_label = "SUBGRADE k = 200 pci";
  return d;
}

// Many thin layers at the top of a column, and one deep layer.
SectionDrawing crowded_section() {
  SectionDrawing d;
  d.title_lines = {"Thin courses"};
  d.columns = {{"CRITICAL", {}}, {"EDGE", {}}};
  for (Column& c : d.columns) {
    for (int i = 1; i <= 7; ++i) {
      c.layers.push_back({"STABILIZED LAYER " + std::to_string(i), 0.5, Material::stabilized});
    }
    c.layers.push_back({"SUBBASE", 40, Material::subbase});
    c.layers.push_back({"LAST THIN", 0.5, Material::base});
  }
  d.subgrade_label = "SUBGRADE CBR 3.0";
  d.frost_depth = 0.2;
  return d;
}

XmlNode read(const SectionDrawing& d) {
  return XmlReader::read(section_svg(d));
}

class SectionFiles : public testing_support::ScratchDirectoryTest {};

TEST_F(SectionFiles, WellFormedAndRender) {
  const std::string missing = testing_support::missing_svg_tools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(section_svg(flexible_section()), "flexible.svg");
  testing_support::expect_valid_and_renderable(section_svg(rigid_overlay()), "rigid.svg");
  testing_support::expect_valid_and_renderable(section_svg(crowded_section()), "crowded.svg");
}

TEST(SectionStructure, ColumnsOfLayersOverTheSubgrade) {
  const XmlNode svg = read(flexible_section());
  const auto columns = with_class(svg, "column");
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(texts_of(with_class(svg, "column-heading")),
            (std::vector<std::string>{"CRITICAL", "NONCRIT", "EDGE"}));
  const std::size_t layers[] = {4, 4, 3};  // the subbase of 0 in is not drawn
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(with_class(*columns[i], "layer").size(), layers[i]);
    EXPECT_EQ(with_class(*columns[i], "subgrade").size(), 1u);
  }
  const auto labels = texts_of(with_class(svg, "band-label"));
  for (const char* expected : {"SURFACE 4.0 in", "BASE P-209 9.0 in", "SUBBASE 1 12.5 in",
                               "SUBBASE 2 0.5 in", "SURFACE 2.0 in", "SUBGRADE CBR 6.0"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
  }
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "SUBGRADE CBR 6.0"), 3);
  EXPECT_EQ(labels.size(), 11u + 3u);
  // Each material has its own fill.
  const auto bands = with_class(*columns[0], "layer");
  EXPECT_NE(bands[0]->at("fill"), bands[1]->at("fill"));
  EXPECT_NE(bands[1]->at("fill"), bands[2]->at("fill"));
  EXPECT_EQ(bands[2]->at("fill"), bands[3]->at("fill"));  // two subbases
  std::set<std::string> rigid_fills;
  const XmlNode rigid = read(rigid_overlay());
  for (const XmlNode* b : with_class(rigid, "layer")) rigid_fills.insert(b->at("fill"));
  EXPECT_EQ(rigid_fills.size(), 4u);
}

TEST(SectionStructure, DrawnToScaleAgainstTheDepthScale) {
  const SectionDrawing d = flexible_section();
  const XmlNode svg = read(d);
  const auto bands = with_class(svg, "layer");
  ASSERT_EQ(bands.size(), 11u);
  // Canvas units per inch, from the whole of the first column (coordinates are
  // written to 0.01).
  const double per_inch =
      (bands[3]->number("y") + bands[3]->number("height") - bands[0]->number("y")) / 26.5;
  double expected_top = bands[0]->number("y");
  std::size_t b = 0;
  for (const Column& c : d.columns) {
    expected_top = bands[b]->number("y");
    for (const Layer& l : c.layers) {
      if (l.thickness == 0) continue;
      EXPECT_NEAR(bands[b]->number("height"), l.thickness * per_inch, 0.05) << l.name;
      EXPECT_NEAR(bands[b]->number("y"), expected_top, 0.05) << l.name;
      expected_top += l.thickness * per_inch;
      ++b;
    }
  }
  // The depth scale reads the same: its tick labelled 10 lies 10 inches below 0.
  const auto scale = with_class(svg, "depth-scale");
  ASSERT_EQ(scale.size(), 1u);
  const auto labels = with_class(*scale[0], "tick-label");
  const auto ticks = find_all(*scale[0], [](const XmlNode& n) {
    return n.has_class("tick") && n.number("x2") - n.number("x1") > 4;  // labelled ticks
  });
  ASSERT_EQ(labels.size(), ticks.size());
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0]->text, "0");
  EXPECT_EQ(labels[2]->text, "10");
  EXPECT_NEAR(ticks[0]->number("y1"), bands[0]->number("y"), 0.05);
  EXPECT_NEAR(ticks[2]->number("y1") - ticks[0]->number("y1"), 10 * per_inch, 0.05);
  EXPECT_EQ(texts_of(with_class(svg, "axis-title")), std::vector<std::string>{"Depth (in)"});

  // The frost line: dashed, at its depth, with its label.
  const auto frost = with_class(svg, "frost-line");
  ASSERT_EQ(frost.size(), 1u);
  EXPECT_TRUE(frost[0]->has("stroke-dasharray"));
  EXPECT_NEAR(frost[0]->number("y1"), bands[0]->number("y") + 31.5 * per_inch, 0.05);
  EXPECT_EQ(texts_of(with_class(svg, "frost-label")),
            std::vector<std::string>{"FROST PENETRATION 31.5 in"});
  EXPECT_TRUE(with_class(read(rigid_overlay()), "frost").empty());
}

// Labels inside their bands, thin bands labelled beside with a leader, no two labels
// over each other, every text on the canvas.
void expect_labels_readable(const SectionDrawing& d) {
  const XmlNode svg = read(d);
  testing_support::expect_texts_inside_canvas(svg);
  std::vector<Box> rects;
  for (const XmlNode* r : find_all(
           svg, [](const XmlNode& n) { return n.has_class("layer") || n.has_class("subgrade"); })) {
    rects.push_back({r->number("x"), r->number("y"), r->number("x") + r->number("width"),
                     r->number("y") + r->number("height")});
  }
  std::vector<Box> placed;
  std::size_t beside = 0;
  for (const XmlNode* t : find_all(svg, [](const XmlNode& n) { return n.name == "text"; })) {
    const Box b = testing_support::text_box(*t);
    for (const Box& other : placed) {
      EXPECT_FALSE(testing_support::overlap(b, other)) << "\"" << t->text << "\" over a label";
    }
    placed.push_back(b);
    if (!t->has_class("band-label")) continue;
    // A label lies wholly inside one band, or wholly outside every band.
    std::size_t touching = 0, containing = 0;
    for (const Box& r : rects) {
      if (testing_support::overlap(b, r)) ++touching;
      if (b.left >= r.left && b.right <= r.right && b.top >= r.top && b.bottom <= r.bottom) {
        ++containing;
      }
    }
    EXPECT_TRUE((touching == 1 && containing == 1) || touching == 0) << t->text;
    if (touching == 0) ++beside;
  }
  EXPECT_EQ(with_class(svg, "leader").size(), beside);
}

// Each column's total thickness above its surface, a subbase's strength after its
// thickness, and the reduced frost depth dashed beside the full one.
TEST(SectionStructure, TotalsSubbaseStrengthsAndReducedFrostDepth) {
  SectionDrawing d = flexible_section();
  d.columns[0].layers[2].note = "CBR 15.0";
  d.columns[0].layers[3].note = "CBR 30.0";
  d.reduced_frost_depth = 20.5;
  const XmlNode svg = read(d);
  EXPECT_EQ(texts_of(with_class(svg, "column-total")),
            (std::vector<std::string>{"TOTAL 26.5 in", "TOTAL 23.0 in", "TOTAL 17.0 in"}));
  const auto columns = with_class(svg, "column");
  ASSERT_EQ(columns.size(), 3u);
  for (const XmlNode* column : columns) {
    const XmlNode& surface = *with_class(*column, "layer").front();
    const auto total = with_class(*column, "column-total");
    ASSERT_EQ(total.size(), 1u);
    const Box box = testing_support::text_box(*total[0]);
    EXPECT_LE(box.bottom, surface.number("y"));
    EXPECT_GE(box.left, surface.number("x"));
    EXPECT_LE(box.right, surface.number("x") + surface.number("width"));
  }
  const auto labels = texts_of(with_class(svg, "band-label"));
  for (const char* expected : {"SUBBASE 1 12.5 in, CBR 15.0", "SUBBASE 2 1.0 in, CBR 30.0"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
  }
  const auto full = with_class(svg, "frost-line");
  const auto reduced = with_class(svg, "reduced-frost-line");
  ASSERT_EQ(full.size(), 1u);
  ASSERT_EQ(reduced.size(), 1u);
  EXPECT_TRUE(reduced[0]->has("stroke-dasharray"));
  // At its depth on the scale of the full one, 31.5 in below the surface.
  const double surface_y = with_class(*columns[0], "layer")[0]->number("y");
  const double per_inch = (full[0]->number("y1") - surface_y) / 31.5;
  EXPECT_NEAR(reduced[0]->number("y1"), surface_y + 20.5 * per_inch, 0.05);
  EXPECT_EQ(texts_of(with_class(svg, "reduced-frost-label")),
            std::vector<std::string>{"65% OF FROST PENETRATION 20.5 in"});
  EXPECT_TRUE(with_class(read(flexible_section()), "reduced-frost-line").empty());
  expect_labels_readable(d);
  // Two frost depths a fraction of an inch apart keep their labels apart.
  d.frost_depth = 1.0;
  d.reduced_frost_depth = 0.65;
  expect_labels_readable(d);
}

TEST(SectionLayout, LabelsInsideOrBesideAndNeverOverlapping) {
  expect_labels_readable(flexible_section());
  expect_labels_readable(rigid_overlay());
  expect_labels_readable(crowded_section());
  // The thin second subbases (1 and 0.5 in) are labelled beside their columns.
  EXPECT_EQ(with_class(read(flexible_section()), "leader").size(), 2u);
  EXPECT_EQ(with_class(read(crowded_section()), "leader").size(), 16u);
  SectionDrawing long_names = rigid_overlay();
  long_names.title_lines.push_back(
      "A second title line long enough to be wrapped at its blanks over the narrow drawing");
  long_names.columns[0].layers[0].name = "PORTLAND CEMENT CONCRETE OVERLAY SLAB, FLEXURAL 650 PSI";
  long_names.frost_depth = 60;
  expect_labels_readable(long_names);
}

// A column whose thin layers lie at its bottom, just over the subgrade: their labels
// beside it, stacked downwards from the first, would run past the bottom of the
// drawing, so the stack moves up, still a line apart, and none leaves the canvas.
TEST(SectionLayout, LabelsOfThinLayersAtTheBottomOfAColumnMoveUpTogether) {
  SectionDrawing d = crowded_section();
  Column bottom{"BOTTOM", {{"SUBBASE", 48, Material::subbase}}};
  for (int i = 1; i <= 12; ++i) {
    bottom.layers.push_back({"THIN SUBBASE " + std::to_string(i), 0.25, Material::stabilized});
  }
  d.columns.push_back(bottom);
  expect_labels_readable(d);
  const XmlNode svg = read(d);
  const auto columns = with_class(svg, "column");
  ASSERT_EQ(columns.size(), 3u);
  // The twelve labels beside the last column, in order from the top down, every one
  // above the bottom of the drawing.
  const XmlNode& subgrade = *with_class(*columns[2], "subgrade").front();
  const double drawing_bottom = subgrade.number("y") + subgrade.number("height");
  std::vector<double> baselines;
  for (const XmlNode* t : with_class(svg, "band-label")) {
    if (t->text.rfind("THIN SUBBASE ", 0) == 0) baselines.push_back(t->number("y"));
  }
  ASSERT_EQ(baselines.size(), 12u);
  for (std::size_t i = 1; i < baselines.size(); ++i) {
    EXPECT_GE(baselines[i] - baselines[i - 1], 1.3 * 12 - 0.02) << i;
  }
  EXPECT_LE(baselines.back(), drawing_bottom + 0.01);
}

TEST(SectionErrors, SectionsThatCannotBeDrawn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SectionDrawing none = flexible_section();
  none.columns.clear();
  EXPECT_THROW(section_svg(none), SectionError);
  SectionDrawing negative = flexible_section();
  negative.columns[1].layers[2].thickness = -1;
  EXPECT_THROW(section_svg(negative), SectionError);
  SectionDrawing not_a_number = flexible_section();
  not_a_number.columns[0].layers[0].thickness = nan;
  EXPECT_THROW(section_svg(not_a_number), SectionError);
  SectionDrawing frost = flexible_section();
  frost.frost_depth = -2;
  EXPECT_THROW(section_svg(frost), SectionError);
  frost.frost_depth = std::numeric_limits<double>::infinity();
  EXPECT_THROW(section_svg(frost), SectionError);
  // No layer at all: the subgrade alone.
  SectionDrawing bare = rigid_overlay();
  bare.columns[0].layers.clear();
  const XmlNode svg = read(bare);
  EXPECT_EQ(with_class(svg, "layer").size(), 0u);
  EXPECT_EQ(with_class(svg, "subgrade").size(), 1u);
}

}  // namespace
}  // namespace pave::section
