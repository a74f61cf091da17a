// The tables of the method reference docs/method.md are the tables the design cores
// compute with. An engineer checks a report against that document, so a number copied
// wrongly into it, or a table of the code changed without it, is a wrong number in the
// method: each table is read from the document and compared with what the core
// routines give at the tabled points.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/controlling_aircraft.hpp"
#include "common/core/frost_penetration.hpp"
#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/compaction_depths.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/layer_thickness.hpp"
#include "flexpave/core/light_design.hpp"
#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/core/steel_and_joints.hpp"

namespace pave {
namespace {

using Row = std::vector<std::string>;

const std::string& method_text() {
  static const std::string text = [] {
    std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/docs/method.md");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }();
  return text;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

Row cells_of(const std::string& line) {
  Row cells;
  std::size_t start = 1;  // after the leading '|'
  for (std::size_t bar = line.find('|', start); bar != std::string::npos;
       bar = line.find('|', start)) {
    cells.push_back(trimmed(line.substr(start, bar - start)));
    start = bar + 1;
  }
  return cells;
}

// The body rows of the Markdown table whose header row starts with `header` (for
// example "| curve | A1 |"), each as its cells. Fails the test when there is no such
// table.
std::vector<Row> table_rows(const std::string& header) {
  std::istringstream in(method_text());
  std::string line;
  bool found = false;
  while (std::getline(in, line)) {
    if (line.rfind(header, 0) == 0) {
      found = true;
      break;
    }
  }
  std::vector<Row> rows;
  if (!found) {
    ADD_FAILURE() << "docs/method.md has no table with the header " << header;
    return rows;
  }
  std::getline(in, line);  // the separator row
  while (std::getline(in, line) && line.rfind("|", 0) == 0) rows.push_back(cells_of(line));
  EXPECT_FALSE(rows.empty()) << "the table " << header << " has no rows";
  return rows;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Every decimal number of a cell, in order ("10.909 t + 6.364" gives 10.909, 6.364;
// "-0.0025" gives -0.0025). A hyphen is a sign only where a word does not continue
// through it: "FG-1" is the number 1.
std::vector<double> numbers_in(const std::string& cell) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < cell.size()) {
    const bool word_before = i > 0 && cell[i - 1] != ' ' && cell[i - 1] != '(';
    const bool sign =
        cell[i] == '-' && !word_before && i + 1 < cell.size() && is_digit(cell[i + 1]);
    if (is_digit(cell[i]) || sign) {
      std::size_t used = 0;
      numbers.push_back(std::stod(cell.substr(i), &used));
      i += used;
    } else {
      ++i;
    }
  }
  return numbers;
}

double number_in(const std::string& cell) {
  const std::vector<double> numbers = numbers_in(cell);
  EXPECT_EQ(numbers.size(), 1u) << "cell \"" << cell << "\"";
  return numbers.empty() ? std::nan("") : numbers.front();
}

TEST(MethodReference, GearConversionFactorsAreThoseOfTheMixConversion) {
  const std::vector<Row> rows = table_rows("| entry's gear | single (1) |");
  ASSERT_EQ(rows.size(), 3u);
  for (int entry = 1; entry <= 3; ++entry) {
    const Row& row = rows[entry - 1];
    ASSERT_EQ(row.size(), 4u);
    for (int controlling = 1; controlling <= 3; ++controlling) {
      EXPECT_FLOAT_EQ(float(number_in(row[controlling])),
                      gear_conversion_factor(entry, controlling))
          << "entry gear " << entry << ", controlling gear " << controlling;
    }
  }
}

// The factor from the document's coefficients and its three branches, against the
// program's factor, at coverages on every branch and at the joints of the branches.
TEST(MethodReference, LoadRepetitionCoefficientsGiveTheProgramsFactor) {
  const std::vector<Row> rows = table_rows("| curve | A1 |");
  ASSERT_EQ(rows.size(), 8u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 7u);
    const int curve = int(number_in(row[0]));
    double a[7];
    for (int k = 1; k <= 6; ++k) a[k] = number_in(row[k]);
    for (double coverages :
         {1.0, 3.0, 10.0, 40.0, 100.0, 700.0, 1000.0, 3000.0, 10000.0, 30000.0, 1e5, 1e6}) {
      const double l = std::log10(coverages);
      const double l1 = l - 1.0;
      double alpha = 0.0;
      if (l > 4.0) {
        alpha = a[5] * (l - 4.0) + a[6];
      } else if (l < 1.0) {
        alpha = a[1] + 0.2 * (l - 1.0);
      } else {
        alpha = a[1] + l1 * (a[2] + (l1 - 1.0) * (a[3] + (l1 - 2.0) * a[4]));
      }
      EXPECT_NEAR(flex::load_repetition_factor(curve, float(coverages)), alpha, 2e-6)
          << "curve " << curve << ", " << coverages << " coverages";
    }
  }
}

TEST(MethodReference, FrostSupportIndexesReplaceTheCbrOfAFrostGroup) {
  const std::vector<Row> rows = table_rows("| frost code | meaning | strength S used |");
  ASSERT_EQ(rows.size(), 6u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 3u);
    const int code = int(number_in(row[0]));
    float strength = 12.3f;  // a CBR as typed
    flex::frost_support_index(code, strength);
    if (row[2] == "the CBR") {
      EXPECT_EQ(strength, 12.3f) << "frost code " << code;
    } else {
      EXPECT_FLOAT_EQ(strength, float(number_in(row[2]))) << "frost code " << code;
    }
  }
}

// At the threshold load of each class the larger minimum, a pound below it the smaller.
TEST(MethodReference, MinimumBaseByClassAndLoad) {
  const std::vector<Row> rows = table_rows("| base class | minimum base |");
  ASSERT_EQ(rows.size(), 6u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    flex::AircraftType type;
    type.min_base_class = int(number_in(row[0]));
    const float threshold = float(number_in(row[2]));
    EXPECT_EQ(flex::layer_minimums(type, threshold, 0.0f, 209).minimum_base_thickness,
              float(number_in(row[1])))
        << "class " << type.min_base_class << " at " << threshold << " lb";
    EXPECT_EQ(flex::layer_minimums(type, threshold - 1.0f, 0.0f, 209).minimum_base_thickness,
              float(number_in(row[3])))
        << "class " << type.min_base_class << " below " << threshold << " lb";
  }
}

TEST(MethodReference, CompactionDepthsOfEveryGroupAndSoil) {
  const std::vector<Row> rows = table_rows("| group | cohesionless d1 |");
  ASSERT_EQ(rows.size(), 16u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 9u);
    const int group = int(number_in(row[0]));
    const auto cohesionless = flex::compaction_depths(group, 1);
    const auto cohesive = flex::compaction_depths(group, 2);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(cohesionless[k], int(number_in(row[1 + k]))) << "group " << group;
      EXPECT_EQ(cohesive[k], int(number_in(row[5 + k]))) << "group " << group;
    }
  }
}

// The lookup at the table's own degree days and densities gives the tabled depth back
// (the table is held in logarithms, so to single-precision rounding).
TEST(MethodReference, FrostPenetrationTableAtItsNodes) {
  const std::vector<Row> rows = table_rows("| degree days | 100 |");
  ASSERT_EQ(rows.size(), 9u);
  const std::vector<double> densities =
      numbers_in("| degree days | 100 | 115 | 135 | 150 |");  // the header's columns
  ASSERT_EQ(densities.size(), 4u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    const float degree_days = float(number_in(row[0]));
    for (std::size_t j = 0; j < densities.size(); ++j) {
      const FrostDepth depth = frost_depth(degree_days, float(densities[j]));
      ASSERT_TRUE(depth.found) << degree_days << " degree days";
      const double tabled = number_in(row[1 + j]);
      EXPECT_NEAR(depth.depth, tabled, 1e-5 * tabled)
          << degree_days << " degree days, " << densities[j] << " lb/cu ft";
    }
  }
}

// At the tabled loads and strengths the lookup gives the tabled total; the column of
// CBR 20.1 is reached through the cut of the strength to 20, interpolated as the
// document says between the columns of CBR 14 and 20.1, in logarithms.
TEST(MethodReference, LightAircraftTableAtItsNodes) {
  const std::vector<Row> rows = table_rows("| load, lb | CBR 3.5 |");
  ASSERT_EQ(rows.size(), 7u);
  const std::vector<double> strengths = {3.5, 6.0, 9.0, 14.0, 20.1};
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    const float load = float(number_in(row[0]));
    for (std::size_t i = 0; i + 1 < strengths.size(); ++i) {
      const auto thickness = flex::light_thickness_lookup(float(strengths[i]), load);
      ASSERT_TRUE(thickness.has_value()) << load << " lb";
      const double tabled = number_in(row[1 + i]);
      EXPECT_NEAR(*thickness, tabled, 1e-5 * tabled) << load << " lb, CBR " << strengths[i];
    }
    const double t14 = number_in(row[4]);
    const double t201 = number_in(row[5]);
    const double u = (std::log10(20.0) - std::log10(14.0)) / (std::log10(20.1) - std::log10(14.0));
    const double at_20 = std::pow(10.0, std::log10(t14) + u * (std::log10(t201) - std::log10(t14)));
    const auto thickness = flex::light_thickness_lookup(20.1f, load);
    ASSERT_TRUE(thickness.has_value()) << load << " lb";
    EXPECT_NEAR(*thickness, at_20, 1e-5 * at_20) << load << " lb, CBR 20.1 cut to 20";
  }
}

// Each line of the frost index of reaction at the 4-inch floor (a 2-inch base counts
// as 4 in) and at 10 in.
TEST(MethodReference, FrostIndexOfReactionLines) {
  const std::vector<Row> rows = table_rows("| frost code | frost index of reaction, pci |");
  ASSERT_EQ(rows.size(), 3u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    const std::vector<double> line = numbers_in(row[1]);  // slope, intercept
    ASSERT_EQ(line.size(), 2u) << row[1];
    for (int code : {int(numbers_in(row[0]).front()), int(numbers_in(row[0]).back())}) {
      for (float t : {2.0f, 4.0f, 10.0f}) {
        const double counted = t < 4.0f ? 4.0 : t;
        EXPECT_NEAR(rigid::frost_index_of_reaction(code, t, 0.0f), line[0] * counted + line[1],
                    1e-4)
            << "frost code " << code << ", " << t << " in";
      }
    }
  }
}

TEST(MethodReference, SteelTypesAndTheirWorkingStresses) {
  const std::vector<Row> rows = table_rows("| choice | steel |");
  ASSERT_EQ(rows.size(), 6u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    const int choice = int(number_in(row[0]));
    ASSERT_GE(choice, 1);
    ASSERT_LE(choice, 6);
    const rigid::SteelType& steel = rigid::kSteelTypes[choice];
    EXPECT_EQ(steel.name, row[1]) << "choice " << choice;
    EXPECT_EQ(steel.yield_strength, float(number_in(row[2]))) << "choice " << choice;
    EXPECT_EQ(steel.working_stress, float(number_in(row[3]))) << "choice " << choice;
  }
}

// The thicknesses a row of a thickness table names: each bound the row includes and
// a point inside it ("t < 7.5 in", "7.5 ≤ t ≤ 12.5 in", "t > 20.5 in").
std::vector<float> thicknesses_of(const std::string& range) {
  const std::vector<double> bounds = numbers_in(range);
  const std::size_t t = range.find('t');
  const bool closed_below = range.substr(0, t).find("≤") != std::string::npos;
  const bool closed_above = range.substr(t).find("≤") != std::string::npos;
  std::vector<float> points;
  if (bounds.size() == 2) {
    if (closed_below) points.push_back(float(bounds[0]));
    if (closed_above) points.push_back(float(bounds[1]));
    points.push_back(float((bounds[0] + bounds[1]) / 2.0));
  } else if (range.find('<') != std::string::npos) {
    points = {float(bounds[0] - 0.5), float(bounds[0] - 3.0)};
  } else {
    points = {float(bounds[0] + 0.5), float(bounds[0] + 5.0)};
  }
  return points;
}

TEST(MethodReference, DowelsBySlabThickness) {
  const std::vector<Row> rows = table_rows("| slab thickness t | dowel diameter |");
  ASSERT_EQ(rows.size(), 5u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    for (float t : thicknesses_of(row[0])) {
      const rigid::DowelsAndJoints dowels = rigid::dowel_and_joint_rule(t, false);
      EXPECT_EQ(number_in(std::string(dowels.dowel_diameter_text)), number_in(row[1])) << t;
      EXPECT_EQ(dowels.min_dowel_length, float(number_in(row[2]))) << t << " in";
      EXPECT_EQ(dowels.max_dowel_spacing, float(number_in(row[3]))) << t << " in";
    }
  }
}

// The joint spacing of a new pavement, and after a ";" the one of a rigid overlay
// where it differs.
TEST(MethodReference, JointSpacingBySlabThickness) {
  const std::vector<Row> rows = table_rows("| slab thickness t | maximum joint spacing");
  ASSERT_EQ(rows.size(), 3u);
  for (const Row& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    const std::size_t semicolon = row[1].find(';');
    const std::string pavement = row[1].substr(0, semicolon);
    const std::string overlay =
        semicolon == std::string::npos ? pavement : row[1].substr(semicolon);
    for (float t : thicknesses_of(row[0])) {
      EXPECT_EQ(numbers_in(std::string(rigid::dowel_and_joint_rule(t, false).joint_spacing_text)),
                numbers_in(pavement))
          << t << " in";
      EXPECT_EQ(numbers_in(std::string(rigid::dowel_and_joint_rule(t, true).joint_spacing_text)),
                numbers_in(overlay))
          << t << " in, overlay";
    }
  }
}

}  // namespace
}  // namespace pave
