// flexpave --design: the program run on design files, and the JSON results read back
// as the floats of the design core.
#include "flexpave/program/design_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "flexpave/files/aircraft_file.hpp"
#include "support/design_outputs.hpp"
#include "support/design_run_check.hpp"
#include "support/run_block_check.hpp"

namespace pave::flex {
namespace {

using testing_support::BadFileCase;
using testing_support::ProgramRun;

const std::string kCatalogue = std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX";
// A separate catalogue for the session tests, which has the JET-D used in the design texts here.
// The shipped examples run against the shipped catalogue instead.
const std::string kSessionCatalogue =
    std::string(PAVE_SOURCE_DIR) + "/tests/sessions/flexpave/catalogue/FCRAFT.ZBX";

class FlexDesignRun : public testing_support::DesignRunTest {};

const std::string kGoodFile = R"(title = "T"
frost_code = -1
subgrade_cbr = 6
base_course = "P-209"
[[mix]]
aircraft = "JET-D"
departures = 1200
)";

TEST_F(FlexDesignRun, ShippedExamplesRun) {
  testing_support::check_shipped_examples(
      "flexpave", std::string(PAVE_SOURCE_DIR) + "/examples/flexpave", kCatalogue);
}

TEST_F(FlexDesignRun, RunBlockNamesTheCatalogueByItsDigestAndWarnsOfTheShippedSample) {
  testing_support::check_run_block_and_sample_warning(
      kCatalogue, std::string(PAVE_SOURCE_DIR) + "/examples/flexpave/runway_mix_frost.toml");
}

TEST_F(FlexDesignRun, RunDateIsTheTimeOfTheRunOrSourceDateEpoch) {
  testing_support::check_run_dates(
      "flexpave", kCatalogue,
      std::string(PAVE_SOURCE_DIR) + "/examples/flexpave/runway_mix_frost.toml");
}

TEST_F(FlexDesignRun, BadFilesAreRefusedWithTheirLineAndLeaveNothing) {
  std::string fifty_one;
  for (int i = 0; i < 51; ++i) fifty_one += "[[mix]]\naircraft = \"JET-D\"\ndepartures = 10\n";
  const BadFileCase cases[] = {
      {"unknown key",
       "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\ncolour = 1\n"
       "[[mix]]\naircraft = \"JET-D\"\ndepartures = 1\n",
       "flexpave: bad.toml:4: colour: "},
      {"wrong type",
       "frost_code = -1\nsubgrade_cbr = \"six\"\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"JET-D\"\ndepartures = 1\n",
       "flexpave: bad.toml:2: subgrade_cbr: "},
      {"out of range",
       "frost_code = 7\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"JET-D\"\ndepartures = 1\n",
       "flexpave: bad.toml:1: frost_code: "},
      {"unknown aircraft",
       "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"JET-Q\"\ndepartures = 1\n",
       "flexpave: bad.toml:5: mix[1].aircraft: "},
      {"more than 50 entries",
       "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n" + fifty_one,
       "flexpave: bad.toml:154: mix[51]"},
      {"light aircraft mixed",
       "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"JET-D\"\ndepartures = 1\n"
       "[[mix]]\naircraft = \"LIGHT AC\"\n",
       "flexpave: bad.toml:8: mix[2].aircraft: "},
      {"syntax error", "frost_code = = 1\n", "flexpave: bad.toml:1: "},
      {"key holding a line break and an escape sequence",
       "\"co\\nlour\\u001b[2J\" = 1\nfrost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"JET-D\"\ndepartures = 1\n",
       "flexpave: bad.toml:1: \"co\\x0alour\\x1b[2J\": unknown key\n"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("bad.toml", c.text);
    const ProgramRun run = design_run({"--design", "bad.toml", "--catalogue", kSessionCatalogue,
                                       "--report", "REPORT", "--json", "out.json"});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors.rfind(c.expected, 0), 0u) << run.errors;
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind("flexpave: bad.toml:", 0), 0u) << line;
    }
    EXPECT_TRUE(run.screen.empty());
    EXPECT_EQ(files(), std::set<std::string>{"bad.toml"});
  }
}

TEST_F(FlexDesignRun, ReportHeadingHoldsTheTitleInFortyCharacters) {
  testing_support::check_title_fields(
      kCatalogue, {"frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n[[mix]]\n"
                   "aircraft = \"B-727-200\"\ndepartures = 1200\n",
                   "frost_code = -1\nsubgrade_cbr = 6\n[[mix]]\naircraft = \"LIGHT AC\"\n"
                   "load = 12500\n"});
}

// A bad design file is reported as such even when an output also could not be written.
TEST_F(FlexDesignRun, ProblemsOfTheDesignFileComeBeforeThoseOfItsOutputs) {
  write_file("bad.toml", "frost_code = 7\n");
  write_file("REPORT", "earlier report");
  const ProgramRun run =
      design_run({"--design", "bad.toml", "--catalogue", kSessionCatalogue, "--report", "REPORT"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.errors.rfind("flexpave: bad.toml:1: frost_code: ", 0), 0u) << run.errors;
  EXPECT_EQ(file_text("REPORT"), "earlier report");
}

TEST_F(FlexDesignRun, ExistingReportIsKeptUnlessForced) {
  write_file("good.toml", kGoodFile);
  write_file("REPORT", "earlier report");
  ProgramRun run =
      design_run({"--design", "good.toml", "--catalogue", kSessionCatalogue, "--report", "REPORT"});
  // Status 3 marks output that cannot be written, as distinct from the 2 for bad input or options.
  // Nothing is printed on the screen either, so a refused run cannot be mistaken for a finished
  // one.
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.errors.rfind("flexpave: cannot write REPORT: File exists", 0), 0u) << run.errors;
  EXPECT_TRUE(run.screen.empty());
  EXPECT_EQ(file_text("REPORT"), "earlier report");

  run = design_run(
      {"--design", "good.toml", "--catalogue", kSessionCatalogue, "--report", "REPORT", "--force"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(file_text("REPORT").find("CONTROLLING AIRCRAFT"), std::string::npos);
}

TEST_F(FlexDesignRun, JsonToStandardOutputIsAloneThere) {
  write_file("good.toml", kGoodFile);
  // The dash sends the JSON to standard output, and the report goes to its own file so that it
  // cannot mix with it.
  const ProgramRun run = design_run(
      {"--design", "good.toml", "--catalogue", kSessionCatalogue, "--json", "-", "--report", "R"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const Json json = Json::parse(run.screen);  // throws on anything besides the JSON
  EXPECT_EQ(json["inputs"]["base_item"], "P-209");
  EXPECT_NE(file_text("R").find("CONTROLLING AIRCRAFT"), std::string::npos);
}

// A catalogue in a folder whose name is not UTF-8: the run does not depend on the
// JSON, and the JSON, when asked for, names the folder with its odd byte written \xNN.
TEST_F(FlexDesignRun, CataloguePathThatIsNotUtf8IsEscapedInTheJson) {
  write_file("good.toml", kGoodFile);
  const std::string folder = "odd\xff";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(kSessionCatalogue, folder + "/FCRAFT.ZBX");
  ProgramRun run = design_run({"--design", "good.toml", "--catalogue", folder + "/FCRAFT.ZBX"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(run.screen.find("CONTROLLING AIRCRAFT"), std::string::npos);
  run = design_run({"--design", "good.toml", "--catalogue", folder + "/FCRAFT.ZBX", "--json", "-"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_EQ(Json::parse(run.screen)["catalogue"], "odd\\xff/FCRAFT.ZBX");
}

// Inputs so extreme that a layer thickness would not be a finite number are outside
// their accepted ranges: the run is refused with the problem (status 2) before any
// design, and no drawing is written.
TEST_F(FlexDesignRun, SectionThatCannotBeDrawnIsRefusedWithItsInputs) {
  const struct {
    const char* what;
    std::string text;
    std::string problem;
  } cases[] = {
      {"subgrade CBR of 1e-45",
       "frost_code = -1\nsubgrade_cbr = 1e-45\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 3000\n",
       "flexpave: extreme.toml:2: subgrade_cbr: must be from 1 to 100, found 1e-45\n"},
      {"equivalency factor of 1e-45",
       "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
       "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 3000\n"
       "[stabilized]\nbase_material = \"P-304\"\nbase_factor = 1e-45\n",
       "flexpave: extreme.toml:9: stabilized.base_factor: must be from 1 to 3, found 1e-45\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("extreme.toml", c.text);
    const ProgramRun run = design_run(
        {"--design", "extreme.toml", "--catalogue", kCatalogue, "--section-svg", "section.svg"});
    EXPECT_EQ(run.exit_status, 2) << run.errors;
    EXPECT_EQ(run.screen, "");
    EXPECT_EQ(run.errors, c.problem);
    EXPECT_FALSE(std::filesystem::exists("section.svg"));
  }
}

TEST_F(FlexDesignRun, DesignOptionsNeedDesign) {
  // A JSON option without --design is an error in the options, so the program must exit with 2 and
  // name the option.
  const ProgramRun run = design_run({"--json", "-"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.errors.rfind("flexpave: option '--json' needs --design", 0), 0u) << run.errors;
}

// A thickness iteration that does not close: a note on standard error, explicit
// fields in the JSON, exit status 0, and the numbers as the core computed them.
TEST_F(FlexDesignRun, ThicknessNotClosingIsNotedAndNumbersReadBackExactly) {
  const std::string design =
      std::string(PAVE_SOURCE_DIR) + "/tests/design/flexpave/thickness_not_closing.toml";
  const std::string catalogue_path =
      std::string(PAVE_SOURCE_DIR) +
      "/tests/sessions/flexpave/thickness_not_closing/catalogue/FCRAFT.ZBX";
  const ProgramRun run =
      design_run({"--design", design, "--catalogue", catalogue_path, "--json", "out.json"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_NE(run.errors.find("flexpave: note: the thickness iteration"), std::string::npos);
  const Json json = Json::parse(file_text("out.json"));
  EXPECT_FALSE(json["notes"].empty());

  Catalogue catalogue;
  load_aircraft_file(catalogue, catalogue_path);
  const FlexDesignFileResult read = read_flex_design_file(design, flex_catalogue(catalogue));
  ASSERT_TRUE(read.inputs);
  const FlexRunInputs& inputs = *read.inputs;
  const FlexDesign expected = pave::flex::design(catalogue, inputs.inputs, inputs.answers);
  const Json& results = json["results"];
  const int32_t entry = expected.controlling.controlling_entry;
  EXPECT_EQ(results["mix"][entry - 1]["thickness"]["closed"],
            expected.controlling.sizing[entry].closed);
  EXPECT_EQ(results["total_above_subgrade"]["closed"], expected.above_subgrade.closed);
  EXPECT_EQ(results["total_above_subgrade"]["thickness_in"].get<float>(),
            expected.above_subgrade.thickness);
  EXPECT_EQ(results["controlling_aircraft"]["equivalent_annual_departures"].get<float>(),
            expected.equivalent_departures);
  EXPECT_EQ(results["traffic_areas"]["critical"]["base_in"].get<float>(),
            expected.areas.areas[0].layer_thickness[1]);
}

// A depth of frost penetration outside its table: a note, the JSON field, and the
// depth the dialogue keeps after the failure screen (0). A design file holds the
// frost data within the table, so the inputs are moved beyond it after reading.
TEST_F(FlexDesignRun, FrostLookupFailureIsNoted) {
  Catalogue catalogue;
  load_aircraft_file(catalogue, kSessionCatalogue);
  const FlexDesignFileResult read = read_flex_design_text(
      "frost_code = 0\nsubgrade_cbr = 6\ndegree_days = 4500\ndry_density = 120\n"
      "base_course = \"P-209\"\n[[mix]]\naircraft = \"JET-D\"\ndepartures = 3000\n",
      flex_catalogue(catalogue));
  ASSERT_TRUE(read.inputs);
  FlexRunInputs run = *read.inputs;
  EXPECT_FALSE(run.frost_lookup_failed);
  run.inputs.degree_days = 90000.0f;
  complete_flex_run_inputs(flex_catalogue(catalogue), run);
  ASSERT_TRUE(run.frost_lookup_failed);
  const FlexRunResults results = flex_run_results(catalogue, run);
  EXPECT_EQ(flex_run_notes(run, results),
            std::vector<std::string>{"the depth of frost penetration is outside its table "
                                     "(interpolation failure); the report shows 0"});
  const Json json = flex_results_json(catalogue, kSessionCatalogue, run, results);
  EXPECT_TRUE(json["inputs"]["derived"]["frost_lookup_failed"].get<bool>());
  EXPECT_EQ(json["inputs"]["derived"]["frost_penetration_in"].get<float>(), 0.0f);
}

// The lines of a printed report, without their form feeds.
std::vector<std::string> report_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, '\f');
    lines.push_back(line);
  }
  return lines;
}

// The first line from `from` on that holds `text`.
std::size_t line_with(const std::vector<std::string>& lines, const std::string& text,
                      std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  throw std::runtime_error("no report line holds \"" + text + "\"");
}

// The words of a report line that are numbers, in order.
std::vector<float> numbers_in(const std::string& line) {
  std::vector<float> numbers;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    try {
      std::size_t used = 0;
      const float value = std::stof(word, &used);
      if (used == word.size()) numbers.push_back(value);
    } catch (const std::logic_error&) {
    }
  }
  return numbers;
}

// A design file with all three optional sections: the stabilized section, the
// compaction depths and the swelling treatment the report prints are those of its
// JSON results, each number within the report's rounding to one decimal.
TEST_F(FlexDesignRun, ReportPrintsTheOptionalSectionsOfTheJson) {
  const std::string design = std::string(PAVE_SOURCE_DIR) +
                             "/tests/design/flexpave/stabilized_compaction_swelling_reports.toml";
  const ProgramRun run =
      design_run({"--design", design, "--catalogue", kSessionCatalogue, "--json", "out.json"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const Json results = Json::parse(file_text("out.json"))["results"];
  const std::vector<std::string> report = report_lines(run.screen);
  const auto expect_printed = [](float printed, const Json& value, const std::string& what) {
    EXPECT_NEAR(printed, value.get<float>(), 0.0501f) << what;
  };

  // The minimum total, then each row of the stabilized table: surface, base and the
  // subbases from the lowest column number up, that is from the last subbase up.
  const Json& stabilized = results.at("stabilized");
  const std::size_t summary = line_with(report, "THICKNESSES FOR STABILIZATION", 0);
  const std::vector<float> min_total =
      numbers_in(report[line_with(report, "MIN. TOTAL PAVEMENT THICKNESS", summary)]);
  ASSERT_EQ(min_total.size(), 1u);
  expect_printed(min_total[0], stabilized["minimum_total"]["thickness_in"], "minimum total");
  for (const char* key : {"critical", "noncritical", "edge"}) {
    const Json& area = stabilized["traffic_areas"][key];
    const Json& subbases = area["subbases_in"];
    ASSERT_EQ(subbases.size(), 2u);
    const std::vector<float> row =
        numbers_in(report[line_with(report, area["label"].get<std::string>(), summary)]);
    ASSERT_EQ(row.size(), 4u) << key;
    expect_printed(row[0], area["surface_in"], std::string(key) + " surface");
    expect_printed(row[1], area["base_in"], std::string(key) + " base");
    expect_printed(row[2], subbases[1], std::string(key) + " subbase 2");
    expect_printed(row[3], subbases[0], std::string(key) + " subbase 1");
  }

  // The critical row of the compaction section: 0.0 TO d1, d1 TO d2, d2 TO d3, d3 TO d4.
  const Json& depths = results.at("compaction")["depths_in"];
  const std::size_t rules = line_with(report, "C O M P A C T I O N", summary);
  const std::vector<float> row = numbers_in(report[line_with(report, "CRITICAL", rules)]);
  ASSERT_EQ(row.size(), 8u);
  ASSERT_EQ(depths.size(), 4u);
  EXPECT_EQ(row[0], 0.0f);
  for (std::size_t d = 0; d < 4; ++d) {
    EXPECT_EQ(row[2 * d + 1], depths[d].get<float>()) << "depth " << d + 1;
    if (d < 3) {
      EXPECT_EQ(row[2 * d + 2], depths[d].get<float>()) << "depth " << d + 1;
    }
  }

  // The swelling summary and the treatment, line by line.
  const Json& swelling = results.at("swelling");
  std::size_t at = line_with(
      report, "SUBGRADE TREATMENT FOR A SOIL HAVING A " + swelling["swell"].get<std::string>(),
      rules);
  at = line_with(report,
                 "(% SWELL BY ASTM D-1883 : " + testing_support::percent_swell_shown(swelling), at);
  at = line_with(report, "AND A " + swelling["moisture"].get<std::string>() + " POTENTIAL", at);
  // The treatment follows the summary's rule and two empty lines, one line each.
  ASSERT_FALSE(swelling["treatment"].empty());
  std::size_t expected = at + 4;
  for (const Json& line : swelling["treatment"]) {
    EXPECT_EQ(line_with(report, line.get<std::string>(), at), expected++) << line;
  }
}

}  // namespace
}  // namespace pave::flex
