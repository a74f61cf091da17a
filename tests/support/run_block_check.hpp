// The run block of a design run's JSON and the title block of its HTML report, checked
// on the built program: the date SOURCE_DATE_EPOCH fixes (or the time of the run),
// the catalogue's name and SHA-256 digest, and the shipped-sample flag and warning,
// decided by the catalogue's bytes rather than its name. Both programs' tests use it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/files/json_results.hpp"
#include "common/version.hpp"
#include "support/design_outputs.hpp"
#include "support/program_run.hpp"

namespace pave::testing_support {

// The SHA-256 digest of `file` as sha256sum computes it.
inline std::string sha256sum(const std::string& file) {
  const ProgramRun run = run_program("/usr/bin/sha256sum", std::chrono::seconds(10), {file});
  return run.screen.substr(0, 64);
}

// The design of `design` with the shipped sample `sample` (data/FCRAFT.ZBX), a copy
// of it under another name, and a copy with one line end more: the first two are the
// shipped sample, the third is not, although it designs the same.
inline void check_run_block_and_sample_warning(const std::string& sample,
                                               const std::string& design) {
  const SourceDateEpoch fixed_date(kFixedRunEpoch);
  std::filesystem::copy_file(sample, "MINE.ZBX");
  std::filesystem::copy_file(sample, "CHANGED.ZBX");
  std::ofstream("CHANGED.ZBX", std::ios::app) << "\n";
  const struct {
    std::string catalogue;
    std::string name;
    bool shipped;
  } cases[] = {
      {sample, std::filesystem::path(sample).filename().string(), true},
      {"MINE.ZBX", "MINE.ZBX", true},
      {"CHANGED.ZBX", "CHANGED.ZBX", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    const ProgramRun run = run_program(PAVE_PROGRAM, std::chrono::seconds(30),
                                       {"--design", design, "--catalogue", c.catalogue, "--json",
                                        "out.json", "--html", "out.html", "--force"});
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    const Json json = Json::parse(whole_file("out.json"));
    const Json& block = json["run"];
    EXPECT_EQ(block["date"], "2027-01-01T00:00:00+00:00");
    EXPECT_EQ(block["version"], kVersion);
    EXPECT_EQ(block["catalogue_name"], c.name);
    EXPECT_EQ(block["catalogue_sha256"], sha256sum(c.catalogue));
    EXPECT_EQ(block["shipped_sample_catalogue"], c.shipped);
    const std::string html = whole_file("out.html");
    EXPECT_NE(html.find("<time>2027-01-01T00:00:00+00:00</time>"), std::string::npos);
    EXPECT_NE(html.find("<code>" + sha256sum(c.catalogue) + "</code>"), std::string::npos);
    EXPECT_EQ(html.find("must be checked against the manufacturer's data") != std::string::npos,
              c.shipped);
  }
}

// Without SOURCE_DATE_EPOCH the date is the time of the run in local time with its
// zone; a SOURCE_DATE_EPOCH that is not a number of seconds refuses the run (status 2,
// one line, nothing written); two runs with the same SOURCE_DATE_EPOCH write the same
// bytes.
inline void check_run_dates(const std::string& program, const std::string& catalogue,
                            const std::string& design) {
  const std::vector<std::string> arguments{"--design", design,   "--catalogue", catalogue, "--json",
                                           "out.json", "--html", "out.html",    "--force"};
  {
    const SourceDateEpoch utc_zone("0");  // only to restore the variable afterwards
    unsetenv("SOURCE_DATE_EPOCH");
    const std::time_t before = std::time(nullptr);
    const ProgramRun run = run_program(PAVE_PROGRAM, std::chrono::seconds(30), arguments);
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    const std::string date = Json::parse(whole_file("out.json"))["run"]["date"];
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        date, parts,
        std::regex(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)([+-])(\d\d):(\d\d))")))
        << date;
    std::tm local{};
    local.tm_year = std::stoi(parts[1]) - 1900;
    local.tm_mon = std::stoi(parts[2]) - 1;
    local.tm_mday = std::stoi(parts[3]);
    local.tm_hour = std::stoi(parts[4]);
    local.tm_min = std::stoi(parts[5]);
    local.tm_sec = std::stoi(parts[6]);
    const int offset =
        (parts[7] == "-" ? -1 : 1) * (std::stoi(parts[8]) * 3600 + std::stoi(parts[9]) * 60);
    const std::time_t shown = timegm(&local) - offset;
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, std::time(nullptr));
  }
  for (const char* bad : {"", "soon", "-1", "1e9", "253402300800"}) {
    SCOPED_TRACE(bad);
    std::filesystem::remove("out.json");
    std::filesystem::remove("out.html");
    const SourceDateEpoch value(bad);
    const ProgramRun run = run_program(PAVE_PROGRAM, std::chrono::seconds(30), arguments);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors, program +
                              ": SOURCE_DATE_EPOCH: not a whole number of seconds since 1970 up "
                              "to year 9999\n");
    EXPECT_EQ(run.screen, "");
    EXPECT_FALSE(std::filesystem::exists("out.json"));
    EXPECT_FALSE(std::filesystem::exists("out.html"));
  }
  const SourceDateEpoch fixed_date(kFixedRunEpoch);
  std::string first[2];
  for (std::string& html : first) {
    ASSERT_EQ(run_program(PAVE_PROGRAM, std::chrono::seconds(30), arguments).exit_status, 0);
    html = whole_file("out.html");
  }
  EXPECT_EQ(first[0], first[1]);
  const ProgramRun alone =
      run_program(PAVE_PROGRAM, std::chrono::seconds(30), {"--html", "out.html"});
  EXPECT_EQ(alone.exit_status, 2);
  EXPECT_EQ(alone.errors.rfind(program + ": option '--html' needs --design\n", 0), 0u)
      << alone.errors;
}

}  // namespace pave::testing_support
