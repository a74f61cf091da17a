// flexpave --design: the whole JSON of the shipped examples against their reviewed
// files, the JSON of every example and recorded-session design against the numbers
// of its disk report, and the notes on standard error.
#include "support/design_outputs.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "flexpave/core/light_design.hpp"
#include "support/scratch_directory.hpp"
#include "support/si_translations.hpp"

namespace pave::flex {
namespace {

using testing_support::adds_up_to;
using testing_support::DesignCase;
using testing_support::DesignOutputs;
using testing_support::ReportText;
using testing_support::shows;
using testing_support::trimmed_text;
using testing_support::words;

const std::string kCatalogueName = "FCRAFT.ZBX";
// The row returned by the report's find, find_row and next_text when nothing matches. It has to be
// ruled out before the result is used as a line index.
constexpr std::size_t npos = ReportText::npos;

// Adds nothing to its base. The last test writes its design file under a relative name and so
// needs the scratch directory.
class FlexDesignOutputs : public testing_support::ScratchDirectoryTest {};

// The work is done in shared support code; this test and the three after it only say which program
// and which catalogue name it applies to.
TEST_F(FlexDesignOutputs, ShippedExamplesWriteOnlyTheirFailedChecksOnStandardError) {
  testing_support::check_examples_write_only_failed_checks_on_standard_error("flexpave",
                                                                             kCatalogueName);
}

TEST_F(FlexDesignOutputs, SiTranslationsOfTheExamplesDesignTheSame) {
  testing_support::check_si_translations_design_the_same("flexpave", kCatalogueName);
}

TEST_F(FlexDesignOutputs, SiTranslationsOfTheChartExamplesDrawTheSame) {
  testing_support::check_si_chart_translations_draw_the_same("flexpave", kCatalogueName);
}

TEST_F(FlexDesignOutputs, ShippedExamplesGiveTheirReviewedJson) {
  testing_support::check_examples_give_their_expected_json("flexpave", kCatalogueName);
}

// The text after "DESIGN FOR " in the report heading.
std::string design_label(const ReportText& report) {
  // The line is trimmed first, so an indented heading still matches at its start. The prefix has
  // 11 characters, and cutting them from "DESIGN FOR MIXED AIRCRAFT" leaves "MIXED AIRCRAFT".
  for (const std::string& line : report.lines()) {
    const std::string text = trimmed_text(line);
    if (text.starts_with("DESIGN FOR ")) return trimmed_text(text.substr(11));
  }
  // A report without the heading gives an empty label, which then fails the caller's comparison
  // with an aircraft name.
  return "";
}

// The depth of frost penetration and its 65 %, whose labels `depth_label` and
// "65% OF FROST PENETRATION" the report shows only when `shown`.
void expect_frost_penetration(const ReportText& report, const Json& inputs,
                              const std::string& depth_label, bool shown) {
  // Read before anything is known about the report, so the JSON must hold the depth even where the
  // report leaves it out.
  const float depth = inputs["derived"]["frost_penetration_in"].get<float>();
  const auto depth_line = report.value(depth_label);
  const auto part_line = report.value("65% OF FROST PENETRATION");
  // Presence is checked in both directions: a line missing when it should be shown fails, and so
  // does one printed when it should not be. The values are compared only where a line exists.
  EXPECT_EQ(depth_line.has_value(), shown) << depth_label;
  EXPECT_EQ(part_line.has_value(), shown);
  if (depth_line) {
    EXPECT_TRUE(shows(depth_line, depth)) << depth_label;
  }
  if (part_line) {
    // The share is taken from the unrounded depth of the JSON. Starting from the printed depth
    // could move the last digit.
    EXPECT_TRUE(shows(part_line, 0.65f * depth)) << "65% of the depth";
  }
}

// The thickness table whose heading is at `heading`: per traffic area the surface,
// the base and the subbases (top subbase first), adding up to the area's total.
// `subminimal_base` (the main table only): the parenthesised base under the critical
// row, 0 for none.
void expect_area_table(const ReportText& report, std::size_t heading, const Json& areas,
                       std::size_t subbase_count, const float* subminimal_base) {
  // Each search starts from the row found before it, so the areas must come in this order below
  // the heading. Starting at the heading also keeps the rows of the first table from being taken
  // for those of the second.
  std::size_t row = heading;
  for (const char* key : {"critical", "noncritical", "edge"}) {
    SCOPED_TRACE(key);
    const Json& area = areas[key];
    row = report.find_row(area["label"].get<std::string>(), row);
    // A failed ASSERT leaves only this function; the calling function carries on with its next
    // checks.
    ASSERT_NE(row, npos);
    std::vector<std::string> values = words(report.line(row));
    // The area label takes up one word of the row. Once it is gone, index 0 is the surface.
    values.erase(values.begin());
    // Surface and base make 2, so a design with two subbases has four values. The total has no
    // column of its own.
    ASSERT_EQ(values.size(), 2 + subbase_count) << report.line(row);
    EXPECT_TRUE(shows(values[0], area["surface_in"].get<float>())) << "surface";
    EXPECT_TRUE(shows(values[1], area["base_in"].get<float>())) << "base";
    for (std::size_t j = 0; j < subbase_count; ++j) {
      // The JSON counts from subbase 1 while the report prints from the top, so the index runs
      // backwards. With two subbases, values[2] is compared with subbases_in[1] and values[3] with
      // subbases_in[0].
      EXPECT_TRUE(shows(values[2 + j], area["subbases_in"][subbase_count - 1 - j].get<float>()))
          << "subbase " << subbase_count - j;
    }
    // The printed thicknesses are summed and held against the JSON total, which ties the columns
    // together as well as checking each of them.
    EXPECT_TRUE(adds_up_to(values, area["total_in"].get<float>())) << "total";
    if (subminimal_base != nullptr && std::string(key) == "critical") {
      // The marker is taken by position, six characters from index 37 of the line after the
      // critical row, and that line must reach this far for substr to succeed.
      const std::string marker = report.line(row + 1).substr(37, 6);
      if (*subminimal_base == 0.0f) {
        EXPECT_EQ(trimmed_text(marker), "") << "no subminimal base";
      } else {
        EXPECT_TRUE(shows(marker, *subminimal_base)) << "subminimal base";
      }
    }
  }
}

// The report of a regular design against its JSON.
void expect_regular_report(const ReportText& report, const Json& json) {
  const Json& inputs = json["inputs"];
  const Json& results = json["results"];
  const Json& mix = results["mix"];
  // Both lists describe the same entries, so equal lengths are needed before a place in one can
  // stand for the same aircraft in the other.
  ASSERT_EQ(mix.size(), inputs["mix"].size());
  ASSERT_FALSE(mix.empty());
  EXPECT_EQ(design_label(report), mix.size() > 1 ? "MIXED AIRCRAFT" : mix[0]["aircraft"]);
  // An empty title is passed over, as searching for an empty text would prove nothing.
  if (!inputs["project_title"].get<std::string>().empty()) {
    EXPECT_NE(report.find(inputs["project_title"].get<std::string>()), npos);
  }
  // This report prints the frost depth for subgrade frost code 0 alone; with any other code both
  // lines must be absent.
  expect_frost_penetration(report, inputs, "DEPTH OF FROST PENETRATION",
                           inputs["subgrade_frost_code"] == 0);
  const float strength = inputs["subgrade_design_strength"].get<float>();
  // Above 0 the subgrade is in a frost group and its strength is printed as a support index. The
  // JSON has one field for both cases, so only the label searched for changes.
  const auto subgrade = inputs["subgrade_frost_code"].get<int>() > 0
                            ? report.value("FROST SUPPORT INDEX")
                            : report.value("SUBGRADE CBR");
  EXPECT_TRUE(shows(subgrade, strength)) << "subgrade strength";
  const Json& subbases = inputs["subbases"];
  EXPECT_TRUE(shows(report.value("NUMBER OF SUBBASES"), subbases.size()));
  for (std::size_t j = 0; j < subbases.size(); ++j) {
    const std::string label = "SUBBASE (" + std::to_string(j + 1) + ") ";
    // The subbase's own frost code decides the label, not the subgrade's. The second subbase is
    // looked up as "SUBBASE (2) FROST INDEX" or "SUBBASE (2) CBR".
    const auto shown = subbases[j]["frost_code"].get<int>() > 0
                           ? report.value(label + "FROST INDEX")
                           : report.value(label + "CBR");
    EXPECT_TRUE(shows(shown, subbases[j]["design_strength"].get<float>())) << label;
  }
  EXPECT_EQ(report.value("BASE TYPE"), inputs["base_item"].get<std::string>());

  // The equivalent departures table, for a mix of two or more entries.
  testing_support::expect_equivalent_departures_table(report, mix, "EQUIV.  ANNUAL", 8, 20);

  // The controlling aircraft.
  const Json& controlling = results["controlling_aircraft"];
  const int entry = controlling["entry"].get<int>();
  // The entry counts from 1 and is used as entry - 1 below, so both limits are asserted before the
  // mix is indexed.
  ASSERT_GE(entry, 1);
  ASSERT_LE(entry, static_cast<int>(mix.size()));
  EXPECT_EQ(controlling["aircraft"], mix[entry - 1]["aircraft"]);
  EXPECT_EQ(controlling["load_lb"], mix[entry - 1]["load_lb"]);
  const std::size_t block = report.find("CONTROLLING AIRCRAFT");
  ASSERT_NE(block, npos);
  // The search begins at the controlling block, so an earlier line with the same text is not
  // picked up.
  const std::string& line = report.line(report.find(" DESIGN LOAD = ", block));
  // The name stands in a fixed field of 12 characters from index 24; the load is whatever follows
  // the equals sign.
  EXPECT_EQ(trimmed_text(line.substr(24, 12)), controlling["aircraft"]);
  EXPECT_TRUE(shows(line.substr(line.find('=') + 1), controlling["load_lb"].get<float>()));
  EXPECT_TRUE(shows(report.value("DESIGN ANNUAL DEPARTURES"),
                    controlling["equivalent_annual_departures"].get<float>()));

  // The thickness tables: the design, and the stabilized section when asked for.
  const std::vector<std::size_t> tables = report.find_all("TRAF     SURFACE");
  const bool stabilized = results.contains("stabilized");
  // The number of headings must agree with the JSON before tables[1] is read. The stabilized
  // section's table is the second one.
  ASSERT_EQ(tables.size(), stabilized ? 2u : 1u);
  // Kept in a variable because expect_area_table takes a pointer, where null means that there is
  // no marker to check.
  const float subminimal = results["subminimal_base_in"].get<float>();
  {
    SCOPED_TRACE("thickness table");
    expect_area_table(report, tables[0], results["traffic_areas"], subbases.size(), &subminimal);
  }

  // The optional sections: each in the report exactly when the inputs ask for it and
  // the results hold it, with the values of its own block.
  EXPECT_EQ(inputs.contains("stabilized"), stabilized);
  EXPECT_EQ(report.find("THICKNESSES FOR STABILIZATION") != npos, stabilized);
  if (stabilized) {
    SCOPED_TRACE("stabilized section");
    ASSERT_TRUE(inputs.contains("stabilized"));
    const Json& materials = inputs["stabilized"];
    EXPECT_EQ(report.value("BASE STABILIZATION"), materials["base_material"].get<std::string>());
    // The subbase material is present only for a design that stabilizes subbases. Without it the
    // report must not print the line at all.
    if (materials.contains("subbase_material")) {
      EXPECT_EQ(report.value("SUBBASE STAB."), materials["subbase_material"].get<std::string>());
    } else {
      EXPECT_FALSE(report.value("SUBBASE STAB."));
    }
    const auto minimum = report.value("NOTE:  MIN. TOTAL PAVEMENT THICKNESS");
    ASSERT_TRUE(minimum);
    // Further text follows the thickness on this line, so only its first word is compared.
    EXPECT_TRUE(shows(words(*minimum).front(),
                      results["stabilized"]["minimum_total"]["thickness_in"].get<float>()));
    expect_area_table(report, tables[1], results["stabilized"]["traffic_areas"], subbases.size(),
                      nullptr);
  }

  const bool compaction = results.contains("compaction");
  EXPECT_EQ(inputs.contains("compaction"), compaction);
  const std::size_t compaction_block = report.find("C O M P A C T I O N");
  EXPECT_EQ(compaction_block != npos, compaction);
  if (compaction) {
    SCOPED_TRACE("compaction section");
    ASSERT_TRUE(inputs.contains("compaction"));
    // The design file says cohesionless where the report prints NONCOHESIVE, so the word is
    // translated before the search.
    const std::string soil =
        inputs["compaction"]["subgrade_soil"] == "cohesive" ? "COHESIVE" : "NONCOHESIVE";
    EXPECT_NE(report.find("COMPACTION REQUIREMENTS FOR " + soil + " ", compaction_block), npos);
    // Searching from the compaction heading matters, because the thickness tables earlier in the
    // report have a critical row too.
    const std::size_t row = report.find_row("CRITICAL", compaction_block);
    ASSERT_NE(row, npos);
    std::vector<std::string> values;
    for (const std::string& word : words(report.line(row))) {
      // What is left of the row are pairs of limits, from and to, and hence two values for each
      // depth.
      if (word != "CRITICAL" && word != "TO") values.push_back(word);
    }
    const Json& depths = results["compaction"]["depths_in"];
    ASSERT_EQ(values.size(), 2 * depths.size()) << report.line(row);
    for (std::size_t d = 0; d < depths.size(); ++d) {
      // Each layer starts where the one before it ends, and the first starts at 0. Depths of 10
      // and 25, for instance, must be printed as 0 to 10 and 10 to 25.
      EXPECT_TRUE(shows(values[2 * d], d == 0 ? 0 : depths[d - 1].get<int>())) << "from " << d;
      EXPECT_TRUE(shows(values[2 * d + 1], depths[d].get<int>())) << "to " << d;
    }
  }

  const bool swelling = results.contains("swelling");
  EXPECT_EQ(inputs.contains("swelling"), swelling);
  const std::size_t swelling_block = report.find("SUBGRADE TREATMENT FOR A SOIL HAVING A ");
  EXPECT_EQ(swelling_block != npos, swelling);
  if (swelling) {
    SCOPED_TRACE("swelling section");
    const Json& block = results["swelling"];
    const std::string& first = report.line(swelling_block);
    // The text searched for has 10 characters, so the sum points just past it, at the first
    // character of the swell class.
    EXPECT_EQ(trimmed_text(first.substr(first.find(" HAVING A ") + 10)), block["swell"]);
    const std::string& second = report.line(swelling_block + 1);
    const std::size_t colon = second.find(": ");
    ASSERT_NE(colon, std::string::npos) << second;
    // Takes what stands between the colon and the closing parenthesis. With the colon at 20 and
    // the parenthesis at 27, it is 27 - 20 - 2 = 5 characters from index 22.
    EXPECT_EQ(trimmed_text(second.substr(colon + 2, second.find(')') - colon - 2)),
              testing_support::percent_swell_shown(block));
    // The moisture class is the third word. With fewer words, at throws and the test fails instead
    // of reading past the end.
    EXPECT_EQ(words(report.line(swelling_block + 2)).at(2), block["moisture"]);
    // The treatment follows the dashed line. Each pass moves to the next row that has text, so the
    // steps must match in order and none may be skipped.
    std::size_t row = report.find("-----", swelling_block);
    for (const Json& treatment : block["treatment"]) {
      row = report.next_text(row);
      ASSERT_NE(row, npos);
      EXPECT_EQ(trimmed_text(report.line(row)), treatment);
    }
    EXPECT_EQ(report.next_text(row), npos) << "the treatment ends the report";
  }
}

// The report of a light-aircraft design against its JSON.
void expect_light_report(const ReportText& report, const Json& json) {
  const Json& inputs = json["inputs"];
  const Json& results = json["results"];
  // A light design has a single aircraft, and the checks below read entry 0 directly.
  ASSERT_EQ(inputs["mix"].size(), 1u);
  EXPECT_EQ(design_label(report), inputs["mix"][0]["aircraft"]);
  EXPECT_TRUE(shows(report.value("AIRCRAFT LOAD"), inputs["mix"][0]["load_lb"].get<float>()));
  // Unlike the regular report, this one prints the depth whatever the frost code, and under a
  // shorter label.
  expect_frost_penetration(report, inputs, "FROST PENETRATION", true);
  const float strength = inputs["subgrade_design_strength"].get<float>();
  // The subgrade of the heading, and of the section.
  for (const char* label : {"FROST SUPPORT INDEX", "SUBGRADE CBR"}) {
    for (const std::string& shown : report.values(label)) {
      EXPECT_TRUE(shows(shown, strength)) << label;
    }
  }
  // The loop above passes silently over a label that does not occur, so the count is what proves
  // that the strength is printed twice.
  EXPECT_EQ(report.values("SUBGRADE CBR").size() + report.values("FROST SUPPORT INDEX").size(), 2u);
  const Json& section = results["section"];
  // The section has exactly one subbase, and its thickness is read by index further down.
  ASSERT_EQ(section["subbases_in"].size(), 1u);
  EXPECT_TRUE(shows(report.value("SURFACE THICKNESS"), section["surface_in"].get<float>()));
  EXPECT_TRUE(shows(report.value("BASE CBR"), results["base_cbr"].get<float>()));
  EXPECT_TRUE(shows(report.value("BASE THICKNESS"), section["base_in"].get<float>()));
  EXPECT_TRUE(shows(report.value("SUBBASE CBR"), results["subbase_cbr"].get<float>()));
  EXPECT_TRUE(shows(report.value("SUBBASE THICKNESS"), section["subbases_in"][0].get<float>()));
}

// Every shipped example and every design file of a recorded session: the numbers of
// the disk report are those of the JSON of the same run, at the report's rounding.
TEST_F(FlexDesignOutputs, JsonAgreesWithTheDiskReport) {
  testing_support::check_json_agrees_with_disk_report("flexpave", kCatalogueName, 7,
                                                      expect_light_report, expect_regular_report);
}

// A mix whose middle entry alone has a thickness iteration that does not close: the
// note names that entry and no other, with the totals above the subgrade and the
// subbase that follow from it; the JSON marks the same entry.
TEST_F(FlexDesignOutputs, NotClosingNoteNamesOnlyTheEntryThatDidNotClose) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program is run on it.
  std::ofstream("mix.toml") << "frost_code = -1\nsubgrade_cbr = 3\nbase_course = \"P-209\"\n"
                               "[[subbase]]\ncbr = 20\n"
                               "[[mix]]\naircraft = \"TWIN-S\"\ndepartures = 10\n"
                               "[[mix]]\naircraft = \"ODD-GEAR\"\ndepartures = 259\n"
                               "[[mix]]\naircraft = \"TWIN-S\"\ndepartures = 50\n";
  // The catalogue comes from a recorded session, because the aircraft of this mix are looked up
  // there.
  const DesignOutputs outputs = testing_support::run_design(
      {"mix", "mix.toml",
       std::string(PAVE_SOURCE_DIR) +
           "/tests/sessions/flexpave/thickness_not_closing/catalogue/FCRAFT.ZBX"});
  // An iteration that does not close is a note and not an error: the last value is used and the
  // run still succeeds.
  EXPECT_EQ(outputs.run.exit_status, 0);
  // The whole output is compared, so a note about entry 1 or 3 would fail as well. The thicknesses
  // belong to exactly this mix and soil; changing any input above changes them.
  EXPECT_EQ(outputs.run.errors,
            "flexpave: note: the thickness iteration of mix entry 2 did not close; the last "
            "value, 45.765179 in, is used\n"
            "flexpave: note: the thickness iteration above the subgrade did not close; the last "
            "value, 46.449123 in, is used\n"
            "flexpave: note: the thickness iteration above subbase 1 did not close; the last "
            "value, 19.607204 in, is used\n");
  testing_support::expect_notes_on_standard_error("flexpave", outputs);
  const Json& mix = outputs.json["results"]["mix"];
  ASSERT_EQ(mix.size(), 3u);
  EXPECT_TRUE(mix[0]["thickness"]["closed"].get<bool>());
  // The JSON array starts at 0 and the notes count from 1, so this is the entry 2 named above.
  EXPECT_FALSE(mix[1]["thickness"]["closed"].get<bool>());
  EXPECT_TRUE(mix[2]["thickness"]["closed"].get<bool>());
}

}  // namespace
}  // namespace pave::flex
