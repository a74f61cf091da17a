#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "rigidpave/core/slab_thickness.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "common/gear/catalogue_records.hpp"
#include "tools/catalogue_writer.hpp"
#include "common/gear/csv_table.hpp"
#include "common/gear/gear_model.hpp"
#include "common/gear/input_ranges.hpp"

namespace pave::catalogue {
namespace {

const std::string kHeader =
    "id,aircraft,max_gross_weight_lb,dual_spacing_in,tandem_spacing_in,tire_pressure_psi,source,"
    "cat_name,cat_code,flexible,model_gears,model_wheels_per_gear,model_pct_on_gears,"
    "min_surface_in,min_base_class,model_note\n";

AircraftTableModels models_from(const std::string& csv) {
  std::istringstream in(csv);
  return read_aircraft_models(CsvTable::read(in, "test.csv"));
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

unsigned threads() {
  return std::max(2u, std::thread::hardware_concurrency());
}

TEST(CatalogueRules, LoadRepetitionCurveFromTheWheelsOfOneGear) {
  const int wheels[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 18, 24, 32};
  const int curve[] = {1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8, 8};
  for (std::size_t i = 0; i < std::size(wheels); ++i) {
    EXPECT_EQ(alpha_curve_for_wheels(wheels[i]), curve[i]) << wheels[i] << " wheels";
  }
}

TEST(CatalogueRules, GearTypeRatiosAndMinimumsByGearAndWeight) {
  AircraftModel m;
  m.model_gears = 2;
  m.gross_load = 300000;
  struct Case {
    GearLayout layout;
    int wheels;
    int gears;
    double load;
    int gear_type;
    int base_class;
  };
  const Case cases[] = {
      {GearLayout::single, 1, 2, 17857, 1, 1},
      {GearLayout::dual, 2, 2, 115500, 2, 2},
      {GearLayout::single_tandem, 2, 2, 175000, 2, 6},
      {GearLayout::dual_tandem, 4, 2, 355000, 3, 3},
      {GearLayout::dual_tandem, 4, 2, 400000, 3, 4},
      {GearLayout::dual_tandem, 4, 4, 836000, 3, 5},
      {GearLayout::dual_tridem, 6, 2, 547000, 3, 4},
  };
  for (const Case& c : cases) {
    m.layout = c.layout;
    m.wheels_per_gear = c.wheels;
    m.model_gears = c.gears;
    m.gross_load = c.load;
    EXPECT_EQ(flexible_gear_type(m), c.gear_type);
    EXPECT_EQ(rigid_gear_type(m), c.gear_type);
    EXPECT_EQ(min_base_class(m), c.base_class) << c.wheels << " wheels, " << c.load << " lb";
    EXPECT_EQ(min_surface_thickness(m), 4);
  }
  EXPECT_EQ(flexible_pass_to_coverage(1), 5.18);
  EXPECT_EQ(flexible_pass_to_coverage(2), 3.48);
  EXPECT_EQ(flexible_pass_to_coverage(3), 1.84);
  EXPECT_EQ(rigid_pass_to_coverage(3), 3.68);
  m.min_base_class_override = 4;
  m.min_surface_override = 5;
  EXPECT_EQ(min_base_class(m), 4);
  EXPECT_EQ(min_surface_thickness(m), 5);
  const AircraftModel light = default_light_aircraft();
  EXPECT_EQ(flexible_gear_type(light), 5);
  EXPECT_EQ(rigid_gear_type(light), 1);
  EXPECT_EQ(min_surface_thickness(light), 2);
}

TEST(AircraftTable, ReadsQuotedFieldsAndListsUncataloguedRows) {
  const AircraftTableModels m = models_from(
      kHeader +
      "B732,\"Boeing 737-200, \"\"basic\"\"\",115500,30.5,,158,\"TSC, p.136\",B-737-200,,1,2,2,"
      "91.03,,,\n"
      "C5,Galaxy,840000,,,111,TSC,,,,,,,,,not catalogued: spacings not obtained\n");
  ASSERT_EQ(m.aircraft.size(), 1u);
  EXPECT_EQ(m.aircraft[0].layout, GearLayout::dual);
  EXPECT_DOUBLE_EQ(m.aircraft[0].dual_spacing, 30.5);
  EXPECT_NEAR(m.aircraft[0].contact_area(), 115500 * 0.9103 / 4 / 158, 1e-9);
  ASSERT_EQ(m.excluded.size(), 1u);
  EXPECT_EQ(m.excluded[0].id, "C5");
  EXPECT_EQ(m.excluded[0].reason, "not catalogued: spacings not obtained");
}

TEST(AircraftTable, RefusesACataloguedRowWithoutTheSpacingItsGearNeeds) {
  try {
    models_from(kHeader + "X1,Test,300000,34,,180,src,X-1,,1,2,4,95,,,\n");
    FAIL() << "a dual tandem gear without a tandem spacing was accepted";
  } catch (const CsvError& e) {
    EXPECT_EQ(std::string(e.what()),
              "test.csv:2: X1: tandem_spacing_in is blank; the gear layout needs the "
              "tandem spacing");
  }
  EXPECT_THROW(models_from(kHeader + "X2,Test,300000,34,45,,src,X-2,,1,2,4,95,,,\n"), CsvError);
  EXPECT_THROW(models_from(kHeader + "X3,Test,300000,34,45,180,src,X-3,,1,2,3,95,,,\n"), CsvError);
  EXPECT_THROW(models_from("id,aircraft\nX4,\"open\n"), CsvError);
}

// Values that strtod would take, or that would reach the files as NaN, infinity or
// overlapping tire prints, are refused with the column named.
TEST(AircraftTable, RefusesValuesThatCannotDescribeAGear) {
  struct Case {
    const char* row;
    const char* message;
  };
  const Case cases[] = {
      {"X1,t,nan,30,,150,s,X-1,,1,2,2,95,,,", "max_gross_weight_lb is not a number: \"nan\""},
      {"X1,t,0x10000,30,,150,s,X-1,,1,2,2,95,,,", "max_gross_weight_lb is not a number"},
      {"X1,t,1e400,30,,150,s,X-1,,1,2,2,95,,,", "max_gross_weight_lb is out of range"},
      {"X1,t,100000,30,,inf,s,X-1,,1,2,2,95,,,", "tire_pressure_psi is not a number"},
      {"X1,t,100000,30,,1e-9,s,X-1,,1,2,2,95,,,",
       "tire_pressure_psi is out of range: \"1e-9\" (accepted: 10 to 400 psi)"},
      {"X1,t,100000,5,,150,s,X-1,,1,2,2,95,,,",
       "dual_spacing_in 5.00 in is less than the tire print diameter 14.20 in"},
      {"X1,t,300000,40,12,150,s,X-1,,1,2,4,95,,,", "tandem_spacing_in 12.00 in is less than"},
      {"X1,t,100000,30,,150,s,X-1,,1,3000000000,2,95,,,", "model_gears is out of range"},
      {"X1,t,100000,30,,150,s,X-1,,1,2,0,95,,,", "model_wheels_per_gear must be 1, 2, 4 or 6"},
      {"X1,t,100000,30,,150,s,X-1,,1,2,2,95,0,,",
       "min_surface_in is out of range: \"0\" (accepted: 1 to 12 in)"},
  };
  for (const Case& c : cases) {
    try {
      models_from(kHeader + c.row + "\n");
      ADD_FAILURE() << "accepted: " << c.row;
    } catch (const CsvError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.row << "\n  gave: " << e.what();
    }
  }
}

// Every bounded column at the edges of its range, and just beyond them: the ranges
// keep every accepted row to seconds of work (a tire pressure of 2147483648 psi gives
// a print so small that the edge-stress solution would run for hours).
TEST(AircraftTable, AcceptsEachRangeToItsEdgesAndRefusesAValueBeyond) {
  const std::vector<std::string> columns = [] {
    std::vector<std::string> names;
    std::istringstream header(kHeader.substr(0, kHeader.size() - 1));
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    return names;
  }();
  // Rows at the low edges, at the high edges, and at the smallest spacings.
  const std::string base[] = {
      "R0,t,1000,,,20,s,R-0,,1,2,1,90,1,1,",
      "R1,t,2000000,100,100,400,s,R-1,,1,20,6,100,12,6,",
      "R2,t,6000,5,5,10,s,R-2,,1,1,4,10,,,",
  };
  struct Case {
    int base;
    const char* column;  // nullptr: the base row as it is
    const char* value;
    const char* message;  // "" accepted; nullptr: the column's range message
  };
  const Case cases[] = {
      {0, nullptr, "", ""},
      {1, nullptr, "", ""},
      {2, nullptr, "", ""},
      {0, "max_gross_weight_lb", "999.9", nullptr},
      {1, "max_gross_weight_lb", "2000001", nullptr},
      {2, "dual_spacing_in", "4.99", nullptr},
      {1, "dual_spacing_in", "100.01", nullptr},
      {2, "tandem_spacing_in", "4.99", nullptr},
      {1, "tandem_spacing_in", "101", nullptr},
      {2, "tire_pressure_psi", "9.99", nullptr},
      {1, "tire_pressure_psi", "400.5", nullptr},
      {1, "tire_pressure_psi", "2147483648", nullptr},
      {0, "model_gears", "0", nullptr},
      {1, "model_gears", "21", nullptr},
      {2, "model_pct_on_gears", "9.9", nullptr},
      {1, "model_pct_on_gears", "100.1", nullptr},
      {0, "min_surface_in", "0", nullptr},
      {1, "min_surface_in", "13", nullptr},
      {0, "min_base_class", "0", nullptr},
      {1, "min_base_class", "7", nullptr},
      {0, "tire_pressure_psi", "44", ""},  // a print of 10.2 sq in
      {0, "tire_pressure_psi", "400",
       "R0: tire_pressure_psi gives a tire print of 1.125 sq in, radius 0.5984 in (wheel load 450 "
       "lb); the table accepts prints from 10 sq in to a radius of 20 in"},
      {0, "max_gross_weight_lb", "2000000",
       "tire_pressure_psi gives a tire print of 4.5e+04 sq in"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fields;
    std::istringstream row(base[c.base] + ",");
    for (std::string f; std::getline(row, f, ',');) fields.push_back(f);
    std::string expected = c.message ? c.message : "";
    if (c.column) {
      const std::size_t at = std::find(columns.begin(), columns.end(), c.column) - columns.begin();
      ASSERT_LT(at, fields.size()) << c.column;
      fields[at] = c.value;
      if (!c.message) {
        expected = std::string(c.column) + " is out of range: \"" + c.value +
                   "\" (accepted: " + range_text(*find_input_range(c.column)) + ")";
      }
    }
    std::string csv = kHeader;
    for (std::size_t i = 0; i < fields.size(); ++i) csv += (i ? "," : "") + fields[i];
    const std::string label = base[c.base] + " with " + (c.column ? c.column : "-") + " " + c.value;
    try {
      EXPECT_EQ(models_from(csv + "\n").aircraft.size(), 1u) << label;
      EXPECT_EQ(expected, "") << "accepted: " << label;
    } catch (const CsvError& e) {
      EXPECT_NE(expected, "") << label << "\n  refused: " << e.what();
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
          << label << "\n  gave: " << e.what();
    }
  }
}

// A line break in a spreadsheet cell (or any control character) would break the
// name line of both catalogues. The message gives the line on which the row starts
// and shows the byte escaped, so that it stays one line.
TEST(AircraftTable, RefusesControlCharactersInNamesWithTheLineOfTheRow) {
  struct Case {
    const char* rows;
    const char* message;
  };
  const Case cases[] = {
      {"B732,737,115500,30.5,,158,s,\"B-737\n200\",,1,2,2,91.03,,,\n",
       "test.csv:2: B732: cat_name holds a control character: \"B-737\\x0a200\""},
      {"N1,t,12500,,,96,s,,,,,,,,,\"two\nlines\"\nB732,737,115500,30.5,,158,s,B-737\x1b,,1,2,2,91,,"
       ",\n",
       "test.csv:4: B732: cat_name holds a control character: \"B-737\\x1b\""},
      {"B732,737,115500,30.5,,158,s,B-737,\x01,1,2,2,91.03,,,\n",
       "test.csv:2: B732: cat_code holds a control character: \"\\x01\""},
      {"\"B7\n32\",737,115500,30.5,,5000,s,B-737,,1,2,2,91.03,,,\n",
       "test.csv:2: B7\\x0a32: tire_pressure_psi is out of range"},
  };
  for (const Case& c : cases) {
    try {
      models_from(kHeader + c.rows);
      ADD_FAILURE() << "accepted: " << c.rows;
    } catch (const CsvError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
  }
}

// Errors about the table as a whole point at the row they are about.
TEST(AircraftTable, ADuplicateNameOrARowBeyondCapacityIsNamedByItsLine) {
  try {
    build_catalogues(models_from(kHeader + "A,x,20000,,,80,s,SW-1,,1,2,1,90,,,\n" +
                                 "B,x,20000,,,80,s,SW-2,,1,2,1,90,,,\n" +
                                 "C,x,20000,,,80,s,SW-1,,1,2,1,90,,,\n"),
                     "t.csv");
    ADD_FAILURE() << "a name used twice was accepted";
  } catch (const CsvError& e) {
    EXPECT_EQ(std::string(e.what()),
              "t.csv:4: C: the catalogue name \"SW-1\" is already used on line 2");
  }
  std::string csv = kHeader;
  for (int i = 1; i <= 30; ++i) {
    csv += "S" + std::to_string(i) + ",x,20000,,,80,s,SW-" + std::to_string(i) + ",,1,2,1,90,,,\n";
  }
  try {
    build_catalogues(models_from(csv), "t.csv");
    ADD_FAILURE() << "31 flexible types were accepted";
  } catch (const CsvError& e) {
    EXPECT_EQ(std::string(e.what()),
              "t.csv:31: S30: the flexible catalogue holds at most 30 types with \"LIGHT AC\"; "
              "this row would be type 31");
  }
}

TEST(AircraftTable, ReadsATableSavedWithAByteOrderMark) {
  const AircraftTableModels m = models_from(
      "\xEF\xBB\xBF" + kHeader + "B732,737,115500,30.5,,158,s,B-737-200,,1,2,2,91.03,,,\n");
  ASSERT_EQ(m.aircraft.size(), 1u);
  EXPECT_EQ(m.aircraft[0].id, "B732");
}

// A small table through the tool's writer and both programs' loaders.
TEST(GeneratedFiles, LoadInBothProgramsWithTheLightAircraftFirst) {
  const AircraftTableModels m =
      models_from(kHeader +
                  "B732,737,115500,30.5,,158,s,B-737-200,,1,2,2,91.03,,,\n"
                  "B762,767,315000,45,56,190,s,B-767-200,W,0,2,4,92.3,,4,\n"
                  "C212,C-212,17857,,,56,s,C-212,,1,2,1,90,,,\n");
  const Catalogues cat = build_catalogues(m, "dir/test.csv", threads());
  std::ostringstream flexible_text;
  std::ostringstream rigid_text;
  write_flexible_file(flexible_text, cat);
  write_rigid_file(rigid_text, cat);
  const std::string heading =
      "FCRAFT.ZBX   ILLUSTRATIVE DATA\nFROM         test.csv - PUBLIC FIGURES";
  EXPECT_EQ(flexible_text.str().substr(0, heading.size()), heading);

  flex::Catalogue fs;
  std::istringstream fin(flexible_text.str());
  flex::load_aircraft_file(fs, fin);
  ASSERT_EQ(fs.aircraft_type_count, 3);  // LIGHT AC, B-737-200, C-212 (B-767 is rigid only)
  EXPECT_EQ(fs.aircraft[1].aircraft_name, "LIGHT AC");
  EXPECT_EQ(fs.aircraft[1].gear_type, 5);
  EXPECT_EQ(fs.aircraft[1].gross_load, 12500.0f);
  const flex::AircraftType& b737 = fs.aircraft[2];
  EXPECT_EQ(b737.aircraft_name, "B-737-200");
  EXPECT_EQ(b737.main_gear_wheels, 4);
  EXPECT_EQ(b737.alpha_curve, 2);
  EXPECT_EQ(b737.wheels_per_gear, 2);
  EXPECT_EQ(b737.main_gear_load_fraction, 0.9103f);
  EXPECT_EQ(b737.gear_type, 2);
  EXPECT_EQ(b737.tire_contact_area, 166.36f);
  EXPECT_EQ(b737.gross_load, 115500.0f);
  EXPECT_EQ(b737.pass_to_coverage_ratio, 3.48f);
  EXPECT_EQ(b737.min_surface_thickness, 4);
  EXPECT_EQ(b737.min_base_class, 2);
  EXPECT_EQ(b737.eswl_factor[1], float(cat.entries[1].flexible.eswl_factor[0]));
  EXPECT_EQ(b737.eswl_factor[10], float(cat.entries[1].flexible.eswl_factor[9]));

  rigid::Catalogue rs;
  std::istringstream rin(rigid_text.str());
  rigid::load_aircraft_file(rs, rin);
  ASSERT_EQ(rs.aircraft_type_count, 4);
  EXPECT_EQ(rs.aircraft[1].aircraft_name, "LIGHT AC");
  const rigid::AircraftType& b767 = rs.aircraft[3];
  EXPECT_EQ(b767.aircraft_name, "B-767-200");
  EXPECT_EQ(b767.aircraft_code, "W");
  EXPECT_EQ(b767.gear_type, 3);
  EXPECT_EQ(b767.main_gear_wheels, 8);
  EXPECT_EQ(b767.gear_divisor, 2.0f);
  EXPECT_EQ(b767.pass_to_coverage_ratio, 3.68f);
  const RigidFits& fits = cat.entries[2].fits;
  EXPECT_EQ(b767.stress_coef_a[1], float(fits.parallel.coefficients.a));
  EXPECT_EQ(b767.stress_coef_c[2], float(fits.rotated.coefficients.c));
  EXPECT_NE(b767.stress_coef_b[1], b767.stress_coef_b[2]);
  EXPECT_EQ(rs.aircraft[2].stress_coef_b[1], rs.aircraft[2].stress_coef_b[2]);  // dual: one set
}

TEST(GeneratedFiles, HoldAtMostThirtyFlexibleTypes) {
  std::string csv = kHeader;
  for (int i = 1; i <= 29; ++i) {
    csv += "S" + std::to_string(i) + ",x,20000,,,80,s,SW-" + std::to_string(i) + ",,1,2,1,90,,,\n";
  }
  // 29 rows and LIGHT AC: a full flexible table, every type loaded.
  const Catalogues full = build_catalogues(models_from(csv), "t.csv", threads());
  std::ostringstream text;
  write_flexible_file(text, full);
  flex::Catalogue fs;
  std::istringstream in(text.str());
  flex::load_aircraft_file(fs, in);
  EXPECT_EQ(fs.aircraft_type_count, 30);
  EXPECT_EQ(fs.aircraft[30].aircraft_name, "SW-29");
  csv += "S30,x,20000,,,80,s,SW-30,,1,2,1,90,,,\n";
  EXPECT_THROW(build_catalogues(models_from(csv), "t.csv"), CsvError);  // 30 + LIGHT AC
}

TEST(GeneratedFiles, HoldAtMostFiftyRigidTypes) {
  std::string csv = kHeader;
  for (int i = 1; i <= 50; ++i) {  // rigid only: the flexible limit does not apply
    csv += "S" + std::to_string(i) + ",x,20000,,,80,s,SW-" + std::to_string(i) + ",,0,2,1,90,,,\n";
  }
  EXPECT_THROW(build_catalogues(models_from(csv), "t.csv"), CsvError);  // 50 + LIGHT AC
}

// A failure inside a worker thread reaches the caller as an exception instead of
// ending the process.
TEST(GeneratedFiles, AFailureInAWorkerThreadReachesTheCaller) {
  AircraftTableModels m = models_from(kHeader + "C212,C-212,17857,,,56,s,C-212,,1,2,1,90,,,\n" +
                                      "B732,737,115500,30.5,,158,s,B-737-200,,1,2,2,91.03,,,\n");
  m.aircraft[1].tire_pressure = std::numeric_limits<double>::infinity();  // no tire print
  EXPECT_THROW(build_catalogues(m, "t.csv", 3), std::exception);
}

// The shipped catalogues are exactly what the tool makes of data/aircraft.csv.
class ShippedCatalogues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv", std::ios::binary);
    ASSERT_TRUE(in);
    catalogues_ = new Catalogues(
        build_catalogues(read_aircraft_models(CsvTable::read(in, "data/aircraft.csv")),
                         "data/aircraft.csv", threads()));
  }
  static void TearDownTestSuite() { delete catalogues_; }
  static const Catalogues& cat() { return *catalogues_; }
  static inline Catalogues* catalogues_ = nullptr;
};

TEST_F(ShippedCatalogues, RegeneratingGivesTheCommittedBytes) {
  std::ostringstream flexible_text;
  std::ostringstream rigid_text;
  write_flexible_file(flexible_text, cat());
  write_rigid_file(rigid_text, cat());
  EXPECT_EQ(flexible_text.str(), read_file(std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX"))
      << "run: cmake --build <build> --target catalogues";
  EXPECT_EQ(rigid_text.str(), read_file(std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX"))
      << "run: cmake --build <build> --target catalogues";
}

// Every fit within 2 % of the plate, except the parallel gear of the six-wheel B-777
// gears and of the widely spaced A-330 gear, whose worst edge point jumps between
// axles as l grows (a kink that a quadratic in ln l cannot follow); data/README.md
// lists them.
TEST_F(ShippedCatalogues, FitResidualsStayWithinTheirBounds) {
  for (const CatalogueEntry& e : cat().entries) {
    const std::string& name = e.model.catalogue_name;
    double bound = 0.02;
    if (name.rfind("B-777", 0) == 0) bound = 0.065;  // B-777-200, B-777-IGW, B-777-300ER
    if (name == "A-330-300") bound = 0.025;
    EXPECT_LT(e.fits.parallel.max_relative_residual, bound) << name;
    EXPECT_LT(e.fits.rotated.max_relative_residual, 0.02) << name;
  }
}

// Designs with the shipped B-737-200 in both programs, 3000 annual departures.
// Flexible on CBR 6: between the thickness the gear would need if each tire carried
// only its own wheel load (ESWL factor 1/2) and if one tire carried the whole gear
// (factor 1), and within 22 to 30 in (dual-gear design charts for about 115,000 lb
// give the mid-twenties). Rigid, 650 psi concrete on k = 200 pci: between the slab
// for one wheel alone and for the gear load on one tire, and within 11 to 16 in.
// (Not on the ShippedCatalogues fixture: it needs only the B-737-200 row, and a test
// runner that starts every test in a process of its own would rebuild every fit.)
TEST(ShippedCatalogueDesigns, NarrowBodyDesignsComeOutInASensibleRange) {
  flex::Catalogue fs;
  flex::load_aircraft_file(fs, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  ASSERT_EQ(fs.aircraft_type_count, 30);
  int b737 = 0;
  for (int i = 1; i <= fs.aircraft_type_count; ++i) {
    if (fs.aircraft[i].aircraft_name == "B-737-200") b737 = i;
  }
  ASSERT_GT(b737, 0);
  flex::AircraftType type = fs.aircraft[b737];
  const float load = type.gross_load;
  const float coverages = 3000.0f * 20.0f / type.pass_to_coverage_ratio;
  const flex::CbrThickness flexible_total = flex::cbr_thickness(type, coverages, 6.0f, load);
  EXPECT_TRUE(flexible_total.closed);
  const float total = flexible_total.thickness;
  type.eswl_factor.fill(0.5f);
  const float each_tire_alone = flex::cbr_thickness(type, coverages, 6.0f, load).thickness;
  type.eswl_factor.fill(1.0f);
  const float one_tire = flex::cbr_thickness(type, coverages, 6.0f, load).thickness;
  EXPECT_GT(total, each_tire_alone);
  EXPECT_LT(total, one_tire);
  EXPECT_GE(total, 22.0f);
  EXPECT_LE(total, 30.0f);

  rigid::Catalogue rs;
  rigid::load_aircraft_file(rs, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  ASSERT_EQ(rs.aircraft_type_count, 32);
  int r737 = 0;
  for (int i = 1; i <= rs.aircraft_type_count; ++i) {
    if (rs.aircraft[i].aircraft_name == "B-737-200") r737 = i;
  }
  ASSERT_GT(r737, 0);
  const rigid::AircraftType& rigid_type = rs.aircraft[r737];
  // k = 200 pci on concrete of 4000000 psi, Poisson's ratio 0.15.
  const float stiffness = rigid::stiffness_factor(4000000.0f, 0.15f, 200.0f);
  const float rcov = 3000.0f * 20.0f / rigid_type.pass_to_coverage_ratio;
  const rigid::SlabIteration rigid_slab = rigid::slab_thickness_routine(
      rigid_type, rigid::GearOrientation::parallel, stiffness, rcov, 650.0f, rigid_type.gross_load);
  EXPECT_TRUE(rigid_slab.closed);
  const float slab = rigid_slab.thickness;
  // Bounds: the coefficients of one tire print at the edge, carrying half the gear load
  // (the wheel alone) or the whole gear load.
  std::ifstream csv(std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv", std::ios::binary);
  ASSERT_TRUE(csv);
  const AircraftTableModels models = read_aircraft_models(CsvTable::read(csv, "data/aircraft.csv"));
  const AircraftModel* model = nullptr;
  for (const AircraftModel& m : models.aircraft) {
    if (m.catalogue_name == "B-737-200") model = &m;
  }
  ASSERT_NE(model, nullptr);
  AircraftModel single = *model;
  single.layout = GearLayout::single;
  single.wheels_per_gear = 1;
  single.model_gears = 4;  // same tire print, one wheel per "gear"
  const RigidFits wheel_fits = fit_rigid_coefficients(single);
  rigid::SlabLoading loading =
      rigid::slab_loading(rigid_type, rigid::GearOrientation::parallel, stiffness);
  loading.a = float(wheel_fits.parallel.coefficients.a);
  loading.b = float(wheel_fits.parallel.coefficients.b);
  loading.c = float(wheel_fits.parallel.coefficients.c);
  const float half_gear_on_one_tire =
      rigid::iterate_slab_thickness(rcov, 650.0f, loading, rigid_type.gross_load / 2).thickness;
  const float gear_on_one_tire =
      rigid::iterate_slab_thickness(rcov, 650.0f, loading, rigid_type.gross_load).thickness;
  EXPECT_GT(slab, half_gear_on_one_tire);
  EXPECT_LT(slab, gear_on_one_tire);
  EXPECT_GE(slab, 11.0f);
  EXPECT_LE(slab, 16.0f);
  std::cout << "B-737-200, 3000 annual departures: flexible on CBR 6 " << total << " in (bounds "
            << each_tire_alone << " .. " << one_tire << "); rigid 650 psi, k 200: " << slab
            << " in (bounds " << half_gear_on_one_tire << " .. " << gear_on_one_tire << ")\n";
}

}  // namespace
}  // namespace pave::catalogue
