// The SI translations of the shipped examples (tests/design/PROGRAM/si, written by
// tests/design/make_si_translations.py) against their US originals: each design gives
// the same printed report, disk report and notes, and a JSON whose every number is the
// original's in its SI unit; each chart the same CSV. Both programs' tests use it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/units.hpp"
#include "support/design_outputs.hpp"

namespace pave::testing_support {

// The folder of the SI translations of `program`'s examples.
inline std::string si_translation_folder(const std::string& program) {
  return std::string(PAVE_SOURCE_DIR) + "/tests/design/" + program + "/si";
}

// One line per difference between the US results `us` and the SI results `si` of the
// same design: every key of `us` with a unit suffix is in `si` under its SI name, each
// of its numbers the US number times the factor within float rounding; every other
// value is the same.
inline void si_differences(const Json& us, const Json& si, const std::string& path,
                           const units::Conversion* unit, std::vector<std::string>& out) {
  const std::string where = path.empty() ? "/" : path;
  if (us.is_number() && si.is_number() && unit != nullptr) {
    const double expected = us.get<double>() * unit->factor;
    if (std::abs(si.get<double>() - expected) > 2e-7 * std::max(1.0, std::abs(expected))) {
      out.push_back(where + ": " + si.dump() + " for " + us.dump() + " " +
                    std::string(unit->us_unit));
    }
    return;
  }
  if (us.type() != si.type()) {
    out.push_back(where + ": " + si.dump() + " for " + us.dump());
    return;
  }
  if (us.is_object()) {
    for (const auto& [key, value] : us.items()) {
      const units::Conversion* conversion = unit != nullptr ? unit : units::conversion_of_key(key);
      const std::string name = unit != nullptr ? key : units::si_key(key);
      if (!si.contains(name)) {
        out.push_back(path + "/" + name + ": missing");
      } else {
        si_differences(value, si[name], path + "/" + name, conversion, out);
      }
    }
  } else if (us.is_array()) {
    if (us.size() != si.size()) out.push_back(where + ": not the same number of elements");
    for (std::size_t i = 0; i < std::min(us.size(), si.size()); ++i) {
      si_differences(us[i], si[i], path + "/" + std::to_string(i), unit, out);
    }
  } else if (us != si) {
    out.push_back(where + ": " + si.dump() + " for " + us.dump());
  }
}

// Every design example of `program` and its SI translation.
inline void check_si_translations_design_the_same(const std::string& program,
                                                  const std::string& catalogue) {
  const SourceDateEpoch fixed_date(kFixedRunEpoch);
  const std::vector<DesignCase> examples = shipped_examples(program, catalogue);
  EXPECT_GE(examples.size(), 3u);
  for (const DesignCase& us_case : examples) {
    SCOPED_TRACE(us_case.design);
    DesignCase si_case = us_case;
    si_case.design = si_translation_folder(program) + "/" + us_case.name + ".toml";
    ASSERT_TRUE(std::filesystem::exists(si_case.design)) << "no SI translation";
    const DesignOutputs us = run_design(us_case);
    // An example written in SI is its own translation.
    if (us.json.value("units", "US") == "SI") continue;
    const DesignOutputs si = run_design(si_case);
    ASSERT_EQ(si.run.exit_status, 0) << si.run.errors;
    EXPECT_EQ(si.run.screen, us.run.screen) << "the printed report";
    EXPECT_EQ(si.report, us.report) << "the disk report";
    EXPECT_EQ(si.run.errors, us.run.errors) << "the notes";
    EXPECT_EQ(si.json["units"], "SI");
    Json si_json = si.json;
    si_json.erase("units");
    std::vector<std::string> differences;
    si_differences(us.json, si_json, "", nullptr, differences);
    std::string listed;
    for (const std::string& line : differences) listed += "  " + line + "\n";
    EXPECT_TRUE(differences.empty()) << listed;
  }
}

// Every chart example of `program` and its SI translation draw the same points.
inline void check_si_chart_translations_draw_the_same(const std::string& program,
                                                      const std::string& catalogue) {
  const std::string root = PAVE_SOURCE_DIR;
  int charts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/examples/" + program)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("chart_") || entry.path().extension() != ".toml") continue;
    SCOPED_TRACE(name);
    ++charts;
    const auto csv_of = [&](const std::string& file) {
      const ProgramRun run =
          run_program(PAVE_PROGRAM, std::chrono::seconds(60),
                      {"--chart", file, "--catalogue", root + "/data/" + catalogue, "--svg",
                       "chart.svg", "--csv", "chart.csv", "--force"});
      EXPECT_EQ(run.exit_status, 0) << run.errors;
      return whole_file("chart.csv");
    };
    const std::string us = csv_of(entry.path().string());
    EXPECT_FALSE(us.empty());
    EXPECT_EQ(csv_of(si_translation_folder(program) + "/" + name), us);
  }
  EXPECT_GE(charts, 2);
}

}  // namespace pave::testing_support
