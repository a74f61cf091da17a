// The designed rigid section as drawn: a column per traffic area (or per overlay)
// with the slab over the bases, the subgrade with its k and the frost line.
#include "rigidpave/program/section_drawing_of.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/svg_reading.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/files/design_file.hpp"
#include "rigidpave/program/design_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::rigid {
namespace {

using section::Material;

// Held as a std::string so that + can join it to path literals.
const std::string kSource = PAVE_SOURCE_DIR;

// Keeps the inputs beside the design because the drawing needs both: thicknesses come from the
// design, while base, subgrade and frost data come from the inputs.
struct Designed {
  Catalogue catalogue;
  RigidInputs inputs;
  RigidDesign design;
};

Designed design_of(const std::string& example) {
  Designed d;
  load_aircraft_file(d.catalogue, kSource + "/data/RCRAFT.ZBX");
  const auto file = read_rigid_design_file(kSource + "/examples/rigidpave/" + example,
                                           rigid_catalogue(d.catalogue));
  EXPECT_TRUE(file.inputs);
  d.inputs = file.inputs.value().inputs;
  d.design = design(d.catalogue, d.inputs);
  return d;
}

TEST(RigidSectionDrawing, NewPavementSlabOfEachAreaOverTheBase) {
  // k = 100 pci under an 8 in crushed granular base, no frost.
  const Designed d = design_of("taxiway_granular_base.toml");
  const section::SectionDrawing drawing = rigid_section_drawing(d.inputs, d.design, {"TAXIWAY A"});
  // The column and layer counts are asserted before indexing, so a short drawing stops the test
  // instead of reading past the end.
  ASSERT_EQ(drawing.columns.size(), 3u);
  const char* headings[] = {"CRITICAL", "NONCRIT", "EDGE"};
  for (std::size_t a = 0; a < 3; ++a) {
    const section::Column& column = drawing.columns[a];
    EXPECT_EQ(column.heading, headings[a]);
    ASSERT_EQ(column.layers.size(), 2u);
    EXPECT_EQ(column.layers[0].name, "PCC SLAB");
    EXPECT_EQ(column.layers[0].material, Material::concrete_slab);
    // The drawn slab carries the shown thickness, rounded to the half inch and raised to the
    // minimum where needed, so the drawing agrees with the reported rows.
    EXPECT_EQ(column.layers[0].thickness, (*d.design.new_pavement)[a].shown_thickness);
    EXPECT_EQ(column.layers[1].name, "GRANULAR BASE, CRUSHED");
    EXPECT_EQ(column.layers[1].thickness, 8.0);
  }
  EXPECT_EQ(drawing.subgrade_label, "SUBGRADE k = 100 pci");
  EXPECT_FALSE(drawing.frost_depth);
}

TEST(RigidSectionDrawing, OverlaysStandOnTheExistingSlabAboveTheFrostLine) {
  // FG-2 subgrade with frost considered: the frost index of reaction stands in for k.
  const Designed d = design_of("runway_overlay.toml");
  ASSERT_TRUE(d.design.overlay);
  const section::SectionDrawing drawing =
      rigid_section_drawing(d.inputs, d.design, {"RUNWAY OVERLAY"});
  const OverlayArea& critical = d.design.overlay->areas[0];
  // The partially bonded column appears only when that overlay is shown. Flexible comes last and
  // unbonded just before it in both cases, so the checks below count from the back: unbonded is
  // column 1 of 3 or column 0 of 2.
  ASSERT_EQ(drawing.columns.size(), critical.partially_bonded_shown ? 3u : 2u);
  const section::Column& flexible = drawing.columns.back();
  EXPECT_EQ(flexible.heading, "FLEXIBLE");
  EXPECT_EQ(flexible.layers[0].thickness, critical.flexible.shown);
  EXPECT_EQ(flexible.layers[1].name, "EXISTING SLAB");
  EXPECT_EQ(flexible.layers[1].material, Material::existing_slab);
  EXPECT_EQ(flexible.layers[1].thickness, d.inputs.base_slab_thickness);
  const section::Column& unbonded = drawing.columns[drawing.columns.size() - 2];
  EXPECT_EQ(unbonded.heading, "UNBONDED");
  EXPECT_EQ(unbonded.layers[0].thickness, critical.unbonded.thickness.shown);
  // rfind from position 0 matches only at the start of the label. The number after the prefix is
  // left open because it is a computed value.
  EXPECT_EQ(drawing.subgrade_label.rfind("SUBGRADE FG-2, FROST INDEX k = ", 0), 0u)
      << drawing.subgrade_label;
  ASSERT_TRUE(drawing.frost_depth);
  EXPECT_EQ(*drawing.frost_depth, d.inputs.frost_penetration);
}

// The subgrade label and the bases at each end of the frost codes. A frost group
// (FG-1, FG-4) is designed on the frost index of reaction of its non-frost base,
// which is drawn under the stabilized subbase (72 pci = 10.909 x 6 + 6.364 for FG-1
// on 6 in, 37 pci = 5.882 x 6 + 1.472 for FG-4). At frost code 0, and at -1 below the
// groups, a non-frost base thickness left from an earlier frost group answer is not
// part of the section, and the subgrade carries its k.
TEST(RigidSectionDrawing, SubgradeLabelAndNonFrostBaseAtEachFrostCode) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSource + "/data/RCRAFT.ZBX");
  const auto inputs_of = [&](const std::string& soil) {
    const auto file = read_rigid_design_text(
        soil +
            "degree_days = 1000\ndry_density = 120\nstabilized_base_thickness = 4\n"
            "flexural_strength = 650\n[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n",
        rigid_catalogue(catalogue));
    EXPECT_TRUE(file.problems.empty()) << format_problem("", file.problems.front());
    return file.inputs.value().inputs;
  };
  const struct {
    int32_t code;
    const char* label;
    bool nonfrost_base;
  } cases[] = {
      {-1, "SUBGRADE k = 100 pci", false},
      {0, "SUBGRADE k = 100 pci", false},
      {1, "SUBGRADE FG-1, FROST INDEX k = 72 pci", true},
      {4, "SUBGRADE FG-4, FROST INDEX k = 37 pci", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("frost code " + std::to_string(c.code));
    RigidInputs inputs;
    if (c.nonfrost_base) {
      inputs =
          inputs_of("frost_code = " + std::to_string(c.code) + "\nnonfrost_base_thickness = 6\n");
    } else {
      inputs = inputs_of("frost_code = 0\nsubgrade_k = 100\n");
      inputs.frost_code = c.code;
      inputs.nonfrost_base_thickness = 6.0f;
    }
    ASSERT_GT(inputs.frost_penetration, 0.0f);
    const RigidDesign designed = design(catalogue, inputs);
    const section::SectionDrawing drawing = rigid_section_drawing(inputs, designed, {"APRON"});
    EXPECT_EQ(drawing.subgrade_label, c.label);
    ASSERT_TRUE(drawing.frost_depth);
    EXPECT_EQ(*drawing.frost_depth, inputs.frost_penetration);
    ASSERT_EQ(drawing.columns.size(), 3u);
    for (const section::Column& column : drawing.columns) {
      ASSERT_EQ(column.layers.size(), c.nonfrost_base ? 3u : 2u);
      EXPECT_EQ(column.layers[0].name, "PCC SLAB");
      EXPECT_EQ(column.layers[1].name, "STABILIZED SUBBASE");
      EXPECT_EQ(column.layers[1].thickness, 4.0);
      if (c.nonfrost_base) {
        EXPECT_EQ(column.layers[2].name, "NON-FROST BASE");
        EXPECT_EQ(column.layers[2].material, Material::subbase);
        EXPECT_EQ(column.layers[2].thickness, 6.0);
      }
    }
  }
}

// The bases in the order the modulus on top of them is built up: the granular base
// raises the modulus of the subgrade, the stabilized subbase raises that again, and
// the slab rests on the stabilized subbase. So from the slab down: stabilized
// subbase, granular base, subgrade.
TEST(RigidSectionDrawing, BasesInTheOrderTheirModulusIsBuiltUp) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSource + "/data/RCRAFT.ZBX");
  const auto file = read_rigid_design_text(
      "frost_code = 0\nsubgrade_k = 100\ndegree_days = 1000\ndry_density = 120\n"
      "granular_base_thickness = 8\ngranular_base_type = \"uncrushed\"\n"
      "stabilized_base_thickness = 4\nflexural_strength = 650\n"
      "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n",
      rigid_catalogue(catalogue));
  ASSERT_TRUE(file.problems.empty()) << format_problem("", file.problems.front());
  const RigidInputs& inputs = file.inputs.value().inputs;
  const section::SectionDrawing drawing =
      rigid_section_drawing(inputs, design(catalogue, inputs), {"APRON"});
  ASSERT_EQ(drawing.columns.size(), 3u);
  for (const section::Column& column : drawing.columns) {
    ASSERT_EQ(column.layers.size(), 3u);
    EXPECT_EQ(column.layers[0].name, "PCC SLAB");
    EXPECT_EQ(column.layers[1].name, "STABILIZED SUBBASE");
    EXPECT_EQ(column.layers[1].thickness, 4.0);
    EXPECT_EQ(column.layers[2].name, "GRANULAR BASE, UNCRUSHED");
    EXPECT_EQ(column.layers[2].thickness, 8.0);
  }
}

// A light-aircraft design is drawn as its concrete slab, over the 4-inch subbase
// where the soil conditions need one, on a subgrade named by its soil.
TEST(RigidSectionDrawing, LightAircraftSlabAndItsSubbase) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSource + "/data/RCRAFT.ZBX");
  const auto read = [&](const std::string& soil, float load) {
    const auto file =
        read_rigid_design_text("[[mix]]\naircraft = \"LIGHT AC\"\nload = " + std::to_string(load) +
                                   "\n[light_aircraft]\n" + soil,
                               rigid_catalogue(catalogue));
    EXPECT_TRUE(file.problems.empty()) << format_problem("", file.problems.front());
    return file.inputs.value();
  };
  const struct {
    const char* soil;
    float load;
    float slab;
    bool subbase;
    const char* subgrade;
  } cases[] = {
      {"soil_classification = \"GW\"\ndrainage = \"good\"\nfrost = false\n", 12500, 5.0f, false,
       "SUBGRADE GW, GOOD DRAINAGE, NO FROST"},
      {"soil_classification = \"CH\"\ndrainage = \"poor\"\nfrost = true\n", 20000, 6.0f, true,
       "SUBGRADE CH,MH,OH,OL, POOR DRAINAGE, FROST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subgrade);
    const RigidRunInputs run = read(c.soil, c.load);
    ASSERT_TRUE(run.light);
    const RigidRunResults results = rigid_run_results(catalogue, run);
    const std::optional<section::SectionDrawing> drawing =
        rigid_run_drawing(run, results, "data/RCRAFT.ZBX");
    ASSERT_TRUE(drawing);
    ASSERT_EQ(drawing->columns.size(), 1u);
    const std::vector<section::Layer>& layers = drawing->columns[0].layers;
    ASSERT_EQ(layers.size(), c.subbase ? 2u : 1u);
    EXPECT_EQ(layers[0].name, "PCC SLAB");
    EXPECT_EQ(layers[0].material, Material::concrete_slab);
    EXPECT_EQ(layers[0].thickness, c.slab);
    if (c.subbase) {
      EXPECT_EQ(layers[1].name, "SUBBASE, MINIMUM");
      EXPECT_EQ(layers[1].material, Material::subbase);
      EXPECT_EQ(layers[1].thickness, 4.0);
    }
    EXPECT_EQ(drawing->subgrade_label, c.subgrade);
    EXPECT_FALSE(drawing->frost_depth);
    EXPECT_EQ(drawing->title_lines.front().rfind("RIGID PAVEMENT SECTION", 0), 0u);
    testing_support::expect_texts_inside_canvas(
        testing_support::XmlReader::read(section::section_svg(*drawing)));
  }
}

class RigidSectionSvg : public testing_support::ScratchDirectoryTest {};

// Checking that texts stay inside the canvas needs no outside tools, so it runs for both examples
// before the tools are looked for.
TEST_F(RigidSectionSvg, DrawingsAreWellFormedAndRender) {
  for (const char* example : {"taxiway_granular_base.toml", "runway_overlay.toml"}) {
    SCOPED_TRACE(example);
    const Designed d = design_of(example);
    const std::string svg =
        section::section_svg(rigid_section_drawing(d.inputs, d.design, {example}));
    testing_support::expect_texts_inside_canvas(testing_support::XmlReader::read(svg));
    if (!testing_support::missing_svg_tools().empty()) continue;
    testing_support::expect_valid_and_renderable(svg, "rigid_section.svg");
  }
  // The skip waits until the loop is over; inside the loop it would end the test before the second
  // example had its text check.
  if (!testing_support::missing_svg_tools().empty()) {
    GTEST_SKIP() << testing_support::missing_svg_tools();
  }
}

}  // namespace
}  // namespace pave::rigid
