// flexpave: aircraft defined in design and chart files by their gear ([[aircraft]]),
// and catalogues of more types than the dialogue offers.
#include "support/file_aircraft.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/design_run_check.hpp"

namespace pave::flex {
namespace {

using testing_support::BadFileCase;
using testing_support::ProgramRun;

// The path starts at the source directory given to the build, so runs that pass it do not depend
// on a catalogue lying beside the design file.
const std::string kCatalogue = std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX";
const std::string kHead = "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n";

class FlexFileAircraft : public testing_support::DesignRunTest {};

// Single wheel, dual, dual tandem on two and on four gears, dual tridem and single
// tandem: each row designs as its catalogue entry, report and JSON results alike.
TEST_F(FlexFileAircraft, TableRowsDesignAsTheirCatalogueEntries) {
  testing_support::expect_table_rows_design_as_their_catalogue_entries(
      PAVE_PROGRAM, kCatalogue, kHead, {"C212", "B732", "B752", "B742", "B772", "C130", "MD11"});
}

TEST_F(FlexFileAircraft, BadAircraftAreRefusedWithTheToolsProblems) {
  const std::string gear =
      "max_gross_weight_lb = 150000\nmodel_gears = 2\nmodel_pct_on_gears = 95\n"
      "tire_pressure_psi = 200\n";
  const std::string dual = gear + "model_wheels_per_gear = 2\ndual_spacing_in = 34\n";
  // The mix asks for MINE whatever the table calls its aircraft. Where the table uses another
  // name, the mix has no table to match, which is one reason to compare only the beginning of the
  // messages.
  const std::string mix = "[[mix]]\naircraft = \"MINE\"\ndepartures = 1000\n";
  const auto file = [&](const std::string& aircraft) {
    return kHead + "[[aircraft]]\n" + aircraft + mix;
  };
  const BadFileCase cases[] = {
      {"gears out of range",
       file("name = \"MINE\"\nmax_gross_weight_lb = 150000\nmodel_gears = 30\n"
            "model_pct_on_gears = 95\ntire_pressure_psi = 200\nmodel_wheels_per_gear = 2\n"
            "dual_spacing_in = 34\n"),
       "flexpave: bad.toml:7: aircraft[1].model_gears: is out of range: \"30\" (accepted: 1 to "
       "20)\n"},
      {"pressure out of range",
       file("name = \"MINE\"\nmax_gross_weight_lb = 150000\nmodel_gears = 2\n"
            "model_pct_on_gears = 95\ntire_pressure_psi = 500\nmodel_wheels_per_gear = 2\n"
            "dual_spacing_in = 34\n"),
       "flexpave: bad.toml:9: aircraft[1].tire_pressure_psi: is out of range: \"500\" "
       "(accepted: 10 to 400 psi)\n"},
      {"gross weight left out",
       file("name = \"MINE\"\nmodel_gears = 2\nmodel_pct_on_gears = 95\ntire_pressure_psi = "
            "200\nmodel_wheels_per_gear = 2\ndual_spacing_in = 34\n"),
       "flexpave: bad.toml:4: aircraft[1].max_gross_weight_lb: is blank; the gross load is "
       "needed\n"},
      {"spacing the gear needs left out",
       file("name = \"MINE\"\n" + gear + "model_wheels_per_gear = 4\ndual_spacing_in = 34\n"),
       "flexpave: bad.toml:4: aircraft[1].tandem_spacing_in: is blank; the gear layout needs "
       "the tandem spacing\n"},
      {"spacing below the tire print",
       file("name = \"MINE\"\n" + gear + "model_wheels_per_gear = 2\ndual_spacing_in = 6\n"),
       "flexpave: bad.toml:11: aircraft[1].dual_spacing_in: 6.00 in is less than the tire print "
       "diameter"},
      {"wheels per gear", file("name = \"MINE\"\n" + gear + "model_wheels_per_gear = 3\n"),
       "flexpave: bad.toml:10: aircraft[1].model_wheels_per_gear: must be 1, 2, 4 or 6\n"},
      {"whole number", file("name = \"MINE\"\n" + dual + "min_base_class = 2.5\n"),
       "flexpave: bad.toml:12: aircraft[1].min_base_class: must be a whole number\n"},
      {"name too long",
       kHead + "[[aircraft]]\nname = \"THIRTEEN-CHAR\"\n" + dual +
           "[[mix]]\naircraft = \"THIRTEEN-CHAR\"\ndepartures = 1\n",
       "flexpave: bad.toml:5: aircraft[1].name: is longer than 12 characters\n"},
      {"name of the catalogue", file("name = \"B-727-200\"\n" + dual),
       "flexpave: bad.toml:5: aircraft[1].name: the catalogue already holds an aircraft "
       "\"B-727-200\"; give this one a name of its own\n"},
      {"light aircraft", file("name = \"LIGHT AC\"\n" + dual),
       "flexpave: bad.toml:5: aircraft[1].name: is the light-aircraft entry"},
      {"name given twice",
       kHead + "[[aircraft]]\nname = \"MINE\"\n" + dual + "[[aircraft]]\nname = \"MINE\"\n" + dual +
           mix,
       "flexpave: bad.toml:13: aircraft[2].name: the aircraft \"MINE\" is already defined on "
       "line 4\n"},
      {"number as text", file("name = \"MINE\"\n" + dual + "min_surface_in = \"4\"\n"),
       "flexpave: bad.toml:12: aircraft[1].min_surface_in: expected a number"},
      {"unknown key", file("name = \"MINE\"\n" + dual + "model_note = \"x\"\n"),
       "flexpave: bad.toml:12: aircraft[1].model_note: unknown key"},
      {"name missing", file(dual), "flexpave: bad.toml:4: aircraft[1].name: missing"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("bad.toml", c.text);
    // Names a JSON result so that the check of the directory below can show that a refused design
    // leaves no result file behind.
    const ProgramRun run =
        design_run({"--design", "bad.toml", "--catalogue", kCatalogue, "--json", "out.json"});
    EXPECT_EQ(run.exit_status, 2);
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // An expected text may stop short of the full message, and further problem lines may follow
    // it.
    EXPECT_EQ(run.errors.rfind(c.expected, 0), 0u) << run.errors;
    EXPECT_EQ(files(), std::set<std::string>{"bad.toml"});
  }
}

// A mix entry of an aircraft whose table was refused is not refused again for its load:
// the one problem is that of the aircraft's table.
TEST_F(FlexFileAircraft, RefusedAircraftIsReportedOnceEvenWithALoadInTheMix) {
  write_file("bad.toml", kHead +
                             "[[aircraft]]\nname = \"MINE\"\nmax_gross_weight_lb = 150000\n"
                             "model_gears = 2\nmodel_pct_on_gears = 95\ntire_pressure_psi = 500\n"
                             "model_wheels_per_gear = 2\ndual_spacing_in = 34\n"
                             "[[mix]]\naircraft = \"MINE\"\nload = 120000\ndepartures = 1000\n");
  const ProgramRun run = design_run({"--design", "bad.toml", "--catalogue", kCatalogue});
  EXPECT_EQ(run.exit_status, 2);
  // Compares the whole error text, unlike the prefix test above, so a second message about the mix
  // entry would fail here.
  EXPECT_EQ(run.errors,
            "flexpave: bad.toml:9: aircraft[1].tire_pressure_psi: is out of range: \"500\" "
            "(accepted: 10 to 400 psi)\n");
}

// A chart of an aircraft of the file, and a design and a chart of the 31st type of a
// catalogue: outside the dialogue every type of the catalogue is used.
TEST_F(FlexFileAircraft, ChartsAndLargeCataloguesUseEveryType) {
  const testing_support::TableRowAircraft row =
      testing_support::aircraft_table_of_row("B722", "MY-727");
  // Steps of 2 from 4 to 8 give CBR 4, 6 and 8, each for two departure levels, so the two charts
  // are compared at six points.
  const std::string chart =
      "[chart]\nx = \"subgrade_cbr\"\nx_from = 4\nx_to = 8\nx_step = 2\nseries = "
      "\"departures\"\nseries_values = [1200, 3000]\n";
  write_file("entry.toml", kHead + "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 1\n" + chart);
  write_file("twin.toml",
             kHead + row.table + "[[mix]]\naircraft = \"MY-727\"\ndepartures = 1\n" + chart);
  for (const char* name : {"entry", "twin"}) {
    const ProgramRun run =
        design_run({"--chart", std::string(name) + ".toml", "--catalogue", kCatalogue, "--svg",
                    std::string(name) + ".svg", "--csv", std::string(name) + ".csv"});
    ASSERT_EQ(run.exit_status, 0) << run.errors;
  }
  // Only the aircraft's name may differ, so it is replaced before the texts are compared. A
  // difference in any printed figure fails the test.
  EXPECT_EQ(testing_support::replaced(file_text("twin.csv"), "MY-727", "B-727-200"),
            file_text("entry.csv"));

  std::ifstream in(std::string(PAVE_SOURCE_DIR) +
                   "/tests/sessions/flexpave/catalogue_of_31_types/catalogue/FCRAFT.ZBX");
  // The two runs below pass no --catalogue, so they rely on this copy in their working directory
  // under exactly this name.
  write_file("FCRAFT.ZBX", std::string(std::istreambuf_iterator<char>(in), {}));
  write_file("last.toml", kHead + "[[mix]]\naircraft = \"EXTRA-31\"\ndepartures = 1000\n");
  // The file name - sends the JSON to the screen output. It is parsed whole below, so nothing else
  // may be printed there.
  const ProgramRun design = design_run({"--design", "last.toml", "--json", "-"});
  ASSERT_EQ(design.exit_status, 0) << design.errors;
  EXPECT_EQ(Json::parse(design.screen)["inputs"]["mix"][0]["aircraft"], "EXTRA-31");
  EXPECT_EQ(design.errors, "");
  write_file("last_chart.toml",
             kHead + "[[mix]]\naircraft = \"EXTRA-31\"\ndepartures = 1000\n" + chart);
  const ProgramRun charted =
      design_run({"--chart", "last_chart.toml", "--svg", "last.svg", "--csv", "last.csv"});
  ASSERT_EQ(charted.exit_status, 0) << charted.errors;
  EXPECT_NE(file_text("last.csv").find("EXTRA-31"), std::string::npos);
}

// A chart that sweeps the load of an aircraft the file defines checks the swept loads
// against that aircraft's own gross load, as it does for a catalogue aircraft.
TEST_F(FlexFileAircraft, SweptLoadsOfAFileAircraftAreCheckedAgainstItsGrossLoad) {
  const testing_support::TableRowAircraft row =
      testing_support::aircraft_table_of_row("B722", "MY-727");
  // Both passes keep the MY-727 table in the file and change only the name in the mix, so the
  // gross load comes once from the catalogue and once from the table.
  for (const char* aircraft : {"B-727-200", "MY-727"}) {
    SCOPED_TRACE(aircraft);
    write_file("load.toml", kHead + row.table + "[[mix]]\naircraft = \"" + aircraft +
                                "\"\ndepartures = 1200\n[chart]\nx = \"load\"\n"
                                "x_values = [150000, 400000]\n");
    // The refusal must hold even with --force.
    const ProgramRun run = design_run(
        {"--chart", "load.toml", "--catalogue", kCatalogue, "--svg", "load.svg", "--force"});
    EXPECT_EQ(run.exit_status, 2) << run.errors;
    // Searches from the key onwards, which leaves the line number and the refused load out of the
    // comparison.
    EXPECT_NE(run.errors.find(": chart.x: the swept load "), std::string::npos) << run.errors;
  }
}

}  // namespace
}  // namespace pave::flex
