// rigidpave: aircraft defined in design and chart files by their gear ([[aircraft]]),
// and catalogues of more aircraft than the dialogue offers.
#include "support/file_aircraft.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/design_run_check.hpp"

namespace pave::rigid {
namespace {

using testing_support::BadFileCase;
using testing_support::ProgramRun;

const std::string kCatalogue = std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX";
const std::string kHead = "subgrade_k = 200\nflexural_strength = 650\n";

class RigidFileAircraft : public testing_support::DesignRunTest {};

// Single wheel, dual, dual tandem (with its rotated coefficients, designed in the
// optional orientation too), dual tridem and single tandem: each row designs as its
// catalogue entry, report and JSON results alike.
TEST_F(RigidFileAircraft, TableRowsDesignAsTheirCatalogueEntries) {
  testing_support::expect_table_rows_design_as_their_catalogue_entries(
      PAVE_PROGRAM, kCatalogue, kHead, {"C212", "B732", "C130", "B772"});
  testing_support::expect_table_rows_design_as_their_catalogue_entries(
      PAVE_PROGRAM, kCatalogue, kHead + "gear_orientation = \"angled\"\n", {"B752", "B744"});
}

TEST_F(RigidFileAircraft, BadAircraftAreRefusedWithTheToolsProblems) {
  const std::string dual =
      "max_gross_weight_lb = 150000\nmodel_gears = 2\nmodel_pct_on_gears = 95\n"
      "tire_pressure_psi = 200\nmodel_wheels_per_gear = 2\n";
  const std::string mix = "[[mix]]\naircraft = \"MINE\"\ndepartures = 1000\n";
  const BadFileCase cases[] = {
      {"spacing the gear needs left out", kHead + "[[aircraft]]\nname = \"MINE\"\n" + dual + mix,
       "rigidpave: bad.toml:3: aircraft[1].dual_spacing_in: is blank; a two-wheel gear needs a "
       "dual or a tandem spacing\n"},
      {"name of the catalogue",
       kHead + "[[aircraft]]\nname = \"B-737-800\"\n" + dual + "dual_spacing_in = 34\n" +
           "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 1000\n",
       "rigidpave: bad.toml:4: aircraft[1].name: the catalogue already holds an aircraft "
       "\"B-737-800\"; give this one a name of its own\n"},
      // The mix entry that names a refused aircraft is not refused as well.
      {"only the aircraft's own problem",
       kHead + "[[aircraft]]\nname = \"MINE\"\n" + dual + "dual_spacing_in = 300\n" + mix,
       "rigidpave: bad.toml:10: aircraft[1].dual_spacing_in: is out of range: \"300\" "
       "(accepted: 5 to 100 in)\n"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("bad.toml", c.text);
    const ProgramRun run =
        design_run({"--design", "bad.toml", "--catalogue", kCatalogue, "--json", "out.json"});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors, c.expected);
    EXPECT_EQ(files(), std::set<std::string>{"bad.toml"});
  }
}

// A chart of an aircraft of the file, and a design and a chart of the 51st aircraft
// of a catalogue: outside the dialogue every aircraft of the catalogue is used.
TEST_F(RigidFileAircraft, ChartsAndLargeCataloguesUseEveryType) {
  const testing_support::TableRowAircraft row =
      testing_support::aircraft_table_of_row("B738", "MY-737");
  const std::string chart =
      "[chart]\nx = \"flexural_strength\"\nx_from = 600\nx_to = 700\nx_step = 50\nseries = "
      "\"subgrade_k\"\nseries_values = [100, 200]\n";
  write_file("entry.toml", kHead + "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 1\n" + chart);
  write_file("twin.toml",
             kHead + row.table + "[[mix]]\naircraft = \"MY-737\"\ndepartures = 1\n" + chart);
  for (const char* name : {"entry", "twin"}) {
    const ProgramRun run =
        design_run({"--chart", std::string(name) + ".toml", "--catalogue", kCatalogue, "--svg",
                    std::string(name) + ".svg", "--csv", std::string(name) + ".csv"});
    ASSERT_EQ(run.exit_status, 0) << run.errors;
  }
  EXPECT_EQ(testing_support::replaced(file_text("twin.csv"), "MY-737", "B-737-800"),
            file_text("entry.csv"));

  std::ifstream in(std::string(PAVE_SOURCE_DIR) +
                   "/tests/sessions/rigidpave/catalogue_of_51_types/catalogue/RCRAFT.ZBX");
  write_file("RCRAFT.ZBX", std::string(std::istreambuf_iterator<char>(in), {}));
  write_file("last.toml", kHead + "[[mix]]\naircraft = \"EXTRA-51\"\ndepartures = 1000\n");
  const ProgramRun design = design_run({"--design", "last.toml", "--json", "-"});
  ASSERT_EQ(design.exit_status, 0) << design.errors;
  EXPECT_EQ(Json::parse(design.screen)["inputs"]["mix"][0]["aircraft"], "EXTRA-51");
  EXPECT_EQ(design.errors, "");
  write_file("last_chart.toml",
             kHead + "[[mix]]\naircraft = \"EXTRA-51\"\ndepartures = 1000\n" + chart);
  const ProgramRun charted =
      design_run({"--chart", "last_chart.toml", "--svg", "last.svg", "--csv", "last.csv"});
  ASSERT_EQ(charted.exit_status, 0) << charted.errors;
  EXPECT_NE(file_text("last.csv").find("EXTRA-51"), std::string::npos);
}

}  // namespace
}  // namespace pave::rigid
