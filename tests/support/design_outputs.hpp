// The outputs of design runs compared whole: the JSON results against a reviewed
// expected file, and the numbers of the disk report read back so that each program's
// tests can check them against the JSON of the same run. Both programs' tests use it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/units.hpp"
#include "common/files/json_results.hpp"
#include "common/version.hpp"
#include "support/program_run.hpp"

namespace pave::testing_support {

// A design file and the catalogue it is run with.
struct DesignCase {
  std::string name;  // the file name without .toml
  std::string design;
  std::string catalogue;
};

// The design files of a folder, in name order; chart files (chart_*) are left out,
// being drawn by --chart.
inline std::vector<std::filesystem::path> design_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".toml") continue;
    if (entry.path().filename().string().starts_with("chart_")) continue;
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The shipped examples of `program`, run with its shipped catalogue data/CATALOGUE.
inline std::vector<DesignCase> shipped_examples(const std::string& program,
                                                const std::string& catalogue) {
  const std::string root = PAVE_SOURCE_DIR;
  std::vector<DesignCase> cases;
  for (const auto& file : design_files(root + "/examples/" + program)) {
    cases.push_back({file.stem().string(), file.string(), root + "/data/" + catalogue});
  }
  return cases;
}

// The design files of recorded sessions (tests/design/PROGRAM), each run with the
// catalogue of its session, or the shared one of the program's sessions.
inline std::vector<DesignCase> session_designs(const std::string& program,
                                               const std::string& catalogue) {
  const std::string sessions = std::string(PAVE_SOURCE_DIR) + "/tests/sessions/" + program;
  std::vector<DesignCase> cases;
  for (const auto& file : design_files(std::string(PAVE_SOURCE_DIR) + "/tests/design/" + program)) {
    const std::string name = file.stem().string();
    std::string path = sessions + "/" + name + "/catalogue/" + catalogue;
    if (!std::filesystem::exists(path)) path = sessions + "/catalogue/" + catalogue;
    cases.push_back({name, file.string(), path});
  }
  return cases;
}

// A design run with its disk report and its JSON.
struct DesignOutputs {
  ProgramRun run;
  std::string report;
  Json json;
};

// Runs the design in the working directory with --report and --json; the files it
// writes are removed again.
inline DesignOutputs run_design(const DesignCase& c) {
  DesignOutputs outputs;
  outputs.run = run_program(PAVE_PROGRAM, std::chrono::seconds(30),
                            {"--design", c.design, "--catalogue", c.catalogue, "--report", "REPORT",
                             "--force", "--json", "out.json"});
  outputs.report = whole_file("REPORT");
  const std::string json = whole_file("out.json");
  if (!json.empty()) outputs.json = Json::parse(json);
  std::filesystem::remove("REPORT");
  std::filesystem::remove("out.json");
  return outputs;
}

// The date of the runs whose JSON is compared with a reviewed file, as
// SOURCE_DATE_EPOCH gives it (2027-01-01T00:00:00 UTC).
inline constexpr const char* kFixedRunEpoch = "1798761600";

// SOURCE_DATE_EPOCH set to `seconds` while it lives, as it was afterwards.
class SourceDateEpoch {
 public:
  explicit SourceDateEpoch(const char* seconds) {
    if (const char* old = std::getenv("SOURCE_DATE_EPOCH")) before_ = old;
    setenv("SOURCE_DATE_EPOCH", seconds, 1);
  }
  ~SourceDateEpoch() {
    if (before_) {
      setenv("SOURCE_DATE_EPOCH", before_->c_str(), 1);
    } else {
      unsetenv("SOURCE_DATE_EPOCH");
    }
  }
  SourceDateEpoch(const SourceDateEpoch&) = delete;
  SourceDateEpoch& operator=(const SourceDateEpoch&) = delete;

 private:
  std::optional<std::string> before_;
};

// The JSON with what differs between builds and machines made fixed: the catalogue
// path relative to the source tree, and the version (checked to be the build's) at
// the top and in the run block. The date of the run block is fixed by running with
// SOURCE_DATE_EPOCH.
inline Json normalised(Json json) {
  EXPECT_EQ(json["version"], kVersion);
  json["version"] = "<version>";
  if (json.contains("run")) {
    EXPECT_EQ(json["run"]["version"], kVersion);
    json["run"]["version"] = "<version>";
  }
  const std::string prefix = std::string(PAVE_SOURCE_DIR) + "/";
  const std::string catalogue = json["catalogue"].get<std::string>();
  if (catalogue.starts_with(prefix)) json["catalogue"] = catalogue.substr(prefix.size());
  return json;
}

// One line per difference between two JSON values: the path, the expected value and
// the value found. Numbers compare as the floats they read back as, and integers and
// reals are told apart; the order of the keys of an object does not count.
inline void json_differences(const Json& expected, const Json& actual, const std::string& path,
                             std::vector<std::string>& out) {
  const std::string where = path.empty() ? "/" : path;
  if (expected.type() != actual.type()) {
    out.push_back(where + ": expected " + expected.dump() + ", found " + actual.dump());
    return;
  }
  if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) {
        out.push_back(path + "/" + key + ": missing, expected " + value.dump());
      } else {
        json_differences(value, actual[key], path + "/" + key, out);
      }
    }
    for (const auto& [key, value] : actual.items()) {
      if (!expected.contains(key)) out.push_back(path + "/" + key + ": unexpected " + value.dump());
    }
  } else if (expected.is_array()) {
    if (expected.size() != actual.size()) {
      out.push_back(where + ": expected " + std::to_string(expected.size()) + " elements, found " +
                    std::to_string(actual.size()));
    }
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
      json_differences(expected[i], actual[i], path + "/" + std::to_string(i), out);
    }
  } else if (expected != actual) {
    out.push_back(where + ": expected " + expected.dump() + ", found " + actual.dump());
  }
}

// Compares `actual` with the JSON of the reviewed file `expected_file`. With UPDATE=1
// in the environment the file is rewritten from `actual` instead (review it before use).
inline void expect_json_file(const std::string& expected_file, const Json& actual) {
  const char* update = std::getenv("UPDATE");
  if (update != nullptr && std::string_view(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(expected_file).parent_path());
    std::ofstream(expected_file, std::ios::binary) << json_text(actual);
    return;
  }
  const std::string text = whole_file(expected_file);
  ASSERT_FALSE(text.empty()) << "no expected file " << expected_file
                             << " (UPDATE=1 writes it from the run; review it)";
  std::vector<std::string> differences;
  json_differences(Json::parse(text), actual, "", differences);
  std::string listed;
  for (const std::string& line : differences) listed += "  " + line + "\n";
  EXPECT_TRUE(differences.empty()) << expected_file << " differs from the run:\n" << listed;
}

// The folder of the reviewed JSON of the shipped examples of `program`.
inline std::string expected_json_folder(const std::string& program) {
  return std::string(PAVE_SOURCE_DIR) + "/tests/design/" + program + "/examples";
}

// The lines "<program>: note: <message>" of the failed design checks of a run's JSON.
inline std::string failed_check_notes(const std::string& program, const Json& json) {
  std::string notes;
  for (const Json& check : json["checks"]) {
    if (!check["passed"].get<bool>()) {
      notes += program + ": note: " + check["message"].get<std::string>() + "\n";
    }
  }
  return notes;
}

// Every shipped example of `program` runs with exit status 0, has no notes, and writes
// nothing on standard error but the notes of its failed design checks.
inline void check_examples_write_only_failed_checks_on_standard_error(
    const std::string& program, const std::string& catalogue) {
  const std::vector<DesignCase> examples = shipped_examples(program, catalogue);
  EXPECT_GE(examples.size(), 3u);
  for (const DesignCase& c : examples) {
    SCOPED_TRACE(c.design);
    const DesignOutputs outputs = run_design(c);
    EXPECT_EQ(outputs.run.exit_status, 0);
    EXPECT_TRUE(outputs.json["notes"].empty());
    EXPECT_EQ(outputs.run.errors, failed_check_notes(program, outputs.json));
  }
}

// The whole JSON of every shipped example of `program` is its reviewed file
// NAME.json, and every reviewed file has its example.
inline void check_examples_give_their_expected_json(const std::string& program,
                                                    const std::string& catalogue) {
  const SourceDateEpoch fixed_date(kFixedRunEpoch);
  const std::vector<DesignCase> examples = shipped_examples(program, catalogue);
  EXPECT_GE(examples.size(), 3u);
  std::vector<std::string> names;
  for (const DesignCase& c : examples) {
    SCOPED_TRACE(c.design);
    names.push_back(c.name + ".json");
    const DesignOutputs outputs = run_design(c);
    ASSERT_EQ(outputs.run.exit_status, 0) << outputs.run.errors;
    expect_json_file(expected_json_folder(program) + "/" + names.back(), normalised(outputs.json));
  }
  std::error_code no_folder;
  for (const auto& entry :
       std::filesystem::directory_iterator(expected_json_folder(program), no_folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end())
        << entry.path() << " belongs to no shipped example";
  }
}

// Standard error holds the notes of the JSON, one line each, then the message of each
// failed design check as a note, and nothing else.
inline void expect_notes_on_standard_error(const std::string& program, const DesignOutputs& run) {
  std::string notes;
  for (const Json& note : run.json["notes"]) {
    notes += program + ": note: " + note.get<std::string>() + "\n";
  }
  EXPECT_EQ(run.run.errors, notes + failed_check_notes(program, run.json));
}

// Reading a report back.

inline std::string trimmed_text(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

// The blank-separated words of a text.
inline std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while ((i = text.find_first_not_of(' ', i)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    out.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

// The lines of a report, with the ways of finding its values.
class ReportText {
 public:
  static constexpr std::size_t npos = std::string::npos;

  // The lines of `text`, without their carriage returns and the page ejects.
  explicit ReportText(const std::string& text) {
    std::string line;
    for (const char c : text) {
      if (c == '\n') {
        lines_.push_back(line);
        line.clear();
      } else if (c != '\r' && c != '\f') {
        line += c;
      }
    }
    if (!line.empty()) lines_.push_back(line);
  }

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& line(std::size_t i) const { return lines_.at(i); }

  // The first line at or after `from` that holds `text`, or npos.
  std::size_t find(std::string_view text, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines_.size(); ++i) {
      if (lines_[i].find(text) != std::string::npos) return i;
    }
    return npos;
  }
  // Every line that holds `text`.
  std::vector<std::size_t> find_all(std::string_view text) const {
    std::vector<std::size_t> found;
    for (std::size_t i = find(text); i != npos; i = find(text, i + 1)) found.push_back(i);
    return found;
  }
  // The first line at or after `from` that starts with `label` as a whole word (after
  // its blanks), or npos: the row of a table.
  std::size_t find_row(std::string_view label, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines_.size(); ++i) {
      const std::string text = trimmed_text(lines_[i]);
      if (text == label || text.starts_with(std::string(label) + " ")) return i;
    }
    return npos;
  }
  // The first line after `from` that is not blank, or npos.
  std::size_t next_text(std::size_t from) const {
    for (std::size_t i = from + 1; i < lines_.size(); ++i) {
      if (!trimmed_text(lines_[i]).empty()) return i;
    }
    return npos;
  }

  // The values of the lines "LABEL = value" (also "==>"), in report order. The
  // line starts with the label, after its blanks and an item number "< n >"; the
  // value is the rest of the line after the '=' and '>' signs, without its blanks.
  std::vector<std::string> values(std::string_view label) const {
    std::vector<std::string> found;
    for (const std::string& line : lines_) {
      std::string_view text = line;
      text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
      if (text.starts_with('<')) {
        const std::size_t close = text.find('>');
        if (close == std::string_view::npos) continue;
        text.remove_prefix(close + 1);
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
      }
      if (!text.starts_with(label)) continue;
      text.remove_prefix(label.size());
      const std::size_t sign = text.find_first_not_of(' ');
      if (sign == std::string_view::npos || text[sign] != '=') continue;
      text.remove_prefix(std::min(text.find_first_not_of("=> ", sign), text.size()));
      found.push_back(trimmed_text(text));
    }
    return found;
  }
  // The value of the one line with the label, or nothing when there is none.
  std::optional<std::string> value(std::string_view label) const {
    const std::vector<std::string> found = values(label);
    EXPECT_LE(found.size(), 1u) << "more than one line " << label;
    if (found.empty()) return std::nullopt;
    return found.front();
  }

 private:
  std::vector<std::string> lines_;
};

// A results document of an SI design file in US units, for the checks written for US
// documents: every key with an SI unit suffix renamed to its US one and its numbers
// divided by the factor (the longest suffix counts); a US document as it is.
inline Json in_us_units(const Json& value, const units::Conversion* unit = nullptr) {
  if (value.is_number() && unit != nullptr) {
    return Json(static_cast<float>(value.get<double>() / unit->factor));
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(in_us_units(item, unit));
    return out;
  }
  if (!value.is_object()) return value;
  Json out = Json::object();
  for (const auto& [key, item] : value.items()) {
    if (key == "units") continue;
    const units::Conversion* found = unit;
    std::string name = key;
    if (unit == nullptr) {
      for (const units::Conversion& c : units::conversions()) {
        const std::string suffix = "_" + std::string(c.si_suffix);
        const bool ends = key == c.si_suffix || key.ends_with(suffix);
        if (ends && (found == nullptr || c.si_suffix.size() > found->si_suffix.size())) found = &c;
      }
      if (found != nullptr) {
        name = key.substr(0, key.size() - found->si_suffix.size()) + std::string(found->us_suffix);
      }
    }
    out[name] = in_us_units(item, found);
  }
  return out;
}

// Every shipped example and every design file of a recorded session of `program`: the
// numbers of the disk report are those of the JSON of the same run, at the report's
// rounding, as `check_light` and `check_regular` read them, and standard error holds
// the JSON's notes.
template <class CheckLight, class CheckRegular>
void check_json_agrees_with_disk_report(const std::string& program,
                                        const std::string& catalogue_name, std::size_t at_least,
                                        CheckLight check_light, CheckRegular check_regular) {
  std::vector<DesignCase> cases = shipped_examples(program, catalogue_name);
  const std::vector<DesignCase> sessions = session_designs(program, catalogue_name);
  cases.insert(cases.end(), sessions.begin(), sessions.end());
  EXPECT_GE(cases.size(), at_least);
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.design);
    DesignOutputs outputs = run_design(c);
    ASSERT_EQ(outputs.run.exit_status, 0) << outputs.run.errors;
    if (outputs.json.value("units", "US") == "SI") outputs.json = in_us_units(outputs.json);
    const ReportText report(outputs.report);
    ASSERT_FALSE(report.lines().empty());
    if (outputs.json["inputs"]["light_aircraft_design"].get<bool>()) {
      check_light(report, outputs.json);
    } else {
      check_regular(report, outputs.json);
    }
    expect_notes_on_standard_error(program, outputs);
  }
}

// The number of decimals of a number as a report shows it ("4207." 0, ".15" 2).
inline int shown_decimals(std::string_view shown) {
  const std::size_t point = shown.find('.');
  if (point == std::string_view::npos) return 0;
  int decimals = 0;
  for (std::size_t i = point + 1; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i) {
    ++decimals;
  }
  return decimals;
}

// A shown number without the parentheses of a subminimal value around it; nothing
// when the text is not a number.
inline std::optional<double> shown_number(std::string_view shown) {
  std::string text = trimmed_text(shown);
  if (text.starts_with('(') && text.ends_with(')'))
    text = trimmed_text(text.substr(1, text.size() - 2));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return number;
}

// The report shows `value` as `shown`: the value rounded to the shown decimals as the
// report rounds (printf, ties to even on the binary value) is the shown number.
inline ::testing::AssertionResult shows(const std::string& shown, double value) {
  const std::optional<double> number = shown_number(shown);
  if (!number) return ::testing::AssertionFailure() << "'" << shown << "' is not a number";
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.*f", shown_decimals(shown), value);
  if (std::strtod(rounded, nullptr) == *number) return ::testing::AssertionSuccess();
  char message[128];
  std::snprintf(message, sizeof message, "' where the JSON has %.9g", value);
  return ::testing::AssertionFailure() << "the report shows '" << shown << message;
}
inline ::testing::AssertionResult shows(const std::optional<std::string>& shown, double value) {
  if (!shown) return ::testing::AssertionFailure() << "the report has no such line";
  return shows(*shown, value);
}

// The percent swell of a swelling class as the report prints it, "3 - 5" or "OVER 10",
// from the JSON's least_percent_swell and most_percent_swell (null for no bound).
inline std::string percent_swell_shown(const Json& swelling) {
  const auto whole = [](const Json& value) {
    return std::to_string(static_cast<int>(value.get<float>()));
  };
  if (swelling["most_percent_swell"].is_null()) {
    return "OVER " + whole(swelling["least_percent_swell"]);
  }
  return whole(swelling["least_percent_swell"]) + " - " + whole(swelling["most_percent_swell"]);
}

// The shown numbers add up to `total` within their rounding (half a unit of the last
// shown decimal each).
inline ::testing::AssertionResult adds_up_to(const std::vector<std::string>& shown, double total) {
  double sum = 0.0;
  double slack = 1e-4;
  for (const std::string& text : shown) {
    const std::optional<double> number = shown_number(text);
    if (!number) return ::testing::AssertionFailure() << "'" << text << "' is not a number";
    sum += *number;
    slack += 0.5 * std::pow(10.0, -shown_decimals(text));
  }
  if (std::abs(sum - total) <= slack) return ::testing::AssertionSuccess();
  char message[128];
  std::snprintf(message, sizeof message, "the shown values add up to %g where the JSON total is %g",
                sum, total);
  return ::testing::AssertionFailure() << message;
}

// The equivalent departures table of a report, which stands only for a mix of two or
// more entries: under its heading `heading` and the dashes, one row per mix entry with
// the aircraft (12 columns from `name_column`) and, from `values_column`, the load, the
// annual departures and the equivalent annual departures of the JSON's `mix`, then the
// closing dashes.
inline void expect_equivalent_departures_table(const ReportText& report, const Json& mix,
                                               std::string_view heading, std::size_t name_column,
                                               std::size_t values_column) {
  constexpr std::size_t npos = std::string::npos;
  const std::size_t table = report.find(heading);
  if (mix.size() == 1) {
    EXPECT_EQ(table, npos) << "no equivalent departures table for one aircraft";
    return;
  }
  ASSERT_NE(table, npos);
  std::size_t row = report.find("-----", table);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    SCOPED_TRACE("mix entry " + std::to_string(i + 1));
    row = report.next_text(row);
    ASSERT_NE(row, npos);
    const std::string& line = report.line(row);
    ASSERT_GE(line.size(), values_column) << line;
    EXPECT_EQ(trimmed_text(line.substr(name_column, 12)), mix[i]["aircraft"]);
    const std::vector<std::string> values = words(line.substr(values_column));
    ASSERT_EQ(values.size(), 3u) << line;
    EXPECT_TRUE(shows(values[0], mix[i]["load_lb"].get<float>())) << "load";
    EXPECT_TRUE(shows(values[1], mix[i]["annual_departures"].get<float>())) << "departures";
    EXPECT_TRUE(shows(values[2], mix[i]["equivalent_annual_departures"].get<float>()))
        << "equivalent departures";
  }
  EXPECT_EQ(trimmed_text(report.line(report.next_text(row))).find_first_not_of('-'), npos)
      << "the table ends after the last entry";
}

}  // namespace pave::testing_support
