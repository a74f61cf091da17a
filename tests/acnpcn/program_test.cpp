// The acnpcn command line: its outputs (the text, the JSON and its shape, the example
// pavement files) and what it refuses, each with one line on standard error and
// status 2: unknown aircraft, bad option values, bad pavement files with FILE:LINE.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "acnpcn/files/pavement_file.hpp"
#include "acnpcn/program/acnpcn_program.hpp"
#include "support/file_aircraft.hpp"
#include "support/program_run.hpp"
#include "support/readme_reference.hpp"
#include "support/scratch_directory.hpp"

namespace pave::acn {
namespace {

const std::string kTable = std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv";

struct AcnpcnRun {
  int status = 0;
  std::string out, errors;
};

AcnpcnRun acnpcn(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "acnpcn");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, errors;
  AcnpcnRun run;
  run.status = run_acnpcn(static_cast<int>(argv.size() - 1), argv.data(), out, errors);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

// The JSON of named aircraft: the documented shape, with units in the keys.
TEST(AcnpcnProgram, JsonOfTheAcnTableHasTheDocumentedShape) {
  const AcnpcnRun run = acnpcn({"--table", kTable, "--json", "-", "B738", "a-330-300"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["aircraft"].size(), 2u);
  const nlohmann::json& b738 = json["aircraft"][0];
  EXPECT_EQ(b738["id"], "B738");
  EXPECT_EQ(b738["name"], "Boeing 737-800");
  EXPECT_EQ(b738["weight_lb"], 174900.0);
  for (const char* type : {"flexible", "rigid"}) {
    for (const char* letter : {"A", "B", "C", "D"}) {
      EXPECT_TRUE(b738["acn"][type][letter].is_number()) << type << letter;
    }
    ASSERT_EQ(b738[type].size(), 4u);
    EXPECT_TRUE(b738[type][0]["reference_thickness_in"].is_number());
    EXPECT_TRUE(b738[type][0]["dswl_lb"].is_number());
  }
  EXPECT_NEAR(b738["flexible"][0]["alpha"].get<double>(), 0.9, 1e-6);
  EXPECT_EQ(json["aircraft"][1]["id"], "A333");  // found by its catalogue name, any case
}

// The options that published ACNs are stated at change the aircraft of the run.
TEST(AcnpcnProgram, WeightShareAndTirePressureOptionsSetTheConditions) {
  const AcnpcnRun run =
      acnpcn({"--table", kTable, "--json", "-", "--weight", "174200", "--pct-main", "93.56",
              "--tire-pressure", "205", "--alpha-set", "1983", "B738"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["alpha_set"], "1983");
  const nlohmann::json& b738 = json["aircraft"][0];
  EXPECT_EQ(b738["weight_lb"], 174200.0);
  EXPECT_NEAR(b738["main_gear_share_pct"].get<double>(), 93.56, 1e-4);
  EXPECT_EQ(b738["tire_pressure_psi"], 205.0);
  EXPECT_NEAR(b738["acn"]["rigid"]["B"].get<double>(), 51.8, 0.03 * 51.8);
}

// No aircraft: one line per catalogued row of the table.
TEST(AcnpcnProgram, NoAircraftListsEveryCataloguedRow) {
  const AcnpcnRun run = acnpcn({"--table", kTable});
  ASSERT_EQ(run.status, 0) << run.errors;
  const AircraftTable table = load_aircraft_table(kTable);
  for (const TableAircraft& a : table.aircraft) {
    EXPECT_NE(run.out.find("\n" + a.model.id + " "), std::string::npos) << a.model.id;
  }
}

TEST(AcnpcnProgram, RefusesWithOneLineAndStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--table", kTable, "B738", "XB70"},
       "acnpcn: unknown aircraft \"XB70\" in " + kTable +
           " (acnpcn with no aircraft lists them)\n"},
      {{"--table", kTable, "--weight", "heavy", "B738"},
       "acnpcn: --weight: heavy is not a number from 1000 to 2000000 lb\n"},
      {{"--table", kTable, "--pct-main", "120", "B738"},
       "acnpcn: --pct-main: 120 is not a number from 10 to 100 %\n"},
      {{"--table", kTable, "--tire-pressure", "20", "B738"},
       "acnpcn: B738: the tire print of 2039 sq in (wheel load 40786.7 lb) is outside the "
       "accepted prints, from 10 sq in to a radius of 20 in\n"},
      {{"--table", kTable, "--alpha-set", "1990"},
       "acnpcn: --alpha-set: 1990 is not a set: current or 1983\n"},
      {{"--table", "/nonexistent/aircraft.csv"},
       "acnpcn: /nonexistent/aircraft.csv: cannot read: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const AcnpcnRun run = acnpcn(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments.back();
    EXPECT_EQ(run.out, "");
    // A bad option value also hints at --help.
    EXPECT_EQ(run.errors.substr(0, c.error.size()), c.error);
  }
}

// Bad pavement files: every problem with its line, status 2 and nothing on standard
// output.
TEST(AcnpcnProgram, RefusesBadPavementFilesWithFileAndLine) {
  const AircraftTable table = load_aircraft_table(kTable);
  struct Case {
    std::string text;
    std::vector<std::string> problems;
  };
  const std::string mix = "\n[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n";
  const std::vector<Case> cases = {
      {"total_thickness = 20\nsubgrade_cbr = 8\n" + mix, {"p.toml:1: type: missing"}},
      {"type = \"flexible\"\nsubgrade_cbr = 8\nk = 200\n" + mix,
       {"p.toml:1: total_thickness: missing: the flexible pavement needs it",
        "p.toml:3: k: not used for a flexible pavement"}},
      {"type = \"rigid\"\nslab_thickness = 0\nk = 200\nflexural_strength = 650\n" + mix,
       {"p.toml:2: slab_thickness: must be greater than 0 and at most 60, found 0"}},
      {"type = \"gravel\"\n" + mix, {"p.toml:1: type: must be \"flexible\" or \"rigid\""}},
      {"type = \"flexible\"\ntotal_thickness = 20\nsubgrade_cbr = 8\n\n[[mix]]\naircraft = "
       "\"B-737-900\"\ndepartures = 3000\n",
       {"p.toml:6: mix[1].aircraft: unknown aircraft \"B-737-900\"; did you mean"}},
      {"type = \"flexible\"\ntotal_thickness = 20\nsubgrade_cbr = 8\n\n[[mix]]\naircraft = "
       "\"LIGHT AC\"\n",
       {"p.toml:6: mix[1].aircraft: the light aircraft is designed without departures"}},
      {"type = \"flexible\"\ntotal_thickness = 20\nsubgrade_cbr = 8\n", {"p.toml:1: mix: missing"}},
  };
  for (const Case& c : cases) {
    const PavementFileResult result = read_pavement_text(c.text, table);
    EXPECT_FALSE(result.inputs) << c.text;
    ASSERT_EQ(result.problems.size(), c.problems.size()) << c.text;
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      const std::string line = design_file::format_problem("p.toml", result.problems[i]);
      EXPECT_EQ(line.substr(0, c.problems[i].size()), c.problems[i]) << line;
    }
  }
}

class AcnpcnFiles : public testing_support::ScratchDirectoryTest {};

// The program itself: the example pavement files give their PCN codes; a bad file
// is reported as "acnpcn: FILE:LINE: key: problem" with status 2.
TEST_F(AcnpcnFiles, ExamplePavementsAndABadFileThroughTheProgram) {
  const std::string examples = std::string(PAVE_SOURCE_DIR) + "/examples/acnpcn/";
  for (const char* name : {"runway_flexible.toml", "apron_rigid.toml"}) {
    const testing_support::ProgramRun run = testing_support::run_program(
        PAVE_PROGRAM, std::chrono::seconds(60), {"--table", kTable, "--pcn", examples + name});
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_NE(run.screen.find("\n  PCN "), std::string::npos) << run.screen;
  }
  std::ofstream("bad.toml") << "type = \"rigid\"\nslab_thickness = 14\n";
  const testing_support::ProgramRun run = testing_support::run_program(
      PAVE_PROGRAM, std::chrono::seconds(60), {"--table", kTable, "--pcn", "bad.toml"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.screen, "");
  EXPECT_EQ(run.errors,
            "acnpcn: bad.toml:1: mix: missing: the traffic mix needs at least one [[mix]]\n"
            "acnpcn: bad.toml:1: k: missing: the rigid pavement needs it\n"
            "acnpcn: bad.toml:1: flexural_strength: missing: the rigid pavement needs it\n");
}

// Aircraft a file defines by their gear ([[aircraft]], as in design files): given with
// --aircraft, or in a pavement file, each has the ACNs and the PCN of its row of the
// table; a table the tool would refuse is refused with its file and line.
TEST_F(AcnpcnFiles, AircraftDefinedByTheirGearInAFile) {
  const testing_support::TableRowAircraft twin =
      testing_support::aircraft_table_of_row("B738", "MY-737");
  std::ofstream("fleet.toml") << "title = \"FLEET\"\n"
                              << twin.table
                              << "[[mix]]\naircraft = \"MY-737\"\ndepartures = 3000\n";
  const AcnpcnRun run =
      acnpcn({"--table", kTable, "--aircraft", "fleet.toml", "--json", "-", "MY-737", "B738"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["aircraft"].size(), 2u);
  EXPECT_EQ(json["aircraft"][0]["acn"], json["aircraft"][1]["acn"]);
  EXPECT_EQ(json["aircraft"][0]["weight_lb"], json["aircraft"][1]["weight_lb"]);

  const std::string pavement = "type = \"flexible\"\ntotal_thickness = 30\nsubgrade_cbr = 9\n";
  const std::string mix = "[[mix]]\ndepartures = 6000\naircraft = ";
  std::ofstream("table.toml") << pavement << mix << "\"B-737-800\"\n";
  std::ofstream("file.toml") << pavement << twin.table << mix << "\"MY-737\"\n";
  const AcnpcnRun from_table = acnpcn({"--table", kTable, "--pcn", "table.toml", "--json", "-"});
  const AcnpcnRun from_file = acnpcn({"--table", kTable, "--pcn", "file.toml", "--json", "-"});
  ASSERT_EQ(from_table.status, 0) << from_table.errors;
  ASSERT_EQ(from_file.status, 0) << from_file.errors;
  EXPECT_EQ(nlohmann::json::parse(from_file.out)["pcn"],
            nlohmann::json::parse(from_table.out)["pcn"]);

  std::ofstream("bad.toml") << "[[aircraft]]\nname = \"MINE\"\nmax_gross_weight_lb = 150000\n"
                               "model_gears = 2\nmodel_wheels_per_gear = 2\n"
                               "model_pct_on_gears = 95\ndual_spacing_in = 34\n"
                               "tire_pressure_psi = 500\n";
  const AcnpcnRun bad = acnpcn({"--table", kTable, "--aircraft", "bad.toml", "MINE"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.errors,
            "acnpcn: bad.toml:8: aircraft[1].tire_pressure_psi: is out of range: \"500\" "
            "(accepted: 10 to 400 psi)\n");
}

// --json FILE writes the file whole beside the text, and replaces it only with --force.
TEST_F(AcnpcnFiles, JsonFileIsWrittenAndReplacedOnlyWithForce) {
  AcnpcnRun run = acnpcn({"--table", kTable, "--json", "acn.json", "B738"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.out.find("B738  B-737-800"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(file_text("acn.json"))["aircraft"][0]["id"], "B738");
  run = acnpcn({"--table", kTable, "--json", "acn.json", "B738"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("cannot write acn.json"), std::string::npos) << run.errors;
  run = acnpcn({"--table", kTable, "--json", "acn.json", "--force", "C212"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(nlohmann::json::parse(file_text("acn.json"))["aircraft"][0]["id"], "C212");
}

}  // namespace
}  // namespace pave::acn

namespace pave::acn {
namespace {

// The key reference of examples/README.md is the one the key tables make.
TEST(PavementFile, ReferenceInTheExamplesReadmeMatchesTheKeyTables) {
  testing_support::expect_readme_reference("acnpcn", pavement_file_reference());
}

}  // namespace
}  // namespace pave::acn
