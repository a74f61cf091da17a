// rigidpave --design: the whole JSON of the shipped examples against their reviewed
// files, the JSON of every example and recorded-session design against the numbers
// of its disk report, and the notes on standard error.
#include "support/design_outputs.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_run.hpp"
#include "support/scratch_directory.hpp"
#include "support/si_translations.hpp"

namespace pave::rigid {
namespace {

using testing_support::DesignCase;
using testing_support::DesignOutputs;
using testing_support::ReportText;
using testing_support::shows;
using testing_support::trimmed_text;
using testing_support::words;

const std::string kCatalogueName = "RCRAFT.ZBX";
constexpr std::size_t npos = ReportText::npos;
const char* const kAreaKeys[3] = {"critical", "noncritical", "edge"};

class RigidDesignOutputs : public testing_support::ScratchDirectoryTest {};

TEST_F(RigidDesignOutputs, ShippedExamplesWriteOnlyTheirFailedChecksOnStandardError) {
  testing_support::check_examples_write_only_failed_checks_on_standard_error("rigidpave",
                                                                             kCatalogueName);
}

TEST_F(RigidDesignOutputs, SiTranslationsOfTheExamplesDesignTheSame) {
  testing_support::check_si_translations_design_the_same("rigidpave", kCatalogueName);
}

TEST_F(RigidDesignOutputs, SiTranslationsOfTheChartExamplesDrawTheSame) {
  testing_support::check_si_chart_translations_draw_the_same("rigidpave", kCatalogueName);
}

TEST_F(RigidDesignOutputs, ShippedExamplesGiveTheirReviewedJson) {
  testing_support::check_examples_give_their_expected_json("rigidpave", kCatalogueName);
}

// A row of slab results after its label: the thickness, the steel area, the slab
// length (with steel) or the joint spacing text (without), the minimum dowel length,
// the maximum dowel spacing and the dowel diameter.
void expect_slab_row(const std::string& line, const std::string& label, float thickness,
                     const Json& steel, const Json& dowels) {
  SCOPED_TRACE(line);
  const std::vector<std::string> all = words(line);
  const std::size_t skip = words(label).size();
  ASSERT_GE(all.size(), skip + 6);
  const std::vector<std::string> values(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
  const std::size_t n = values.size();
  EXPECT_TRUE(shows(values[0], thickness)) << "thickness";
  const float area = steel["steel_area_sq_in_per_ft"].get<float>();
  EXPECT_TRUE(shows(values[1], area)) << "steel area";
  const std::vector<std::string> middle(values.begin() + 2, values.end() - 3);
  if (area > 0.0f) {
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_TRUE(shows(middle[0], steel["slab_length_ft"].get<float>())) << "slab length";
  } else {
    // "12.5 TO 15" ft, or one spacing ("20") where both bounds are the same.
    const float shortest = dowels["shortest_joint_spacing_ft"].get<float>();
    const float longest = dowels["longest_joint_spacing_ft"].get<float>();
    if (shortest == longest) {
      ASSERT_EQ(middle.size(), 1u);
      EXPECT_TRUE(shows(middle[0], longest)) << "joint spacing";
    } else {
      ASSERT_EQ(middle.size(), 3u);
      EXPECT_TRUE(shows(middle[0], shortest)) << "shortest joint spacing";
      EXPECT_EQ(middle[1], "TO");
      EXPECT_TRUE(shows(middle[2], longest)) << "longest joint spacing";
    }
  }
  EXPECT_TRUE(shows(values[n - 3], dowels["min_dowel_length_in"].get<float>())) << "length";
  EXPECT_TRUE(shows(values[n - 2], dowels["max_dowel_spacing_in"].get<float>())) << "spacing";
  EXPECT_TRUE(shows(values[n - 1], dowels["dowel_diameter_in"].get<float>())) << "diameter";
}

// The line after a row: a computed value in parentheses exactly when the shown one
// was raised to its minimum.
void expect_marker(const std::string& line, bool raised, float computed) {
  const std::string text = trimmed_text(line);
  EXPECT_EQ(text.starts_with('('), raised) << "marker line '" << line << "'";
  if (raised && text.starts_with('(')) {
    EXPECT_TRUE(shows(text, computed)) << "computed value";
  }
}

void expect_new_pavement(const ReportText& report, const Json& areas) {
  const std::size_t table = report.find("TRAF  REQD");
  ASSERT_NE(table, npos);
  std::size_t row = table;
  for (const char* key : kAreaKeys) {
    SCOPED_TRACE(key);
    const Json& area = areas[key];
    const std::string label = area["label"].get<std::string>();
    row = report.find_row(label, row);
    ASSERT_NE(row, npos);
    expect_slab_row(report.line(row), label, area["shown_thickness_in"].get<float>(), area["steel"],
                    area["dowels_and_joints"]);
    expect_marker(report.line(row + 1), area["subminimal"].get<bool>(),
                  area["rounded_thickness_in"].get<float>());
  }
}

void expect_overlay(const ReportText& report, const Json& areas) {
  std::vector<std::size_t> titles;
  for (const char* key : kAreaKeys) {
    titles.push_back(report.find_row("RESULTS FOR " + areas[key]["label"].get<std::string>(),
                                     titles.empty() ? 0 : titles.back()));
    ASSERT_NE(titles.back(), npos) << key;
  }
  titles.push_back(report.lines().size());
  for (std::size_t a = 0; a < 3; ++a) {
    SCOPED_TRACE(kAreaKeys[a]);
    const Json& area = areas[kAreaKeys[a]];
    const std::size_t begin = titles[a];
    const std::size_t end = titles[a + 1];
    // The required thickness, with its marker straight after it.
    const std::string& required_line = report.line(report.next_text(begin));
    const std::size_t arrow = required_line.find("REQUIRED THICKNESS OF NEW PAVEMENT ==> ");
    ASSERT_NE(arrow, std::string::npos) << required_line;
    const std::string shown_and_marker = required_line.substr(arrow + 39);
    const Json& required = area["required"];
    EXPECT_TRUE(shows(shown_and_marker.substr(0, 5), required["shown_in"].get<float>()));
    expect_marker(shown_and_marker.substr(5), required["raised_to_minimum"].get<bool>(),
                  required["computed_in"].get<float>());
    // The rigid overlays, the partially bonded one only where the report has it.
    for (const auto& [label, key] :
         {std::pair{"PART BND", "partially_bonded"}, std::pair{"NO BOND", "unbonded"}}) {
      SCOPED_TRACE(label);
      const std::size_t row = report.find_row(label, begin);
      const bool shown = row < end;
      EXPECT_EQ(shown, !area[key].is_null());
      if (!shown || area[key].is_null()) continue;
      const Json& overlay = area[key];
      expect_slab_row(report.line(row), label, overlay["shown_in"].get<float>(), overlay["steel"],
                      overlay["dowels_and_joints"]);
      expect_marker(report.line(row + 1), overlay["raised_to_minimum"].get<bool>(),
                    overlay["computed_in"].get<float>());
    }
    const std::size_t flexible_row = report.find_row("FLEXIBLE", begin);
    ASSERT_LT(flexible_row, end);
    const std::vector<std::string> flexible = words(report.line(flexible_row));
    ASSERT_EQ(flexible.size(), 2u);
    const Json& overlay = area["flexible"];
    EXPECT_TRUE(shows(flexible[1], overlay["shown_in"].get<float>())) << "flexible";
    expect_marker(report.line(flexible_row + 1), overlay["raised_to_minimum"].get<bool>(),
                  overlay["computed_in"].get<float>());
  }
}

// The report of a regular design against its JSON.
void expect_regular_report(const ReportText& report, const Json& json) {
  const Json& inputs = json["inputs"];
  const Json& results = json["results"];
  const Json& mix = results["mix"];
  ASSERT_EQ(mix.size(), inputs["mix"].size());
  ASSERT_FALSE(mix.empty());
  if (!inputs["project_title"].get<std::string>().empty()) {
    EXPECT_NE(report.find(inputs["project_title"].get<std::string>()), npos);
  }

  // The foundation and the frost data.
  const int frost_code = inputs["frost_code"].get<int>();
  const auto frost = report.value("FROST CODE");
  ASSERT_TRUE(frost);
  EXPECT_EQ(words(*frost).back(), std::to_string(frost_code));
  const auto k = report.value(frost_code == 0 ? "SUBGRADE K" : "FROST INDEX OF REACTION");
  ASSERT_TRUE(k);
  EXPECT_TRUE(shows(words(*k).front(), results["design_subgrade_k_pci"].get<float>()));
  const std::vector<std::string> k_on_bases = report.values("K AT SURF OF BASE");
  const Json& k_on_layers = results["k_on_base_layers_pci"];
  ASSERT_EQ(k_on_bases.size(), k_on_layers.size());
  for (std::size_t l = 0; l < k_on_bases.size(); ++l) {
    EXPECT_TRUE(shows(k_on_bases[l], k_on_layers[l].get<float>())) << "k on base " << l + 1;
  }
  if (!k_on_layers.empty()) {
    EXPECT_EQ(k_on_layers.back(), results["k_used_in_design_pci"]);
  }
  const float depth = inputs["derived"]["frost_penetration_in"].get<float>();
  const std::vector<std::string> depths = report.values("FROST PENETRATION");
  EXPECT_EQ(depths.size(), results.contains("new_pavement") ? 2u : 1u);
  for (const std::string& shown : depths) EXPECT_TRUE(shows(shown, depth)) << "frost penetration";
  const std::vector<std::string> parts = report.values("65% OF FROST PENETRATION");
  EXPECT_EQ(parts.size(), frost_code == 0 ? 1u : 0u);
  for (const std::string& shown : parts) EXPECT_TRUE(shows(shown, 0.65f * depth)) << "65 %";

  // The equivalent departures table, for a mix of two or more entries.
  testing_support::expect_equivalent_departures_table(report, mix, "EQUIV DEPART", 9, 22);

  // The controlling aircraft.
  const Json& controlling = results["controlling_aircraft"];
  const int entry = controlling["entry"].get<int>();
  ASSERT_GE(entry, 1);
  ASSERT_LE(entry, static_cast<int>(mix.size()));
  EXPECT_EQ(controlling["aircraft"], mix[entry - 1]["aircraft"]);
  EXPECT_EQ(controlling["load_lb"], mix[entry - 1]["load_lb"]);
  const std::size_t block = report.find("CONTROLLING AIRCRAFT");
  ASSERT_NE(block, npos);
  const std::string& line = report.line(report.find("   DESIGN LOAD = ", block));
  EXPECT_EQ(trimmed_text(line.substr(12, 12)), controlling["aircraft"]);
  const std::size_t load = line.find('=') + 1;
  const std::size_t departures = line.find('=', load) + 1;
  EXPECT_TRUE(shows(words(line.substr(load)).front(), controlling["load_lb"].get<float>()));
  EXPECT_TRUE(
      shows(line.substr(departures), controlling["equivalent_annual_departures"].get<float>()));

  // The results: a new pavement or an overlay, each exactly when the JSON has it.
  const bool overlay = inputs["pavement_type"] == "overlay";
  EXPECT_EQ(inputs.contains("overlay"), overlay);
  ASSERT_EQ(results.contains("overlay"), overlay);
  ASSERT_EQ(results.contains("new_pavement"), !overlay);
  EXPECT_EQ(report.find("RESULTS FOR CRITICAL TRAFFIC AREA") != npos, overlay);
  EXPECT_EQ(report.find("TRAF  REQD") != npos, !overlay);
  if (overlay) {
    expect_overlay(report, results["overlay"]["areas"]);
  } else {
    expect_new_pavement(report, results["new_pavement"]);
  }
}

// The report of a light-aircraft design against its JSON.
void expect_light_report(const ReportText& report, const Json& json) {
  const Json& inputs = json["inputs"];
  const Json& results = json["results"];
  ASSERT_EQ(inputs["mix"].size(), 1u);
  EXPECT_TRUE(shows(report.value("LIGHT AIRCRAFT LOAD"), inputs["mix"][0]["load_lb"].get<float>()));
  const Json& soil = inputs["light_aircraft"];
  EXPECT_EQ(report.value("a. CLASSIFICATION"),
            trimmed_text(soil["soil_classification"].get<std::string>()));
  EXPECT_EQ(report.value("b. DRAINAGE"), soil["drainage"].get<std::string>());
  EXPECT_EQ(report.value("c. FROST"), soil["frost"].get<std::string>());
  EXPECT_TRUE(
      shows(report.value("CONCRETE THICKNESS"), results["concrete_thickness_in"].get<float>()));
  const auto subbase = report.value("SUBBASE THICKNESS");
  EXPECT_EQ(subbase.has_value(), results["subbase_required"].get<bool>());
  if (subbase) {
    EXPECT_EQ(words(*subbase).back(), "MINIMUM");
    EXPECT_TRUE(
        shows(words(*subbase).front(), results["minimum_subbase_thickness_in"].get<float>()));
  }
}

// Every shipped example and every design file of a recorded session: the numbers of
// the disk report are those of the JSON of the same run, at the report's rounding.
TEST_F(RigidDesignOutputs, JsonAgreesWithTheDiskReport) {
  testing_support::check_json_agrees_with_disk_report("rigidpave", kCatalogueName, 6,
                                                      expect_light_report, expect_regular_report);
}

// A mix whose middle entry alone has a slab iteration that does not close: the note
// names that entry and no other, with the controlling slab that follows from it;
// the JSON marks the same entry.
TEST_F(RigidDesignOutputs, NotClosingNoteNamesOnlyTheEntryThatDidNotClose) {
  std::ofstream("mix.toml") << "subgrade_k = 300\nflexural_strength = 700\n"
                               "[[mix]]\naircraft = \"SMALL-20\"\nload = 20000\ndepartures = 500\n"
                               "[[mix]]\naircraft = \"OSCILLATOR\"\nload = 300000\n"
                               "departures = 875\n"
                               "[[mix]]\naircraft = \"SMALL-20\"\ndepartures = 100\n";
  const DesignOutputs outputs = testing_support::run_design(
      {"mix", "mix.toml",
       std::string(PAVE_SOURCE_DIR) +
           "/tests/sessions/rigidpave/thickness_not_closing/catalogue/RCRAFT.ZBX"});
  EXPECT_EQ(outputs.run.exit_status, 0);
  EXPECT_EQ(outputs.run.errors,
            "rigidpave: note: the slab thickness iteration of mix entry 2 did not close; the "
            "last value, 8.891889 in, is used\n"
            "rigidpave: note: the slab thickness iteration of the controlling aircraft did not "
            "close; the last value, 8.901364 in, is used\n");
  testing_support::expect_notes_on_standard_error("rigidpave", outputs);
  const Json& mix = outputs.json["results"]["mix"];
  ASSERT_EQ(mix.size(), 3u);
  EXPECT_TRUE(mix[0]["slab"]["closed"].get<bool>());
  EXPECT_FALSE(mix[1]["slab"]["closed"].get<bool>());
  EXPECT_TRUE(mix[2]["slab"]["closed"].get<bool>());
}

// A depth of frost penetration outside its table. A design file keeps the degree
// days and the dry density within the table (200 to 4500, 100 to 150), as the dialogue
// does, so the inputs of a good file are moved beyond it before they are mapped:
// the exact note line, the JSON fields, and the depth the report shows (0).
TEST_F(RigidDesignOutputs, FrostLookupFailureIsNoted) {
  const std::string path = std::string(PAVE_SOURCE_DIR) + "/data/" + kCatalogueName;
  Catalogue catalogue;
  load_aircraft_file(catalogue, path);
  std::ofstream("frost.toml") << "frost_code = 2\ndegree_days = 4500\ndry_density = 120\n"
                                 "flexural_strength = 700\n"
                                 "[[mix]]\naircraft = \"B-737-800\"\ndepartures = 3000\n";
  const RigidDesignFileResult read =
      read_rigid_design_file("frost.toml", rigid_catalogue(catalogue));
  ASSERT_TRUE(read.inputs);
  RigidRunInputs run = *read.inputs;
  EXPECT_FALSE(run.frost_lookup_failed);
  run.inputs.degree_days = 4501.0f;
  complete_rigid_run_inputs(run);
  EXPECT_TRUE(run.frost_lookup_failed);

  std::ostringstream errors;
  DesignRunChannels channels("rigidpave", errors);
  const RigidRunResults result = rigid_run_results(catalogue, run);
  write_rigid_report(catalogue, run, result, channels.console());
  const ReportText report(channels.finish());
  const Json json = rigid_results_json(catalogue, path, run, result);
  std::ostringstream out;
  DesignRunOptions options;
  options.design_file = "frost.toml";
  frame::RunOutputs outputs("rigidpave", false, errors);
  EXPECT_EQ(deliver_design_run("rigidpave", options, "", json_text(json),
                               rigid_run_notes(run, result), false, outputs, out, errors),
            0);
  EXPECT_EQ(errors.str(),
            "rigidpave: note: the depth of frost penetration is outside its table (interpolation "
            "failure); the report shows 0\n");
  EXPECT_TRUE(json["inputs"]["derived"]["frost_lookup_failed"].get<bool>());
  EXPECT_EQ(json["inputs"]["derived"]["frost_penetration_in"].get<float>(), 0.0f);
  EXPECT_EQ(json["notes"].size(), 1u);
  const std::vector<std::string> depths = report.values("FROST PENETRATION");
  EXPECT_EQ(depths.size(), 2u);
  for (const std::string& shown : depths) EXPECT_EQ(shown, ".00");
}

}  // namespace
}  // namespace pave::rigid
