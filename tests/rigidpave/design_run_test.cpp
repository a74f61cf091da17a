// rigidpave --design: the program run on design files, and the JSON results read back
// as the floats of the design core.
#include "rigidpave/program/design_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "rigidpave/files/aircraft_file.hpp"
#include "support/design_run_check.hpp"
#include "support/run_block_check.hpp"

namespace pave::rigid {
namespace {

using testing_support::BadFileCase;
using testing_support::ProgramRun;

// The shipped catalogue, needed wherever a test names an aircraft such as B-737-800.
const std::string kCatalogue = std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX";
// The catalogue of the recorded sessions, which the tests use for names such as TWIN-150 and
// TANDEM-350.
const std::string kSessionCatalogue =
    std::string(PAVE_SOURCE_DIR) + "/tests/sessions/rigidpave/catalogue/RCRAFT.ZBX";

class RigidDesignRun : public testing_support::DesignRunTest {};

const std::string kHead = "subgrade_k = 200\nflexural_strength = 700\n";
// Built from kHead during initialization, so it has to stay below it in this file.
const std::string kGoodFile =
    "title = \"T\"\n" + kHead + "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 3000\n";

TEST_F(RigidDesignRun, ShippedExamplesRun) {
  testing_support::check_shipped_examples(
      "rigidpave", std::string(PAVE_SOURCE_DIR) + "/examples/rigidpave", kCatalogue);
}

TEST_F(RigidDesignRun, RunBlockNamesTheCatalogueByItsDigestAndWarnsOfTheShippedSample) {
  testing_support::check_run_block_and_sample_warning(
      kCatalogue, std::string(PAVE_SOURCE_DIR) + "/examples/rigidpave/runway_overlay.toml");
}

TEST_F(RigidDesignRun, RunDateIsTheTimeOfTheRunOrSourceDateEpoch) {
  testing_support::check_run_dates(
      "rigidpave", kCatalogue,
      std::string(PAVE_SOURCE_DIR) + "/examples/rigidpave/runway_overlay.toml");
}

// Refused design files end with exit status 2, before any report, JSON or screen output is
// produced.
TEST_F(RigidDesignRun, BadFilesAreRefusedWithTheirLineAndLeaveNothing) {
  std::string fifty_one;
  for (int i = 0; i < 51; ++i) fifty_one += "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 10\n";
  const std::string mix = "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 1\n";
  const BadFileCase cases[] = {
      {"unknown key", kHead + "colour = 1\n" + mix, "rigidpave: bad.toml:3: colour: "},
      {"wrong type", "subgrade_k = \"hard\"\nflexural_strength = 700\n" + mix,
       "rigidpave: bad.toml:1: subgrade_k: "},
      {"out of range", "subgrade_k = 900\nflexural_strength = 700\n" + mix,
       "rigidpave: bad.toml:1: subgrade_k: "},
      {"unknown aircraft", kHead + "[[mix]]\naircraft = \"TWIN-999\"\ndepartures = 1\n",
       "rigidpave: bad.toml:4: mix[1].aircraft: "},
      {"more than 50 entries", kHead + fifty_one, "rigidpave: bad.toml:153: mix[51]"},
      {"light aircraft mixed", kHead + mix + "[[mix]]\naircraft = \"LIGHT AC\"\n",
       "rigidpave: bad.toml:7: mix[2].aircraft: "},
      {"syntax error", "[[mix]\n", "rigidpave: bad.toml:1: "},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("bad.toml", c.text);
    const ProgramRun run = design_run({"--design", "bad.toml", "--catalogue", kSessionCatalogue,
                                       "--report", "REPORT", "--json", "out.json"});
    EXPECT_EQ(run.exit_status, 2);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(run.errors.rfind(c.expected, 0), 0u) << run.errors;
    // A file may give several problems; every line of the output has to carry the program and file
    // name, not just the first.
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind("rigidpave: bad.toml:", 0), 0u) << line;
    }
    EXPECT_TRUE(run.screen.empty());
    // Both --report and --json were given, so an output file opened before the design file was
    // accepted would show up here.
    EXPECT_EQ(files(), std::set<std::string>{"bad.toml"});
  }
}

// Departures so many that the slab thickness is not a finite number: the run ends
// normally with its report, a note says why there is no drawing, and none is written.
TEST_F(RigidDesignRun, SectionThatCannotBeDrawnIsANote) {
  // 1e38 still fits in a float, whose largest value is about 3.4e38, so the file is read without a
  // problem and the trouble appears only in the computed thickness.
  write_file("extreme.toml",
             "subgrade_k = 100\nflexural_strength = 650\n[[mix]]\naircraft = \"B-737-800\"\n"
             "departures = 1e38\n");
  const ProgramRun run = design_run(
      {"--design", "extreme.toml", "--catalogue", kCatalogue, "--section-svg", "section.svg"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(run.screen.find("DESIGN PROGRAM"), std::string::npos);
  EXPECT_NE(run.errors.find("rigidpave: note: no section is drawn (--section-svg): layer PCC "
                            "SLAB: the thickness must be 0 or more\n"),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(std::filesystem::exists("section.svg"));
}

// One text is a regular design and the other a light aircraft design, which describes its soil
// instead of giving a subgrade k and flexural strength. Both kinds of report are checked for the
// title.
TEST_F(RigidDesignRun, ReportHeadingHoldsTheTitleInFortyCharacters) {
  testing_support::check_title_fields(
      kSessionCatalogue, {kHead + "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 3000\n",
                          "[[mix]]\naircraft = \"LIGHT AC\"\nload = 12500\n[light_aircraft]\n"
                          "soil_classification = \"GC\"\ndrainage = \"good\"\nfrost = true\n"});
}

// A report that cannot be written ends with exit status 3, apart from the 2 of a bad design file.
// The screen stays empty and the old text remains unchanged.
TEST_F(RigidDesignRun, ExistingReportIsKeptUnlessForced) {
  write_file("good.toml", kGoodFile);
  write_file("REPORT", "earlier report");
  ProgramRun run =
      design_run({"--design", "good.toml", "--catalogue", kSessionCatalogue, "--report", "REPORT"});
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.errors.rfind("rigidpave: cannot write REPORT: File exists", 0), 0u) << run.errors;
  EXPECT_TRUE(run.screen.empty());
  EXPECT_EQ(file_text("REPORT"), "earlier report");

  // REPORT still holds the earlier text here, so this run shows that --force replaces it.
  run = design_run(
      {"--design", "good.toml", "--catalogue", kSessionCatalogue, "--report", "REPORT", "--force"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(file_text("REPORT").find("CONTROLLING AIRCRAFT"), std::string::npos);
}

// The report must not reach standard output next to the JSON, and no file LPT1 may appear in its
// place.
TEST_F(RigidDesignRun, JsonToStandardOutputIsAloneThere) {
  write_file("good.toml", kGoodFile);
  const ProgramRun run =
      design_run({"--design", "good.toml", "--catalogue", kSessionCatalogue, "--json", "-"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const Json json = Json::parse(run.screen);  // throws on anything besides the JSON
  EXPECT_EQ(json["inputs"]["pavement_type"], "new");
  EXPECT_FALSE(std::filesystem::exists("LPT1"));
}

// The JSON inputs name the pavement type, the design option, whether frost is
// considered and the granular base type (null without a base) in words.
TEST(RigidResultsJson, InputsNameTheChoicesOfTheDesign) {
  // The design texts are read from memory, so this test needs no scratch directory. The catalogue
  // is loaded first because the aircraft names are looked up in it.
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSessionCatalogue);
  const struct {
    const char* what;
    std::string text;
    const char* design_option;
    const char* pavement_type;
    bool frost_considered;
    // Held as Json rather than as a string, so that nullptr becomes a JSON null and compares equal
    // to the field of a design without a base.
    Json granular_base_type;
  } cases[] = {
      {"defaults", kHead + "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 3000\n", "standard",
       "new", false, nullptr},
      {"angled gear, frost data, crushed base",
       kHead + "gear_orientation = \"angled\"\ndegree_days = 1500\ndry_density = 120\n"
               "granular_base_thickness = 6\ngranular_base_type = \"crushed\"\n"
               "[[mix]]\naircraft = \"TANDEM-350\"\ndepartures = 3000\n",
       "optional", "new", true, "crushed"},
      {"overlay on an uncrushed base",
       kHead + "granular_base_thickness = 4\ngranular_base_type = \"uncrushed\"\n"
               "[[mix]]\naircraft = \"TWIN-150\"\ndepartures = 3000\n"
               "[overlay]\nexisting_slab_thickness = 10\nexisting_flexural_strength = 600\n"
               "condition_index_rigid = 0.75\ncondition_index_flexible = 1.0\n",
       "standard", "overlay", false, "uncrushed"},
  };
  // In the second case no frost code is given; the degree days and dry density alone make
  // frost_considered true.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RigidDesignFileResult read = read_rigid_design_text(c.text, rigid_catalogue(catalogue));
    // The message is evaluated only when the assertion fails, so front() is not called on the
    // empty problem list of a good file.
    ASSERT_TRUE(read.inputs) << format_problem("", read.problems.front());
    const Json json = rigid_results_json(catalogue, kSessionCatalogue, *read.inputs,
                                         rigid_run_results(catalogue, *read.inputs));
    const Json& inputs = json["inputs"];
    EXPECT_EQ(inputs["design_option"], c.design_option);
    EXPECT_EQ(inputs["pavement_type"], c.pavement_type);
    EXPECT_EQ(inputs["frost_considered"], c.frost_considered);
    EXPECT_EQ(inputs["granular_base_type"], c.granular_base_type);
    // The conversion to std::string makes this compare the characters; two plain character
    // pointers would compare addresses.
    EXPECT_EQ(inputs.contains("overlay"), std::string(c.pavement_type) == "overlay");
  }
}

// The directory no/such does not exist in the scratch directory. The whole error text is compared,
// so a further note or message would fail the test.
TEST_F(RigidDesignRun, UnwritableJsonFileIsReported) {
  write_file("good.toml", kGoodFile);
  const ProgramRun run = design_run(
      {"--design", "good.toml", "--catalogue", kSessionCatalogue, "--json", "no/such/dir.json"});
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.errors, "rigidpave: cannot write no/such/dir.json: No such file or directory\n");
}

// A slab iteration that does not close: a note on standard error, explicit fields in
// the JSON, exit status 0, and the numbers as the core computed them.
TEST_F(RigidDesignRun, SlabNotClosingIsNotedAndNumbersReadBackExactly) {
  const std::string catalogue_path = std::string(PAVE_SOURCE_DIR) +
                                     "/tests/sessions/rigidpave/thickness_not_closing/catalogue/"
                                     "RCRAFT.ZBX";
  // OSCILLATOR, at this load and number of departures, is the entry whose iteration does not
  // close. It also controls the design, so results.slab carries the open iteration.
  write_file("oscillator.toml",
             "subgrade_k = 300\nflexural_strength = 700\n"
             "[[mix]]\naircraft = \"OSCILLATOR\"\nload = 300000\n"
             "departures = 875\n"
             "[[mix]]\naircraft = \"SMALL-20\"\nload = 20000\n"
             "departures = 500\n");
  const ProgramRun run = design_run(
      {"--design", "oscillator.toml", "--catalogue", catalogue_path, "--json", "out.json"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(run.errors.find("rigidpave: note: the slab thickness iteration"), std::string::npos);
  const Json json = Json::parse(file_text("out.json"));
  EXPECT_FALSE(json["notes"].empty());

  // The same file is designed again inside the test, directly through the core, to get the floats
  // that the JSON of the program run must reproduce.
  Catalogue catalogue;
  load_aircraft_file(catalogue, catalogue_path);
  const RigidDesignFileResult read =
      read_rigid_design_file("oscillator.toml", rigid_catalogue(catalogue));
  ASSERT_TRUE(read.inputs);
  const RigidDesign expected = design(catalogue, read.inputs->inputs);
  const Json& results = json["results"];
  EXPECT_EQ(results["slab"]["closed"], expected.slab.closed);
  // Checked on its own as well, since the comparison above would also hold if both iterations had
  // closed.
  EXPECT_FALSE(results["slab"]["closed"].get<bool>());
  // Compared for equality, not within a tolerance: the JSON has to write enough digits for the
  // same float to be read back.
  EXPECT_EQ(results["slab"]["thickness_in"].get<float>(), expected.slab.thickness);
  EXPECT_EQ(results["k_used_in_design_pci"].get<float>(), expected.foundation.k_top_of_base);
  EXPECT_EQ(results["controlling_aircraft"]["equivalent_annual_departures"].get<float>(),
            expected.equivalent_departures);
  // Index 2 is the edge area. The design file has no overlay table, so new_pavement holds a value
  // and may be dereferenced.
  EXPECT_EQ(results["new_pavement"]["edge"]["thickness_in"].get<float>(),
            (*expected.new_pavement)[2].thickness);
}

}  // namespace
}  // namespace pave::rigid
