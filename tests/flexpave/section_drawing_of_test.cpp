// The designed flexible section as drawn: a column per traffic area with the layer
// thicknesses of the design in order from the surface down, the stabilized section
// beside it, the subgrade and the frost line.
#include "flexpave/program/section_drawing_of.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/section_reading.hpp"
#include "common/svg_reading.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/files/design_file.hpp"
#include "flexpave/program/design_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::flex {
namespace {

using section::Material;

// Aircraft data and example designs are found under this path. It has to be absolute, because
// FlexSectionSvg calls design_of from a scratch working directory, where a relative path would not
// lead back to the source tree.
const std::string kSource = PAVE_SOURCE_DIR;

// The drawing is made from the inputs and the design together, and the tests take their expected
// thicknesses from the same design, so one object carries both.
struct Designed {
  Catalogue catalogue;
  FlexInputs inputs;
  FlexDesign design;
};

Designed design_of(const std::string& example, const SectionAnswers& answers = {}) {
  Designed d;
  load_aircraft_file(d.catalogue, kSource + "/data/FCRAFT.ZBX");
  const auto file =
      read_flex_design_file(kSource + "/examples/flexpave/" + example, flex_catalogue(d.catalogue));
  EXPECT_TRUE(file.inputs);
  d.inputs = file.inputs.value().inputs;
  d.design = design(d.catalogue, d.inputs, answers);
  return d;
}

TEST(FlexSectionDrawing, AColumnPerTrafficAreaWithTheDesignedLayers) {
  // Frost code 0 on CBR 6, subbases of CBR 15 (on the subgrade) and 30.
  const Designed d = design_of("runway_mix_frost.toml");
  const section::SectionDrawing drawing =
      flex_section_drawing(d.inputs, d.design, {"RUNWAY 09-27"});
  ASSERT_EQ(drawing.columns.size(), 3u);
  const char* headings[] = {"CRITICAL", "NONCRIT", "EDGE"};
  for (std::size_t a = 0; a < 3; ++a) {
    SCOPED_TRACE(headings[a]);
    const section::Column& column = drawing.columns[a];
    const AreaThicknesses& area = d.design.areas.areas[a];
    EXPECT_EQ(column.heading, headings[a]);
    ASSERT_EQ(column.layers.size(), 4u);
    // Index 1 of layer_thickness is the base and index 2 the first subbase. Subbase 1 lies on the
    // subgrade, so from the surface down index 3 comes before index 2.
    const struct {
      const char* name;
      float thickness;
      Material material;
    } expected[] = {
        {"SURFACE", area.surface_thickness, Material::surface},
        {"BASE P-209", area.layer_thickness[1], Material::base},
        {"SUBBASE 2", area.layer_thickness[3], Material::subbase},
        {"SUBBASE 1", area.layer_thickness[2], Material::subbase},
    };
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(column.layers[i].name, expected[i].name);
      // Compared without a tolerance: the drawing has to carry the thickness of the design
      // unrounded.
      EXPECT_EQ(column.layers[i].thickness, expected[i].thickness);
      EXPECT_EQ(column.layers[i].material, expected[i].material);
    }
  }
  // The critical area holds the whole designed thickness above the subgrade.
  double total = 0;
  // A layer left out or drawn twice would show in this sum.
  for (const section::Layer& layer : drawing.columns[0].layers) total += layer.thickness;
  EXPECT_EQ(total, d.design.above_subgrade.thickness);
  EXPECT_EQ(drawing.subgrade_label, "SUBGRADE CBR 6.0");
  // The optional is dereferenced below, which is undefined when it is empty, so the test has to
  // stop here.
  ASSERT_TRUE(drawing.frost_depth);
  EXPECT_EQ(*drawing.frost_depth, d.inputs.frost_penetration);
  EXPECT_GT(*drawing.frost_depth, 0.0);
}

// Each subbase carries the strength it is designed on, the surface and base none; at
// frost code 0 the report's 65 % of the frost penetration is drawn too.
TEST(FlexSectionDrawing, SubbaseStrengthsAndTheReducedFrostDepth) {
  const Designed d = design_of("runway_mix_frost.toml");  // subbase 1 CBR 15, subbase 2 CBR 30
  const section::SectionDrawing drawing = flex_section_drawing(d.inputs, d.design, {"RUNWAY"});
  ASSERT_EQ(drawing.columns.size(), 3u);
  for (const section::Column& column : drawing.columns) {
    ASSERT_EQ(column.layers.size(), 4u);
    EXPECT_EQ(column.layers[0].note, "");
    EXPECT_EQ(column.layers[1].note, "");
    EXPECT_EQ(column.layers[2].note, "CBR 30.0");  // subbase 2, the upper one
    EXPECT_EQ(column.layers[3].note, "CBR 15.0");
  }
  ASSERT_TRUE(drawing.reduced_frost_depth);
  EXPECT_EQ(*drawing.reduced_frost_depth, 0.65f * d.inputs.frost_penetration);
  // A subbase in a frost group is designed on its frost index.
  FlexInputs grouped = d.inputs;
  grouped.subgrade_frost_code = 2;
  grouped.subbase[1].frost_code = 1;
  const section::SectionDrawing frost_group =
      flex_section_drawing(grouped, design(d.catalogue, grouped, {}), {"RUNWAY"});
  EXPECT_EQ(frost_group.columns[0].layers[3].note, "FROST INDEX 9.0");  // FG-1
  EXPECT_EQ(frost_group.columns[0].layers[2].note, "CBR 30.0");
  EXPECT_FALSE(frost_group.reduced_frost_depth);  // the report lists it at frost code 0 only
}

TEST(FlexSectionDrawing, StabilizedSectionFollowsWithItsMaterials) {
  SectionAnswers answers;
  answers.stabilization_type = 4;
  answers.stabilization.base_material = "P-304, CEMENT TREATED BASE";
  answers.stabilization.subbase_material = "P-301";
  answers.stabilization.base_equivalency_factor = 1.6f;
  answers.stabilization.subbase_equivalency_factor = 1.5f;
  const Designed d = design_of("apron_optional_sections.toml", answers);
  ASSERT_TRUE(d.design.sections.stabilized);
  const section::SectionDrawing drawing =
      flex_section_drawing(d.inputs, d.design, {"APRON"}, &answers.stabilization);
  ASSERT_EQ(drawing.columns.size(), 6u);
  const section::Column& column = drawing.columns[3];
  EXPECT_EQ(column.heading, "CRITICAL, STABILIZED");
  ASSERT_EQ(column.layers.size(), 3u);
  EXPECT_EQ(column.layers[1].name, "STABILIZED BASE P-304");
  EXPECT_EQ(column.layers[1].material, Material::stabilized);
  EXPECT_EQ(column.layers[1].thickness,
            d.design.sections.stabilized->table.areas[0].layer_thickness[1]);
  EXPECT_EQ(column.layers[2].name, "STABILIZED SUBBASE 1 P-301");
  // The short names of a drawing on rows.
  EXPECT_EQ(column.layers[1].short_name, "STAB. BASE P-304");
  EXPECT_EQ(column.layers[2].short_name, "STAB. SUBBASE 1 P-301");
  EXPECT_EQ(drawing.columns[0].layers[1].short_name, "");  // BASE P-209 is short enough
  EXPECT_FALSE(drawing.frost_depth);                       // frost not considered
}

// The six columns of the stabilized apron, drawn as a design run draws them, read at
// 1000 units wide: the traffic areas on one row, the same with the stabilized layers
// on a second, every label at its size, none over another or off the drawing.
TEST(FlexSectionDrawing, StabilizedSixColumnSectionReadsAt1000Wide) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSource + "/data/FCRAFT.ZBX");
  const auto file = read_flex_design_file(
      kSource + "/examples/flexpave/apron_optional_sections.toml", flex_catalogue(catalogue));
  ASSERT_TRUE(file.inputs);
  const FlexRunResults results = flex_run_results(catalogue, file.inputs.value());
  const std::optional<section::SectionDrawing> drawing =
      flex_run_drawing(file.inputs.value(), results, "data/FCRAFT.ZBX");
  ASSERT_TRUE(drawing);
  ASSERT_EQ(drawing->columns.size(), 6u);
  const testing_support::XmlNode svg =
      testing_support::XmlReader::read(section::section_svg(*drawing));
  EXPECT_LE(svg.number("width"), 1000);
  testing_support::expect_section_labels_readable(svg);
  const auto scales = testing_support::with_class(svg, "depth-scale");
  ASSERT_EQ(scales.size(), 2u);
  const double second_row = testing_support::with_class(*scales[1], "tick")[0]->number("y1");
  const auto columns = testing_support::with_class(svg, "column");
  ASSERT_EQ(columns.size(), 6u);
  for (std::size_t c = 0; c < 6; ++c) {
    const double surface = testing_support::with_class(*columns[c], "layer")[0]->number("y");
    EXPECT_EQ(surface >= second_row - 0.01, c >= 3) << c;
  }
  const auto labels = testing_support::texts_of(testing_support::with_class(svg, "band-label"));
  for (const char* expected : {"STAB. BASE P-304", "STAB. SUBBASE 1 P-209"}) {
    EXPECT_EQ(std::count(labels.begin(), labels.end(), expected), 3) << expected;
  }
  for (const testing_support::XmlNode* t : testing_support::find_all(
           svg, [](const testing_support::XmlNode& n) { return n.name == "text"; })) {
    EXPECT_GE(t->number("font-size"), 12) << t->text;
  }
}

// The subgrade label and the frost line at each end of the frost codes: frost not
// considered (-1), the depth alone (0), and the first and last frost groups, whose
// subgrade is designed on the frost support index (9.0 for FG-1, 3.5 for FG-4). The
// frost data stay entered throughout, as after a change of the frost code at the
// review screen.
TEST(FlexSectionDrawing, SubgradeLabelAndFrostLineAtEachFrostCode) {
  const Designed frost = design_of("runway_mix_frost.toml");  // CBR 6, frost data given
  ASSERT_GT(frost.inputs.frost_penetration, 0.0f);
  const struct {
    int32_t code;
    const char* label;
    bool frost_line;
  } cases[] = {
      {-1, "SUBGRADE CBR 6.0", false},
      {0, "SUBGRADE CBR 6.0", true},
      {1, "SUBGRADE FG-1, FROST SUPPORT INDEX 9.0", true},
      {4, "SUBGRADE FG-4, FROST SUPPORT INDEX 3.5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("frost code " + std::to_string(c.code));
    FlexInputs inputs = frost.inputs;
    inputs.subgrade_frost_code = c.code;
    const FlexDesign designed = design(frost.catalogue, inputs, {});
    const section::SectionDrawing drawing = flex_section_drawing(inputs, designed, {"RUNWAY"});
    EXPECT_EQ(drawing.subgrade_label, c.label);
    EXPECT_EQ(drawing.frost_depth.has_value(), c.frost_line);
    if (c.frost_line && drawing.frost_depth) {
      EXPECT_EQ(*drawing.frost_depth, inputs.frost_penetration);
    }
    // The columns are those of the design on that subgrade strength.
    ASSERT_EQ(drawing.columns.size(), 3u);
    double total = 0;
    for (const section::Layer& layer : drawing.columns[0].layers) total += layer.thickness;
    EXPECT_EQ(total, designed.above_subgrade.thickness);
  }
}

// A light-aircraft design is drawn as its fixed section: one column of surface,
// base and the one 20-CBR subbase on the subgrade, with the frost line of its frost
// data.
TEST(FlexSectionDrawing, LightAircraftSectionOfSurfaceBaseAndSubbase) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSource + "/data/FCRAFT.ZBX");
  const auto file = read_flex_design_file(kSource + "/examples/flexpave/light_aircraft_apron.toml",
                                          flex_catalogue(catalogue));
  ASSERT_TRUE(file.inputs);
  const FlexRunInputs& run = file.inputs.value();
  ASSERT_TRUE(run.light);
  const FlexRunResults results = flex_run_results(catalogue, run);
  const std::optional<section::SectionDrawing> drawing =
      flex_run_drawing(run, results, "data/FCRAFT.ZBX");
  ASSERT_TRUE(drawing);
  ASSERT_EQ(drawing->columns.size(), 1u);
  const LayerSection& section = results.light.section;
  const std::vector<section::Layer>& layers = drawing->columns[0].layers;
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].name, "SURFACE");
  EXPECT_EQ(layers[0].thickness, section.surface_thickness);
  EXPECT_EQ(layers[0].material, Material::surface);
  EXPECT_EQ(layers[1].name, "BASE");
  EXPECT_EQ(layers[1].thickness, section.base_thickness);
  EXPECT_EQ(layers[1].material, Material::base);
  EXPECT_EQ(layers[2].name, "SUBBASE");
  EXPECT_EQ(layers[2].thickness, section.subbase_thickness[1]);
  EXPECT_EQ(layers[2].material, Material::subbase);
  EXPECT_EQ(layers[2].note, "CBR 20.0");
  EXPECT_GT(section.subbase_thickness[1], 0.0f);
  EXPECT_EQ(drawing->subgrade_label.rfind("SUBGRADE FG-2, FROST SUPPORT INDEX ", 0), 0u)
      << drawing->subgrade_label;
  ASSERT_TRUE(drawing->frost_depth);
  EXPECT_EQ(*drawing->frost_depth, run.inputs.frost_penetration);
  // The light-aircraft report lists 65 % of the frost penetration in a frost group too.
  ASSERT_TRUE(drawing->reduced_frost_depth);
  EXPECT_EQ(*drawing->reduced_frost_depth, 0.65f * run.inputs.frost_penetration);
  EXPECT_EQ(drawing->title_lines.front().rfind("FLEXIBLE PAVEMENT SECTION", 0), 0u);
  testing_support::expect_texts_inside_canvas(
      testing_support::XmlReader::read(section::section_svg(*drawing)));
}

class FlexSectionSvg : public testing_support::ScratchDirectoryTest {};

TEST_F(FlexSectionSvg, DrawingIsWellFormedAndRenders) {
  const Designed d = design_of("runway_mix_frost.toml");
  const std::string svg =
      section::section_svg(flex_section_drawing(d.inputs, d.design, {"RUNWAY"}));
  const testing_support::XmlNode root = testing_support::XmlReader::read(svg);
  testing_support::expect_texts_inside_canvas(root);
  // The checks above need no outside tools and have already run when the test is skipped here.
  const std::string missing = testing_support::missing_svg_tools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(svg, "flex_section.svg");
}

}  // namespace
}  // namespace pave::flex
