// The API's answers give the bytes and numbers of the command line for the same file:
// each design answer is compared with the outputs of `--design` (standard output,
// --report, --json, --section-svg and the notes of standard error) and each chart
// answer with those of `--chart`, over the shipped examples of both programs.
#include "paveweb/server/api_answers.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/files/design_file_keys_json.hpp"
#include "flexpave/files/design_file.hpp"
#include "flexpave/program/flexpave_program.hpp"
#include "paveweb/server/served_programs.hpp"
#include "rigidpave/program/rigidpave_program.hpp"
#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::web {
namespace {

using testing_support::run_program;
using testing_support::whole_file;

const std::string kSource = PAVE_SOURCE_DIR;

// `program` is a reference because served() recognises a program by its address; a copy held here
// would match none of the served ones.
struct ProgramCase {
  const frame::Program& program;
  std::string binary;
  std::string catalogue;
};

// The order is part of the contract: tests take index 0 as flexpave and index 1 as rigidpave, and
// the refusal test spells out the "flexpave: " prefix on that basis.
std::vector<ProgramCase> programs() {
  return {{flex::flexpave_program(), PAVEWEB_FLEXPAVE, kSource + "/data/FCRAFT.ZBX"},
          {rigid::rigidpave_program(), PAVEWEB_RIGIDPAVE, kSource + "/data/RCRAFT.ZBX"}};
}

// The program of `c` as paveweb serves it, on the source tree's catalogues.
ServedProgram served(const ProgramCase& c) {
  std::ostringstream errors;
  // The returned list lives until the loop ends, and the reference is not const, so the matching
  // entry can be moved out of it. Without std::move, returning through the reference would copy.
  for (ServedProgram& program : served_programs(kSource + "/data", errors)) {
    if (program.program == &c.program) return std::move(program);
  }
  // No match gives a default-constructed ServedProgram, not a test failure at this point.
  return {};
}

Json parsed(const ApiAnswer& answer) {
  return Json::parse(answer.body);
}

// The example files of a program: design files and chart files.
std::vector<std::string> examples(const ProgramCase& c, bool charts) {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(kSource + "/examples/" + std::string(c.program.name))) {
    const std::string name = entry.path().filename().string();
    // One comparison serves both kinds: with `charts` false, "chart_x.toml" gives true == false
    // and is left out, while "x.toml" gives false == false and is kept.
    if (entry.path().extension() == ".toml" && name.starts_with("chart_") == charts) {
      files.push_back(entry.path().string());
    }
  }
  // Directory iteration has no specified order; sorting makes the examples run in the same order
  // everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

// The notes a design run writes on standard error, without the program's name.
std::vector<std::string> notes_of(const std::string& errors, std::string_view program) {
  std::vector<std::string> notes;
  std::istringstream lines(errors);
  const std::string head = std::string(program) + ": note: ";
  for (std::string line; std::getline(lines, line);) {
    // Lines with another beginning are dropped, and the rest lose the head: "flexpave: note: x"
    // becomes "x", the form in which the answer holds its notes.
    if (line.starts_with(head)) notes.push_back(line.substr(head.size()));
  }
  return notes;
}

// These tests write and read files by relative names such as report.txt and bad.toml, so they need
// the scratch fixture; the ApiKeys and ApiAircraft tests write no files and use plain TEST.
class ApiAnswers : public testing_support::ScratchDirectoryTest {};

TEST_F(ApiAnswers, DesignAnswersHoldTheBytesOfTheCommandLine) {
  // One date for the answers and the runs, so that their run blocks agree.
  ::setenv("SOURCE_DATE_EPOCH", "1798761600", 1);
  for (const ProgramCase& c : programs()) {
    const ServedProgram server = served(c);
    const std::vector<std::string> files = examples(c, false);
    // With no examples found the loop below would compare nothing and still pass, so a minimum
    // number is required first.
    ASSERT_GE(files.size(), 3u);
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      const ApiAnswer answer = design_answer(server, whole_file(file));
      ASSERT_EQ(answer.status, 200) << answer.body;
      const Json body = parsed(answer);
      // Each example writes to the same output names, so its files must be compared before the
      // loop moves on to the next run.
      const auto run = run_program(
          c.binary, std::chrono::seconds(30),
          {"--catalogue", c.catalogue, "--design", file, "--report", "report.txt", "--json",
           "results.json", "--section-svg", "section.svg", "--html", "report.html", "--force"});
      ASSERT_EQ(run.exit_status, 0) << run.errors;
      EXPECT_EQ(body["printed_report"].get<std::string>(), run.screen);
      EXPECT_EQ(body["disk_report"].get<std::string>(), whole_file("report.txt"));
      // The results are nested JSON in the answer, not a string like the reports, so json_text has
      // to turn them back into text before the bytes can be compared.
      EXPECT_EQ(json_text(body["results"]), whole_file("results.json"));
      EXPECT_EQ(body["section_svg"].get<std::string>(), whole_file("section.svg"));
      EXPECT_EQ(body["notes"].get<std::vector<std::string>>(),
                notes_of(run.errors, c.program.name));
      EXPECT_EQ(body["html_report"].get<std::string>(), whole_file("report.html"));
    }
  }
  ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST_F(ApiAnswers, ABadDesignFileIsRefusedWithTheProblemsOfTheCommandLine) {
  const ProgramCase c = programs()[0];
  const ServedProgram server = served(c);
  const std::string text =
      "title = \"BAD\"\nfrost_code = -1\nsubgrade_cbr = 0\nbase_course = \"P-210\"\n"
      "[[mix]]\naircraft = \"B-727-200\"\ndepartures = -5\n";
  const ApiAnswer answer = design_answer(server, text);
  ASSERT_EQ(answer.status, 422);
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before the program starts.
  std::ofstream("bad.toml") << text;
  const auto run = run_program(c.binary, std::chrono::seconds(30),
                               {"--catalogue", c.catalogue, "--design", "bad.toml"});
  ASSERT_EQ(run.exit_status, 2);
  std::string lines;
  // Kept in a named variable because the loop runs over a reference into it; looping over
  // parsed(answer)["problems"] directly would leave that reference pointing into a destroyed
  // temporary.
  const Json refused = parsed(answer);
  for (const Json& problem : refused["problems"]) {
    // The answer gives line, key and problem as separate fields. Adding the program and file names
    // rebuilds the command line's message, so the comparison covers wording and order as well.
    lines += "flexpave: " +
             design_file::format_problem(
                 "bad.toml", {problem["line"].get<int32_t>(), problem["key"].get<std::string>(),
                              problem["problem"].get<std::string>()}) +
             "\n";
  }
  EXPECT_EQ(lines, run.errors);
  EXPECT_EQ(parsed(answer)["problems"].size(), 3u);
  EXPECT_EQ(parsed(answer)["problems"][0]["key"], "subgrade_cbr");
  EXPECT_EQ(parsed(answer)["problems"][0]["line"], 3);
  // Text that is no TOML at all is a problem of its line without a key.
  const Json syntax = parsed(design_answer(server, "title = \n"));
  EXPECT_EQ(syntax["problems"][0]["line"], 1);
  EXPECT_EQ(syntax["problems"][0]["key"], "");
}

TEST_F(ApiAnswers, ChartAnswersHoldTheBytesOfTheCommandLine) {
  for (const ProgramCase& c : programs()) {
    const ServedProgram server = served(c);
    for (const std::string& file : examples(c, true)) {
      SCOPED_TRACE(file);
      const ApiAnswer answer = chart_answer(server, whole_file(file));
      ASSERT_EQ(answer.status, 200) << answer.body;
      const auto run = run_program(c.binary, std::chrono::seconds(60),
                                   {"--catalogue", c.catalogue, "--chart", file, "--svg",
                                    "chart.svg", "--csv", "chart.csv", "--force"});
      ASSERT_EQ(run.exit_status, 0) << run.errors;
      EXPECT_EQ(parsed(answer)["svg"].get<std::string>(), whole_file("chart.svg"));
      EXPECT_EQ(parsed(answer)["csv"].get<std::string>(), whole_file("chart.csv"));
    }
    // The refusal is checked for both programs, but only for its status and for having at least
    // one problem, not for the wording.
    const ApiAnswer bad = chart_answer(server, "[chart]\nx = \"nothing\"\n");
    EXPECT_EQ(bad.status, 422);
    EXPECT_FALSE(parsed(bad)["problems"].empty());
  }
}

// The form is built from the key table: every key the reader takes is listed in its
// section, with its type, bounds, choices and default.
TEST(ApiKeys, TheKeyTableIsTheReadersTable) {
  const ProgramCase c = programs()[0];
  const Json keys = parsed(keys_answer(served(c)));
  const auto sections = flex::flex_design_file_sections();
  // The sizes are asserted before the names because the loops use the indexes of the reader's
  // table on the answer; the names must also come in the same order.
  ASSERT_EQ(keys["sections"].size(), sections.size());
  for (std::size_t s = 0; s < sections.size(); ++s) {
    ASSERT_EQ(keys["sections"][s]["keys"].size(), sections[s].keys.size());
    for (std::size_t k = 0; k < sections[s].keys.size(); ++k) {
      EXPECT_EQ(keys["sections"][s]["keys"][k]["name"], sections[s].keys[k].name);
    }
  }
  // Returns a copy of the key's entry, or a null Json when there is none. Keys of the top section
  // are looked up with an empty section name.
  const auto find = [&](std::string_view section, std::string_view key) {
    for (const Json& s : keys["sections"]) {
      if (s["name"] != section) continue;
      for (const Json& k : s["keys"]) {
        if (k["name"] == key) return k;
      }
    }
    return Json();
  };
  EXPECT_EQ(keys["sections"][0]["kind"], "top");
  EXPECT_EQ(keys["sections"][1]["name"], "aircraft");
  EXPECT_EQ(keys["sections"][2]["name"], "mix");
  EXPECT_EQ(keys["sections"][2]["kind"], "array");
  const Json cbr = find("", "subgrade_cbr");
  EXPECT_EQ(cbr["type"], "number");
  EXPECT_EQ(cbr["unit"], "CBR");
  EXPECT_EQ(cbr["lower"], 1.0f);
  // A bound that is not open belongs to the range, so 1 itself is accepted, in agreement with the
  // "1 to 100" text below.
  EXPECT_EQ(cbr["lower_open"], false);
  EXPECT_EQ(cbr["upper"], 100.0f);
  EXPECT_EQ(cbr["accepted"], "1 to 100");
  EXPECT_EQ(cbr["requirement"], "must be from 1 to 100");
  const Json frost = find("", "frost_code");
  EXPECT_EQ(frost["type"], "integer");
  EXPECT_EQ(frost["upper"], 4.0f);
  EXPECT_EQ(frost["default"]["kind"], "required");
  const Json base = find("", "base_course");
  // Array equality depends on order, so this also fixes the order in which the choices are listed.
  EXPECT_EQ(base["choices"], Json::array({"P-209", "P-208"}));
  const Json title = find("", "title");
  EXPECT_EQ(title["max_length"], 40);
  EXPECT_EQ(title["default"]["value"], "");
  const Json swelling = find("swelling", "swell_potential");
  EXPECT_EQ(swelling["type"], "choice");
  // rigidpave's table is its own.
  const Json rigid = parsed(keys_answer(served(programs()[1])));
  EXPECT_EQ(rigid["program"], "rigidpave");
  // Checked by position: a key inserted ahead of gear_orientation in rigidpave's first section
  // changes this expectation.
  EXPECT_EQ(rigid["sections"][0]["keys"][2]["name"], "gear_orientation");
}

TEST(ApiAircraft, TheCatalogueIsListedInFileOrder) {
  for (const ProgramCase& c : programs()) {
    const ServedProgram server = served(c);
    const Json body = parsed(aircraft_answer(server));
    const std::vector<CatalogueEntry> entries = server.catalogue->aircraft();
    ASSERT_EQ(body["aircraft"].size(), entries.size());
    ASSERT_GT(entries.size(), 10u);
    // Compared as text, so the server must spell the path exactly as programs() does, not merely
    // name the same file.
    EXPECT_EQ(body["catalogue"], c.catalogue);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The catalogue's name is trimmed before comparing because the answer carries names without
      // surrounding blanks.
      EXPECT_EQ(body["aircraft"][i]["name"], trimmed(entries[i].aircraft_name));
      EXPECT_EQ(body["aircraft"][i]["gross_load_lb"], entries[i].gross_load);
      EXPECT_EQ(body["aircraft"][i]["gear_type"], entries[i].gear_type);
    }
    // The loop compares the answer with the server's own catalogue object; this fixed name ties
    // the first entry of both catalogues to a known value.
    EXPECT_EQ(body["aircraft"][0]["name"], "LIGHT AC");
  }
  EXPECT_EQ(gear_name(3), "dual tandem");
  EXPECT_EQ(gear_name(5), "other");
}

}  // namespace
}  // namespace pave::web
