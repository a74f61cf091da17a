// Rigid design charts: each point is exactly the design of its inputs, the curves
// run the way the method does, and the SVG has a curve, markers and a legend entry
// per series.
#include "rigidpave/program/design_chart.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing/line_chart.hpp"
#include "common/svg_reading.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::rigid {
namespace {

using testing_support::texts_of;
using testing_support::with_class;
using testing_support::XmlNode;
using testing_support::XmlReader;

// PAVE_SOURCE_DIR is fixed when the test is built, so the files are found whatever directory the
// test is run from. kExample is built from this string and has to stay below it, since globals of
// one source file are initialised in the order they are written.
const std::string kSource = PAVE_SOURCE_DIR;
const std::string kExample = kSource + "/examples/rigidpave/chart_b737_strength.toml";

// The aircraft file is read once, on the first call, and every later call returns the same object.
// The tests get it by const reference, so none of them can change what another one sees. Building
// it in a lambda lets the static itself be const.
const Catalogue& shipped_catalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    load_aircraft_file(c, kSource + "/data/RCRAFT.ZBX");
    return c;
  }();
  return catalogue;
}

// Finds a point by exact float comparison, which works because callers pass values taken from the
// table's own request or whole numbers that a float holds exactly. A missing point throws, which
// ends the test as a failure. The result refers into the table, so the table must outlive it.
const chart_file::ChartRow& row_at(const chart_file::ChartTable& table, float series, float x) {
  for (const chart_file::ChartRow& row : table.rows) {
    if (row.series == series && row.x == x) return row;
  }
  throw std::runtime_error("no such point");
}

// The failure message calls front() on the problems, which is harmless when there are none because
// the streamed part is evaluated only if the expectation fails. If the file gave no inputs,
// value() throws and the calling test stops there.
chart_file::ChartTable example_table() {
  const auto file = read_rigid_chart_file(kExample, rigid_catalogue(shipped_catalogue()));
  EXPECT_TRUE(file.problems.empty()) << format_problem(kExample, file.problems.front());
  return rigid_chart_table(shipped_catalogue(), file.inputs.value());
}

// Gets each thickness in three ways: from the chart table, from inputs filled in by hand, and from
// a design file text. Agreement of all three shows that neither the sweep nor the file reader
// changes the design.
TEST(RigidChart, PointsAreTheDesignsOfTheSameInputs) {
  const chart_file::ChartTable table = example_table();
  // The example holds 5 values of k with 26 strengths each, so 130 rows.
  ASSERT_EQ(table.rows.size(), 5u * 26u);
  const auto names = rigid_catalogue(shipped_catalogue());
  const int32_t b737 = design_file::find_aircraft(names, "B-737-800");
  // The values are kept as text so that the same digits serve both the float lookup and the design
  // file built below.
  const struct {
    const char* k;
    const char* strength;
  } points[] = {{"50", "500"}, {"200", "650"}, {"300", "710"}, {"500", "750"}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::string("k ") + p.k + ", strength " + p.strength);
    const chart_file::ChartRow& row =
        row_at(table, std::strtof(p.k, nullptr), std::strtof(p.strength, nullptr));
    ASSERT_TRUE(row.y);
    // The inputs as the dialogue would hold them after the same answers.
    RigidInputs inputs;
    inputs.traffic.mix_count = 1;
    // Mix entries are counted from 1, so a mix_count of 1 goes with mix[1]. The 6000 departures
    // have to be those of the example chart, or the thicknesses differ.
    inputs.traffic.mix[1] = {b737, shipped_catalogue().aircraft[b737].gross_load, 6000.0f};
    inputs.pavement_type = PavementType::new_pavement;
    inputs.design_option = GearOrientation::parallel;
    inputs.frost_considered = false;
    inputs.subgrade_k = std::strtof(p.k, nullptr);
    inputs.new_concrete_strength = std::strtof(p.strength, nullptr);
    // The comparison has no tolerance: a float that differs in its last bit fails the test.
    EXPECT_EQ(*row.y, design(shipped_catalogue(), inputs).slab.thickness);
    // A design file giving the same numbers.
    const RigidDesignFileResult single = read_rigid_design_text(
        std::string("subgrade_k = ") + p.k + "\nflexural_strength = " + p.strength +
            "\n[[mix]]\naircraft = \"B-737-800\"\ndepartures = 6000\n",
        names);
    ASSERT_TRUE(single.inputs);
    EXPECT_EQ(*row.y, design(shipped_catalogue(), single.inputs->inputs).slab.thickness);
  }
}

// Checks strict inequality along each curve and between neighbouring curves, so a flat stretch
// fails as well. It relies on the strengths and the k values of the example being listed in
// ascending order.
TEST(RigidChart, SlabThinsWithStrengthAndWithFoundationModulus) {
  const chart_file::ChartTable table = example_table();
  const std::vector<float>& xs = table.request.x_values;
  const std::vector<float>& ks = table.request.series_values;
  for (std::size_t s = 0; s < ks.size(); ++s) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
      EXPECT_LT(*row_at(table, ks[s], xs[i]).y, *row_at(table, ks[s], xs[i - 1]).y);
      // The first curve has no weaker foundation before it to compare with.
      if (s > 0) {
        EXPECT_LT(*row_at(table, ks[s], xs[i]).y, *row_at(table, ks[s - 1], xs[i]).y);
      }
    }
  }
}

class RigidChartSvg : public testing_support::ScratchDirectoryTest {};

TEST_F(RigidChartSvg, OneCurveAndAMarkerPerPointForEachSeries) {
  const chart_file::ChartTable table = example_table();
  // The file is read again because the title needs the chart inputs, which example_table does not
  // return.
  const auto file = read_rigid_chart_file(kExample, rigid_catalogue(shipped_catalogue()));
  const std::string svg = chart::line_chart_svg(
      line_chart_of(table, rigid_chart_title(table, *file.inputs, "data/RCRAFT.ZBX")));
  const XmlNode root = XmlReader::read(svg);
  // The result holds pointers to nodes of root, so root must stay alive while they are used.
  const auto series = with_class(root, "series");
  ASSERT_EQ(series.size(), 5u);
  for (const XmlNode* s : series) {
    EXPECT_EQ(with_class(*s, "curve").size(), 1u);
    EXPECT_EQ(with_class(*s, "marker").size(), 26u);
  }
  // Texts are compared as whole lists, so order counts too: the x title before the y title, and
  // the legend in the order of the series.
  EXPECT_EQ(texts_of(with_class(root, "axis-title")),
            (std::vector<std::string>{"Flexural strength (psi)", "Slab thickness (in)"}));
  EXPECT_EQ(texts_of(with_class(root, "legend-label")),
            (std::vector<std::string>{"50", "100", "200", "300", "500"}));
  EXPECT_EQ(texts_of(with_class(root, "legend-title")),
            std::vector<std::string>{"Modulus of subgrade reaction k (pci)"});
  testing_support::expect_texts_inside_canvas(root);
  // The checks on the SVG structure come first so that they run on every machine. GTEST_SKIP
  // leaves the test at once, so only the validation and rendering after it depend on the tools.
  const std::string missing = testing_support::missing_svg_tools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(svg, "rigid_chart.svg");
}

TEST(RigidChart, FilesThatGiveNoChart) {
  const std::string slab = "subgrade_k = 100\nflexural_strength = 650\n";
  const std::string mix = "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {slab + mix + mix + "[chart]\n", "3: mix: a chart is drawn for one aircraft, found 2"},
      {slab + mix +
           "[overlay]\nexisting_slab_thickness = 10\nexisting_flexural_strength = 600\n"
           "condition_index_rigid = 1\ncondition_index_flexible = 1\n[chart]\n",
       "6: overlay: not used in a chart file: a chart is drawn for a new pavement"},
      {"frost_code = 2\ndegree_days = 1000\ndry_density = 120\nflexural_strength = 650\n" + mix +
           "[chart]\n",
       "1: frost_code: a swept subgrade_k needs frost code 0 (a frost group is designed on its "
       "frost index of reaction), found 2"},
      {slab + mix + "[chart]\nseries_values = [100, 600]\n",
       "7: chart.series_values[2]: must be from 25 to 500, found 600"},
      {slab + mix + "[chart]\nx_values = [400, 1600]\n",
       "7: chart.x_values[2]: must be from 300 to 1500, found 1600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto file = read_rigid_chart_text(c.text, rigid_catalogue(shipped_catalogue()));
    EXPECT_FALSE(file.inputs);
    ASSERT_EQ(file.problems.size(), 1u);
    // With an empty file name the formatted problem begins with a colon, as in ":3: mix", and
    // substr(1) drops it.
    EXPECT_EQ(format_problem("", file.problems[0]).substr(1), c.problem);
  }
}

// A swept k, along x or as the series, is drawn at frost code 0 and refused for every
// frost group, which is designed on the frost index of reaction of its non-frost
// base; -1 is no rigid frost code at all. A frost group chart that sweeps other
// inputs is drawn.
TEST(RigidChart, SweptSubgradeKAtEachFrostCode) {
  const std::string rest =
      "degree_days = 1000\ndry_density = 120\nflexural_strength = 650\n"
      "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n";
  const std::string sweeps[] = {
      "[chart]\nx = \"subgrade_k\"\nx_values = [100, 200]\nseries = \"departures\"\n"
      "series_values = [3000]\n",
      "[chart]\nx_values = [600, 700]\n",  // the default series: k
  };
  const std::string other_sweep =
      "[chart]\nx_values = [600, 700]\nseries = \"departures\"\nseries_values = [3000]\n";
  const std::string group_refused =
      "frost_code: a swept subgrade_k needs frost code 0 (a frost group is designed on its "
      "frost index of reaction), found ";
  // The code -1 is refused for its range alone, with no second problem about the sweep. Codes 1
  // and 4 are the ends of the frost groups and carry a non-frost base in place of subgrade_k.
  const struct {
    const char* code;
    const char* subgrade;  // the other foundation keys of the code
    std::string problem;   // empty: drawn
  } cases[] = {
      {"-1", "subgrade_k = 100\n", "frost_code: must be from 0 to 4, found -1"},
      {"0", "subgrade_k = 100\n", ""},
      {"1", "nonfrost_base_thickness = 6\n", group_refused + "1"},
      {"4", "nonfrost_base_thickness = 6\n", group_refused + "4"},
  };
  for (const auto& c : cases) {
    const std::string soil = std::string("frost_code = ") + c.code + "\n" + c.subgrade;
    for (const std::string& sweep : sweeps) {
      SCOPED_TRACE(soil + sweep);
      const auto file =
          read_rigid_chart_text(soil + rest + sweep, rigid_catalogue(shipped_catalogue()));
      EXPECT_EQ(file.inputs.has_value(), c.problem.empty());
      if (c.problem.empty()) continue;
      ASSERT_EQ(file.problems.size(), 1u);
      EXPECT_EQ(format_problem("", file.problems[0]), ":1: " + c.problem);
    }
    // The code is a C string, so one side is made a std::string to compare the characters and not
    // the pointers.
    if (c.code == std::string("1") || c.code == std::string("4")) {
      const auto other =
          read_rigid_chart_text(soil + rest + other_sweep, rigid_catalogue(shipped_catalogue()));
      EXPECT_TRUE(other.inputs) << soil;
    }
  }
}

}  // namespace
}  // namespace pave::rigid
