#include "common/drawing/section_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "common/section_reading.hpp"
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
  // The columns add up to 26.5, 23 and 17 in. The scale test divides by that 26.5, and the frost
  // depth lies 5 in under it, so the drawing has to reach below the deepest layer. Of the twelve
  // layers, eleven have a thickness.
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
  // The layers add up to 29.5 in and use four different materials, which the fill test counts. The
  // column heading is empty and frost_depth keeps its default.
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
  // Each column gets seven courses of 0.5 in, one of 40 in and a last one of 0.5 in. Eight thin
  // bands need labels, and seven of them share the top 3.5 in.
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

// The three traffic areas of a flexible design, then the same with the stabilized
// base and subbase (with their short names), a thin surface labelled beside in four
// of the six, and a frost depth: one row of them is over 2000 units wide.
SectionDrawing stabilized_six_columns() {
  SectionDrawing d;
  d.title_lines = {"FLEXIBLE PAVEMENT SECTION, MIXED AIRCRAFT", "CARGO APRON"};
  const double surfaces[] = {4, 3, 2.8};
  const char* areas[] = {"CRITICAL", "NONCRIT", "EDGE"};
  for (std::size_t a = 0; a < 3; ++a) {
    d.columns.push_back({areas[a],
                         {{"SURFACE", surfaces[a], Material::surface},
                          {"BASE P-209", 13.5 - a, Material::base},
                          {"SUBBASE 1", 32.0 - 2 * a, Material::subbase, "CBR 20.0"}}});
  }
  for (std::size_t a = 0; a < 3; ++a) {
    d.columns.push_back(
        {std::string(areas[a]) + ", STABILIZED",
         {{"SURFACE", surfaces[a], Material::surface},
          {"STABILIZED BASE P-304", 9.5 - a, Material::stabilized, "", "STAB. BASE P-304"},
          {"STABILIZED SUBBASE 1 P-209", 21.5 - a, Material::stabilized, "",
           "STAB. SUBBASE 1 P-209"}}});
  }
  d.subgrade_label = "SUBGRADE FG-2, FROST SUPPORT INDEX 6.5";
  d.frost_depth = 60;
  return d;
}

// XmlReader throws on malformed text, so a broken drawing fails the calling test at once. The
// lookups return pointers into the returned tree: keep it in a named variable when the nodes are
// used later, and use a temporary only within one expression, as for a size.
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
  testing_support::expect_valid_and_renderable(section_svg(stabilized_six_columns()), "rows.svg");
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
  // Eleven drawn layers and three subgrades carry one label each, so a label for the 0 in layer
  // would make fifteen.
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
  // The index b runs on through the bands of all columns, while the expected top restarts at each
  // column's first band. This needs a first layer with a thickness in each column.
  for (const Column& c : d.columns) {
    expected_top = bands[b]->number("y");
    for (const Layer& l : c.layers) {
      // A 0 in layer has no band. Without the skip, the last layer of the last column would read
      // bands[11], past the end of the eleven.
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
  // Ticks and labels are paired by index, so their counts must match; the minimum of three guards
  // index 2 below.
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

void expect_labels_readable(const SectionDrawing& d) {
  testing_support::expect_section_labels_readable(read(d));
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
  // Eight courses of 0.5 in in each of two columns make 16; the 40 in subbase and the subgrade
  // keep their labels inside.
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

// The surface line of each row: the y of the "0" tick of each depth scale.
std::vector<double> row_surfaces(const XmlNode& svg) {
  std::vector<double> surfaces;
  for (const XmlNode* scale : with_class(svg, "depth-scale")) {
    surfaces.push_back(with_class(*scale, "tick").front()->number("y1"));
  }
  return surfaces;
}

// A drawing of many columns too wide to read at 1000 units goes on rows no wider than
// that, each with its depth scale and frost line, all to one scale, the columns in
// their order, the long labels shortened or broken onto two lines.
TEST(SectionLayout, ManyColumnsTooWideToReadGoOnRowsToOneScale) {
  const SectionDrawing d = stabilized_six_columns();
  const XmlNode svg = read(d);
  expect_labels_readable(d);
  EXPECT_LE(svg.number("width"), 1000);
  const std::vector<double> surfaces = row_surfaces(svg);
  ASSERT_GE(surfaces.size(), 2u);
  ASSERT_EQ(with_class(svg, "frost-line").size(), surfaces.size());
  EXPECT_EQ(texts_of(with_class(svg, "column-heading")),
            (std::vector<std::string>{"CRITICAL", "NONCRIT", "EDGE", "CRITICAL, STABILIZED",
                                      "NONCRIT, STABILIZED", "EDGE, STABILIZED"}));
  // Every column on the surface line of a row, the rows in order down the drawing and
  // each started at the same left; one scale throughout: every band as high for its
  // inches, every frost line 60 in below its row's surface, every scale the same.
  const auto columns = with_class(svg, "column");
  ASSERT_EQ(columns.size(), 6u);
  double per_inch = 0;
  std::size_t row = 0;
  std::vector<double> row_left;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    SCOPED_TRACE(c);
    const auto bands = with_class(*columns[c], "layer");
    ASSERT_EQ(bands.size(), d.columns[c].layers.size());
    const double top = bands.front()->number("y");
    while (row < surfaces.size() && std::fabs(surfaces[row] - top) > 0.01) ++row;
    ASSERT_LT(row, surfaces.size()) << "a column off every row's surface";
    if (row_left.size() == row) row_left.push_back(bands.front()->number("x"));
    for (std::size_t b = 0; b < bands.size(); ++b) {
      const double inch = bands[b]->number("height") / d.columns[c].layers[b].thickness;
      if (per_inch == 0) per_inch = inch;
      EXPECT_NEAR(inch, per_inch, 0.01);
    }
  }
  EXPECT_EQ(row_left.size(), surfaces.size());
  for (double left : row_left) EXPECT_NEAR(left, row_left.front(), 0.01);
  const auto frost = with_class(svg, "frost-line");
  const auto scales = with_class(svg, "depth-scale");
  for (std::size_t r = 0; r < surfaces.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_NEAR(frost[r]->number("y1"), surfaces[r] + 60 * per_inch, 0.05);
    const auto ticks = with_class(*scales[r], "tick");
    ASSERT_EQ(ticks.size(), with_class(*scales[0], "tick").size());
    EXPECT_NEAR(ticks.back()->number("y1") - surfaces[r],
                with_class(*scales[0], "tick").back()->number("y1") - surfaces[0], 0.01);
    if (r > 0) {
      EXPECT_GT(surfaces[r], surfaces[r - 1] + 440);
    }
  }
  // The stabilized layers by their short names; a name without one is kept, and a
  // label still too wide is broken after its name.
  const auto labels = texts_of(with_class(svg, "band-label"));
  const auto has = [&](const std::string& text) {
    return std::find(labels.begin(), labels.end(), text) != labels.end();
  };
  for (const char* expected : {"STAB. BASE P-304", "8.5 in", "STAB. SUBBASE 1 P-209", "21.5 in",
                               "SUBBASE 1", "32.0 in, CBR 20.0", "BASE P-209 13.5 in",
                               "SUBGRADE FG-2,", "FROST SUPPORT INDEX 6.5", "SURFACE 3.0 in"}) {
    EXPECT_TRUE(has(expected)) << expected;
  }
  for (const std::string& text : labels) {
    EXPECT_EQ(text.find("STABILIZED"), std::string::npos) << text;
  }

  // A long label in a band too thin for two lines stays on one.
  SectionDrawing thin = d;
  thin.columns[0].layers[0].name = "SURFACE P-401 ASPHALT";
  expect_labels_readable(thin);
  const auto thin_labels = texts_of(with_class(read(thin), "band-label"));
  EXPECT_NE(std::find(thin_labels.begin(), thin_labels.end(), "SURFACE P-401 ASPHALT 4.0 in"),
            thin_labels.end());

  // Columns each too wide to stand two side by side stand one a row.
  SectionDrawing wide = d;
  for (Column& c : wide.columns) c.heading = "A HEADING OF FAR MORE THAN HALF OF THE WIDTH";
  const XmlNode one_a_row = read(wide);
  expect_labels_readable(wide);
  EXPECT_EQ(row_surfaces(one_a_row).size(), 6u);
}

// A drawing of at most three columns stays on one row however wide, as does a wider
// one that is narrow enough to read; each keeps its full layer names on one line.
TEST(SectionLayout, FewOrNarrowColumnsStayOnOneRow) {
  SectionDrawing three = stabilized_six_columns();
  three.columns.erase(three.columns.begin(), three.columns.begin() + 3);
  SectionDrawing four_narrow = rigid_overlay();
  four_narrow.columns[0].layers[2].short_name = "STAB. BASE";
  four_narrow.columns.resize(4, four_narrow.columns[0]);
  const struct {
    const char* name;
    SectionDrawing drawing;
    bool wider_than_1000;
  } cases[] = {{"three stabilized columns", three, true},
               {"four narrow columns", four_narrow, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const XmlNode svg = read(c.drawing);
    expect_labels_readable(c.drawing);
    EXPECT_EQ(with_class(svg, "depth-scale").size(), 1u);
    EXPECT_EQ(svg.number("width") > 1000, c.wider_than_1000);
    const auto labels = texts_of(with_class(svg, "band-label"));
    for (const Column& column : c.drawing.columns) {
      for (const Layer& l : column.layers) {
        const auto full = std::find_if(labels.begin(), labels.end(), [&](const std::string& t) {
          return t.rfind(l.name + " ", 0) == 0;
        });
        EXPECT_NE(full, labels.end()) << l.name;
      }
    }
  }
}

TEST(SectionErrors, SectionsThatCannotBeDrawn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each case starts from a valid section, so that a single change causes the error. The frost
  // section is reused because its second value overwrites the first.
  SectionDrawing none = flexible_section();
  none.columns.clear();
  EXPECT_THROW(section_svg(none), SectionError);
  SectionDrawing negative = flexible_section();
  negative.columns[1].layers[2].thickness = -1;
  EXPECT_THROW(section_svg(negative), SectionError);
  SectionDrawing not_a_number = flexible_section();
  // NaN compares false with every number, so a check for a thickness below 0 would not catch it.
  not_a_number.columns[0].layers[0].thickness = nan;
  EXPECT_THROW(section_svg(not_a_number), SectionError);
  SectionDrawing frost = flexible_section();
  frost.frost_depth = -2;
  EXPECT_THROW(section_svg(frost), SectionError);
  frost.frost_depth = std::numeric_limits<double>::infinity();
  EXPECT_THROW(section_svg(frost), SectionError);
  // No layer at all: the subgrade alone.
  SectionDrawing bare = rigid_overlay();
  // An empty layer list is accepted, unlike an empty column list: the column is still drawn with
  // its subgrade.
  bare.columns[0].layers.clear();
  const XmlNode svg = read(bare);
  EXPECT_EQ(with_class(svg, "layer").size(), 0u);
  EXPECT_EQ(with_class(svg, "subgrade").size(), 1u);
}

}  // namespace
}  // namespace pave::section
