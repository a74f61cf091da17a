// The ACN answer gives the bytes of `acnpcn --json -` for the same aircraft, set and
// aircraft tables, and names the problems of a bad request by line and key.
#include "paveweb/server/acn_answer.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "paveweb/server/served_programs.hpp"
#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::web {
namespace {

using testing_support::run_program;

const std::string kSource = PAVE_SOURCE_DIR;

// A dual-wheel aircraft defined by its gear, as a design file gives one.
const std::string kMine =
    "[[aircraft]]\nname = \"MINE\"\nmax_gross_weight_lb = 150000\nmodel_gears = 2\n"
    "model_wheels_per_gear = 2\nmodel_pct_on_gears = 95\ndual_spacing_in = 34\n"
    "tire_pressure_psi = 200\n";

class AcnAnswer : public testing_support::ScratchDirectoryTest {
 protected:
  const acn::AircraftTable table_ = served_aircraft_table(kSource + "/data");
};

// Two aircraft of the table, by id and by full name, and one of the request's
// [[aircraft]] tables, on the 1983 set: the answer is the command line's JSON, byte
// for byte; the request's aircraft is not kept for the next request.
TEST_F(AcnAnswer, IsTheJsonOfTheCommandLine) {
  const std::string body =
      "select = [\"B738\", \"MINE\", \"Boeing 757-200\"]\nalpha_set = \"1983\"\n" + kMine;
  std::ofstream("request.toml") << body;
  const testing_support::ProgramRun run =
      run_program(PAVEWEB_ACNPCN, std::chrono::seconds(30),
                  {"--json", "-", "--alpha-set", "1983", "--table", kSource + "/data/aircraft.csv",
                   "--aircraft", "request.toml", "B738", "MINE", "Boeing 757-200"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const ApiAnswer answer = acn_answer(table_, body);
  EXPECT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(answer.body, run.screen);
  const Json json = Json::parse(answer.body);
  EXPECT_EQ(json["alpha_set"], "1983");
  ASSERT_EQ(json["aircraft"].size(), 3u);
  EXPECT_EQ(json["aircraft"][1]["catalogue_name"], "MINE");

  EXPECT_EQ(acn_answer(table_, "select = [\"MINE\"]\n").status, kUnprocessable);
}

// No aircraft named: every aircraft of the table, on the current set, as acnpcn with
// no aircraft lists them.
TEST_F(AcnAnswer, EmptyBodyListsTheWholeTable) {
  const testing_support::ProgramRun run =
      run_program(PAVEWEB_ACNPCN, std::chrono::seconds(60),
                  {"--json", "-", "--table", kSource + "/data/aircraft.csv"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const ApiAnswer answer = acn_answer(table_, "");
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, run.screen);
}

// A bad body answers 422 with each problem at its line and key.
TEST_F(AcnAnswer, ProblemsOfTheBodyAreNamedByLineAndKey) {
  const struct {
    std::string body;
    Json problems;
  } cases[] = {
      {"select = [\"B738\", \"NOSUCH\"]\n",
       {{{"line", 1},
         {"key", "select"},
         {"problem",
          "unknown aircraft \"NOSUCH\": neither an id nor a name of the aircraft table or of "
          "an [[aircraft]] table"}}}},
      {"\nalpha_set = \"1990\"\n", {{{"line", 2}, {"key", "alpha_set"}}}},
      {"select = [\"B738\"\n", {{{"line", 1}, {"key", ""}}}},
      {"weight = 150000\n", {{{"line", 1}, {"key", "weight"}}}},
      {"select = \"B738\"\n", {{{"line", 1}, {"key", "select"}}}},
      {kMine.substr(0, kMine.find("tire_pressure_psi")) + "tire_pressure_psi = 500\n",
       {{{"line", 8}, {"key", "aircraft[1].tire_pressure_psi"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const ApiAnswer answer = acn_answer(table_, c.body);
    EXPECT_EQ(answer.status, kUnprocessable);
    const Json problems = Json::parse(answer.body)["problems"];
    ASSERT_EQ(problems.size(), c.problems.size()) << answer.body;
    for (std::size_t i = 0; i < problems.size(); ++i) {
      for (const auto& [key, value] : c.problems[i].items()) {
        EXPECT_EQ(problems[i][key], value) << answer.body;
      }
    }
  }
}

}  // namespace
}  // namespace pave::web
