/*
 * Runs design texts through the TOML reader and checks both outcomes: an accepted text field by
 * field in the run inputs it gives, a refused one by its complete list of formatted problems.
 * Nearly all the texts are read against a three-type catalogue held in a string, so the type
 * numbers and gross loads expected follow from that string and not from the shipped data.
 * read_good and problems_of wrap the reader for the two outcomes, and the table-driven tests run
 * their rows through problems_of. The expected problems carry line numbers, so adding a line to a
 * shared text fragment moves the expectations built on it. A few tests go to the source tree
 * instead, for unreadable paths, the shipped examples and the key reference.
 */
#include "flexpave/files/design_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flexpave/files/aircraft_file.hpp"
#include "support/design_file_text.hpp"
#include "support/readme_reference.hpp"

namespace pave::flex {
namespace {

using design_file::format_problem;

// Types 1 LIGHT AC (12500 lb), 2 B-727-200 (209500 lb), 3 B-747-400 (877000 lb).
const std::string kCatalogueFile =
    "FCRAFT.ZBX   TEST CATALOGUE\n"
    "FIELDS       21 NUMBERS PER TYPE\n"
    "LIGHT AC\n"
    "2 1 1 0.9000 5 58.59 12500. 5.18 5.18 2 1\n"
    "1 1 1 1 1 1 1 1 1 1\n"
    "B-727-200\n"
    "4 2 2 0.9295 2 281.40 209500. 3.48 3.48 4 2\n"
    "0.5711 0.6079 0.6887 0.7881 0.8604 0.9028 0.9291 0.9463 0.9580 0.9663\n"
    "B-747-400   W\n"
    "16 3 4 0.9332 3 255.76 877000. 1.84 3.68 4 5\n"
    "0.3111 0.3428 0.4089 0.4923 0.5897 0.6776 0.7459 0.7967 0.8348 0.8637\n";

// Goes through the same two steps as the shipped catalogue, load_aircraft_file and then
// flex_catalogue, but from a string stream. It is parsed anew on each call, so no state passes
// from one test to the next.
design_file::AircraftCatalogue test_catalogue() {
  Catalogue state;
  std::istringstream in(kCatalogueFile);
  load_aircraft_file(state, in);
  return flex_catalogue(state);
}

// For texts that must be accepted. Each problem becomes a non-fatal failure with its full message,
// and a refused text falls back to default inputs, so the caller's checks still run instead of
// reading an empty optional. The name design.toml only labels the messages; the text never comes
// from a file.
FlexRunInputs read_good(const std::string& text) {
  const FlexDesignFileResult result = read_flex_design_text(text, test_catalogue());
  for (const auto& p : result.problems) ADD_FAILURE() << format_problem("design.toml", p);
  return result.inputs.value_or(FlexRunInputs{});
}

// For texts that may be refused. The problems keep the order in which the reader gives them, so a
// comparison with an expected list is sensitive to number, order, line and wording at once. An
// empty list stands for a text without problems.
std::vector<std::string> problems_of(const std::string& text) {
  const FlexDesignFileResult result = read_flex_design_text(text, test_catalogue());
  std::vector<std::string> lines;
  for (const auto& p : result.problems) lines.push_back(format_problem("design.toml", p));
  // One problem is enough to withhold the inputs: a partly read design must not come back next to
  // its problems.
  if (!lines.empty()) {
    EXPECT_FALSE(result.inputs.has_value());
  }
  return lines;
}

// Lines 1-3: a valid subgrade and base; lines 4-6 (kMix): one aircraft.
const std::string kSoil = "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n";
const std::string kMix = "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 3000\n";

// One design with all the optional tables. The pairs differ on purpose of coverage: the first mix
// entry has a load and the second has none, the first subbase has frost code -1 with a CBR and the
// second frost code 1 without one. The subgrade is in a frost group, so subgrade_cbr is left out.
TEST(FlexDesignFile, ReadsEveryInputOfARegularDesign) {
  const FlexRunInputs d = read_good(
      "title = \"RUNWAY 09-27\"\n"
      "frost_code = 3\n"
      "degree_days = 1500\n"
      "dry_density = 115.5\n"
      "base_course = \"P-208\"\n"
      "[[subbase]]\n"
      "frost_code = -1\n"
      "cbr = 12.5\n"
      "[[subbase]]\n"
      "frost_code = 1\n"
      "[[mix]]\n"
      "aircraft = \"B-727-200\"\n"
      "load = 190000\n"
      "departures = 3000.5\n"
      "[[mix]]\n"
      "aircraft = \"B-747-400\"\n"
      "departures = 800\n"
      "[stabilized]\n"
      "base_material = \"P-304\"\n"
      "base_factor = 1.4\n"
      "subbase_material = \"P-301\"\n"
      "subbase_factor = 1.75\n"
      "[compaction]\n"
      "subgrade_soil = \"cohesionless\"\n"
      "[swelling]\n"
      "swell_potential = \"high\"\n"
      "moisture_fluctuation = \"low\"\n");
  EXPECT_EQ(d.project_title, "RUNWAY 09-27");
  EXPECT_FALSE(d.light);
  const FlexInputs& in = d.inputs;
  // The entries are counted from 1, so mix[1] is the first one in the file. The mix_type is the
  // place of the aircraft in the catalogue, also from 1: B-727-200 is its second type and gives 2.
  ASSERT_EQ(in.traffic.mix_count, 2);
  EXPECT_EQ(in.traffic.mix[1].mix_type, 2);
  // Exact comparison works here because 190000 and 3000.5 are both representable in a 32-bit real
  // without rounding.
  EXPECT_EQ(in.traffic.mix[1].mix_design_load, 190000.0f);
  EXPECT_EQ(in.traffic.mix[1].mix_departures, 3000.5f);
  EXPECT_EQ(in.traffic.mix[2].mix_type, 3);
  EXPECT_EQ(in.traffic.mix[2].mix_design_load, 877000.0f);  // the gross load
  EXPECT_EQ(in.traffic.mix[2].mix_departures, 800.0f);
  // The label is padded with blanks, and these are part of the value. A mix of two entries gets
  // this general text; a mix of one gets the aircraft's own name, as the next test shows.
  EXPECT_EQ(in.design_aircraft_label, "MIXED AIRCRAFT                ");
  EXPECT_EQ(in.subgrade_frost_code, 3);
  EXPECT_EQ(in.subgrade_cbr, 0.0f);  // the frost support index stands in
  EXPECT_EQ(in.degree_days, 1500.0f);
  EXPECT_EQ(in.dry_density, 115.5f);
  // Looked up as the dialogue looks it up whenever the frost data are entered, also
  // in a frost group.
  EXPECT_EQ(in.frost_penetration, frost_depth(1500.0f, 115.5f).depth);
  // Without this the equality above could hold with both sides at zero.
  EXPECT_GT(in.frost_penetration, 0.0f);
  EXPECT_FALSE(d.frost_lookup_failed);
  EXPECT_EQ(in.base_item, 208);
  ASSERT_EQ(in.subbase_count, 2);
  EXPECT_EQ(in.subbase[1].frost_code, -1);
  EXPECT_EQ(in.subbase[1].cbr, 12.5f);
  EXPECT_EQ(in.subbase[2].frost_code, 1);
  // No CBR is given in a frost group, so the field keeps 0, as subgrade_cbr does above.
  EXPECT_EQ(in.subbase[2].cbr, 0.0f);
  const StabilizationAnswers& stabilization = d.answers.stabilization;
  EXPECT_EQ(d.answers.stabilization_type, 5);  // the last material answered, the subbase's
  // The wording and the factor ranges are compared with the material table itself, entry 4 for
  // P-304 and entry 5 for P-301, so that a change of text in the table needs no change here.
  EXPECT_EQ(stabilization.base_material, stabilization_material_of(4).material_text);
  EXPECT_EQ(stabilization.base_factor_range, stabilization_material_of(4).base_range);
  EXPECT_EQ(stabilization.base_equivalency_factor, 1.4f);
  EXPECT_EQ(stabilization.subbase_material, stabilization_material_of(5).material_text);
  EXPECT_EQ(stabilization.subbase_factor_range, stabilization_material_of(5).subbase_range);
  EXPECT_EQ(stabilization.subbase_equivalency_factor, 1.75f);
  // The words of the file become answer numbers: cohesionless is 1, a high swell potential 3 and a
  // low moisture fluctuation 1. A 0 in compaction_subgrade_type or swelling_requested means that
  // the section is not asked for.
  EXPECT_EQ(d.answers.compaction_subgrade_type, 1);
  EXPECT_EQ(d.answers.swelling_requested, 1);
  EXPECT_EQ(d.answers.swelling.swell_potential, 3);
  EXPECT_EQ(d.answers.swelling.moisture_potential, 1);
  // The set holds the paths of the keys written in the file, with array entries counted from 1.
  // The second entry's load was filled from the catalogue, so its path is absent although its
  // field has a value.
  EXPECT_TRUE(d.given.contains("mix[1].load"));
  EXPECT_FALSE(d.given.contains("mix[2].load"));
  EXPECT_TRUE(d.given.contains("stabilized.subbase_factor"));
}

// A short regular design: soil, base and one aircraft, with no optional table. The load is written
// as 0, which is accepted as a request for the catalogue value and is not the same as a key left
// out.
TEST(FlexDesignFile, KeysLeftOutTakeTheDialogueDefaults) {
  const FlexRunInputs d = read_good(kSoil +
                                    "[[mix]]\n"
                                    "aircraft = \"B-747-400\"\n"
                                    "load = 0\n"  // as at the dialogue: the gross load
                                    "departures = 100\n");
  EXPECT_EQ(d.project_title, "");
  // The 0 of the file has been replaced by the gross load of type 3, so later steps do not meet a
  // zero load.
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_design_load, 877000.0f);
  EXPECT_EQ(d.inputs.design_aircraft_label, "B-747-400                     ");
  EXPECT_EQ(d.inputs.subgrade_frost_code, -1);
  EXPECT_EQ(d.inputs.subgrade_cbr, 6.0f);
  // Frost code -1 lets the frost data be left out, and both fields then stay 0. Frost code 0 would
  // make the same omission two problems.
  EXPECT_EQ(d.inputs.degree_days, 0.0f);
  EXPECT_EQ(d.inputs.dry_density, 0.0f);
  EXPECT_EQ(d.inputs.subbase_count, 0);
  EXPECT_EQ(d.inputs.base_item, 209);
  EXPECT_EQ(d.answers.stabilization_type, 0);
  EXPECT_EQ(d.answers.compaction_subgrade_type, 0);
  EXPECT_EQ(d.answers.swelling_requested, 0);
  EXPECT_FALSE(d.given.contains("title"));
  // A written 0 counts as given even though the catalogue supplies the value: the set tells what
  // the file says, not where the number came from.
  EXPECT_TRUE(d.given.contains("mix[1].load"));
}

// Frost code 0 needs the subgrade CBR and both frost data, hence the four keys at the top. The
// subbase gives only its CBR, since a frost code of its own would be refused here. It stands
// before [[mix]], while other texts have it after, so the order of the tables is free.
TEST(FlexDesignFile, SubbasesOnASubgradeOutOfFrostGroupsHaveFrostCodeZero) {
  const FlexRunInputs d = read_good(
      "frost_code = 0\nsubgrade_cbr = 6\ndegree_days = 900\ndry_density = 120\n"
      "base_course = \"P-209\"\n[[subbase]]\ncbr = 20\n" +
      kMix);
  ASSERT_EQ(d.inputs.subbase_count, 1);
  EXPECT_EQ(d.inputs.subbase[1].frost_code, 0);
  EXPECT_EQ(d.inputs.subbase[1].cbr, 20.0f);
  EXPECT_EQ(d.inputs.degree_days, 900.0f);
}

// The light aircraft as the sole entry selects the other kind of design. Base course and
// departures are absent because they are refused there, not merely optional.
TEST(FlexDesignFile, LightAircraftAloneIsALightAircraftDesign) {
  const FlexRunInputs d = read_good(
      "frost_code = -1\nsubgrade_cbr = 6\n[[mix]]\naircraft = \"LIGHT AC\"\nload = 4000\n");
  EXPECT_TRUE(d.light);
  ASSERT_EQ(d.inputs.traffic.mix_count, 1);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_type, 1);
  // The load is at the lower edge of the light aircraft's own range, 4000 to 30000 lb. The
  // percentage rule of the other aircraft would have given 1250 to 18750 lb from its gross load of
  // 12500 lb.
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_design_load, 4000.0f);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_departures, 0.0f);
  // The -1 keeps this apart from a regular design without subbases, which has 0.
  EXPECT_EQ(d.inputs.subbase_count, -1);  // its section has its own subbase
  EXPECT_EQ(d.inputs.base_item, 0);
}

// One row of the refused files: the whole text of a file and everything the reader must say about
// it.
struct BadFile {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // what GoogleTest accepts there: letters, digits and underscores.
  const char* name;
  std::string text;
  // Written as problems_of returns them, with file name and line in front. The order counts.
  std::vector<std::string> problems;
};

// GoogleTest finds this overload through the namespace of BadFile, so it has to stay beside the
// struct. Without it a failing row would be shown as the raw bytes of the object.
void PrintTo(const BadFile& file, std::ostream* out) {
  *out << file.name;
}

std::string mix_of(int entries) {
  std::string text;
  for (int i = 0; i < entries; ++i) text += kMix;
  return text;
}

// Holds no state of its own; it only ties the rows instantiated below to the test that reads them.
class FlexBadFile : public ::testing::TestWithParam<BadFile> {};

// The title limit counts characters, not the bytes of their UTF-8 form: 40 letters
// of two or three bytes each are a title, the 41st letter is refused and counted as
// one.
TEST(FlexDesignFile, TitleLimitCountsCharacters) {
  std::string e_acute, euro;
  // The first letter takes two bytes and the second three, so the titles are 80 and 120 bytes long
  // and a limit on bytes would refuse both.
  for (int i = 0; i < 40; ++i) e_acute += "\xC3\x89", euro += "\xE2\x82\xAC";
  // The third title mixes the widths: 1 + 1 + 38 = 40 characters in 41 bytes. The B's are joined
  // as a separate string because a B written directly after \x89 would be read as one more digit
  // of the hex escape.
  for (const std::string& title : {e_acute, euro, "A\xC3\x89" + std::string(38, 'B')}) {
    SCOPED_TRACE(title);
    EXPECT_EQ(read_good(kSoil + "title = \"" + title + "\"\n" + kMix).project_title, title);
  }
  // One letter more makes 41 characters in 82 bytes, and the message must give the 41.
  EXPECT_EQ(problems_of(kSoil + "title = \"" + e_acute + "\xC3\x89\"\n" + kMix),
            std::vector<std::string>{"design.toml:4: title: must be at most 40 characters, "
                                     "found 41"});
}

// The lists are compared whole, so a row also fails on a surplus problem, such as a second message
// caused by the first fault.
TEST_P(FlexBadFile, IsRefusedWithEachProblemOnItsLine) {
  EXPECT_EQ(problems_of(GetParam().text), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FlexBadFile,
    ::testing::Values(
        BadFile{"SyntaxError",
                kSoil + "title = \n" + kMix,
                {"design.toml:4: syntax error: Error while parsing key-value pair: expected "
                 "value, saw '\\n'"}},
        BadFile{"DuplicateKey",
                kSoil + "subgrade_cbr = 7\n" + kMix,
                {"design.toml:4: syntax error: Error while parsing key-value pair: cannot "
                 "redefine existing integer 'subgrade_cbr'"}},
        BadFile{"UnknownKeys",
                kSoil + "subgrade_crb = 6\n" + kMix + "depatures = 3\n[swelling]\nswell = 1\n",
                {"design.toml:4: subgrade_crb: unknown key; did you mean \"subgrade_cbr\"?",
                 "design.toml:8: mix[1].depatures: unknown key; did you mean \"departures\"?",
                 "design.toml:9: swelling.swell_potential: missing",
                 "design.toml:9: swelling.moisture_fluctuation: missing",
                 "design.toml:10: swelling.swell: unknown key"}},
        BadFile{"WrongTypes",
                "frost_code = 1.0\nsubgrade_cbr = \"six\"\nbase_course = 209\ntitle = 5\n"
                "stabilized = 1\n" +
                    kMix,
                {"design.toml:1: frost_code: expected an integer, found 1.0",
                 "design.toml:2: subgrade_cbr: expected a number, found \"six\"",
                 "design.toml:3: base_course: expected a string, found 209",
                 "design.toml:4: title: expected a string, found 5",
                 "design.toml:5: stabilized: expected a table [stabilized], found 1"}},
        BadFile{"MixNotAnArrayOfTables",
                kSoil + "mix = \"B-727-200\"\n",
                {"design.toml:4: mix: expected an array of tables [[mix]], found \"B-727-200\""}},
        BadFile{"ValuesOutOfRange",
                "frost_code = 5\nsubgrade_cbr = 0\nbase_course = \"P-210\"\n"
                "title = \"" +
                    std::string(41, 'X') +
                    "\"\n"
                    "[[mix]]\naircraft = \"B-727-200\"\nload = -1\ndepartures = 0\n",
                {"design.toml:1: frost_code: must be from -1 to 4, found 5",
                 "design.toml:2: subgrade_cbr: must be from 1 to 100, found 0",
                 "design.toml:3: base_course: must be \"P-209\" or \"P-208\", found \"P-210\"",
                 "design.toml:4: title: must be at most 40 characters, found 41",
                 "design.toml:7: mix[1].load: must be from 10 % to 150 % of the catalogue "
                 "gross load of B-727-200, 20950 to 314250 lb, or 0 for the gross load, found "
                 "-1",
                 "design.toml:8: mix[1].departures: must be at least 1, found 0"}},
        BadFile{"NumbersBeyondTheirTypes",
                "frost_code = 4294967296\nsubgrade_cbr = 1e39\ndegree_days = inf\n"
                "dry_density = nan\nbase_course = \"P-209\"\n" +
                    kMix,
                {"design.toml:1: frost_code: is out of the 32-bit integer range, found "
                 "4294967296",
                 "design.toml:2: subgrade_cbr: is too large for a 32-bit real, found 1e39",
                 "design.toml:3: degree_days: must be a finite number, found inf",
                 "design.toml:4: dry_density: must be a finite number, found nan"}},
        BadFile{"TitleOfTwoLines",
                kSoil + "title = \"RUNWAY\\nTWO\"\n" + kMix,
                {"design.toml:4: title: must be one line, found \"RUNWAY\\x0aTWO\""}},
        BadFile{"UnknownAircraft",
                kSoil + "[[mix]]\naircraft = \"b-727-200\"\ndepartures = 1\n"
                        "[[mix]]\naircraft = \"A-380\"\ndepartures = 1\n",
                {"design.toml:5: mix[1].aircraft: unknown aircraft \"b-727-200\"; did you mean "
                 "\"B-727-200\"?",
                 "design.toml:8: mix[2].aircraft: unknown aircraft \"A-380\""}},
        BadFile{"NoMix",
                kSoil,
                {"design.toml:1: mix: missing: the traffic mix needs at least one [[mix]]"}},
        BadFile{"EmptyMix",
                kSoil + "mix = []\n",
                {"design.toml:4: mix: the traffic mix needs at least one aircraft"}},
        BadFile{"MixOfMoreThan50",
                kSoil + mix_of(52),
                {"design.toml:154: mix[51].aircraft: the traffic mix holds at most 50 "
                 "aircraft; this is entry 51"}},
        BadFile{"MixEntryWithoutAircraftOrDepartures",
                kSoil + "[[mix]]\nload = 1000\n",
                {"design.toml:4: mix[1].aircraft: missing",
                 "design.toml:4: mix[1].departures: missing: the design annual departures of "
                 "the aircraft"}},
        BadFile{"LightAircraftMixedWithOthers",
                kSoil + kMix + "[[mix]]\naircraft = \"LIGHT AC\"\n",
                {"design.toml:8: mix[2].aircraft: the light aircraft may not be mixed with "
                 "other aircraft"}},
        BadFile{"LightAircraftWithRegularInputs",
                "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
                "[[mix]]\naircraft = \"LIGHT AC\"\ndepartures = 10\n"
                "[[subbase]]\ncbr = 20\n[compaction]\nsubgrade_soil = \"cohesive\"\n",
                {"design.toml:3: base_course: not used in a light-aircraft design: its section "
                 "is fixed",
                 "design.toml:6: mix[1].departures: not used for the light aircraft: its "
                 "design takes no departures",
                 "design.toml:7: subbase: not used in a light-aircraft design: its section has "
                 "one 20-CBR subbase",
                 "design.toml:9: compaction: not used in a light-aircraft design: its report "
                 "has no such section"}},
        BadFile{"CbrAgainstFrostCode",
                "frost_code = 2\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n" + kMix +
                    "[[subbase]]\ncbr = 20\n",
                {"design.toml:2: subgrade_cbr: not used with frost code 2: the frost support "
                 "index takes its place",
                 "design.toml:7: subbase[1].frost_code: missing: the subgrade is in a frost "
                 "group, so each subbase has its frost code"}},
        BadFile{"FrostDataMissing",
                "frost_code = 0\nbase_course = \"P-209\"\n" + kMix,
                {"design.toml:1: subgrade_cbr: missing: the design with frost code 0 uses the "
                 "subgrade CBR",
                 "design.toml:1: degree_days: missing: frost code 0 computes the depth of frost "
                 "penetration",
                 "design.toml:1: dry_density: missing: frost code 0 computes the depth of frost "
                 "penetration"}},
        BadFile{"DegreeDaysWithoutDryDensity",
                kSoil + "degree_days = 800\n" + kMix,
                {"design.toml:4: dry_density: missing: the depth of frost penetration needs "
                 "it with degree_days"}},
        BadFile{"SubbaseDataAgainstFrostCodes",
                kSoil + kMix +
                    "[[subbase]]\nfrost_code = 2\n"
                    "[[subbase]]\n",
                {"design.toml:7: subbase[1].cbr: missing: the CBR of the subbase",
                 "design.toml:8: subbase[1].frost_code: not used while the subgrade frost "
                 "code is -1 or 0 (every subbase then has frost code 0)",
                 "design.toml:9: subbase[2].cbr: missing: the CBR of the subbase"}},
        BadFile{"SubbaseInAFrostGroupWithACbr",
                "frost_code = 1\nbase_course = \"P-209\"\n" + kMix +
                    "[[subbase]]\nfrost_code = 4\ncbr = 20\n",
                {"design.toml:8: subbase[1].cbr: not used with frost code 4: the frost "
                 "support index takes its place"}},
        BadFile{"MoreThanThreeSubbases",
                kSoil + kMix +
                    "[[subbase]]\ncbr = 10\n[[subbase]]\ncbr = 20\n"
                    "[[subbase]]\ncbr = 30\n[[subbase]]\ncbr = 40\n",
                {"design.toml:13: subbase[4]: a design has at most 3 subbases; this is "
                 "subbase 4"}},
        BadFile{"StabilizedSubbaseAgainstTheSubbases",
                kSoil + kMix +
                    "[stabilized]\nbase_material = \"P-301\"\nbase_factor = 0\n"
                    "subbase_factor = 1.5\n",
                {"design.toml:9: stabilized.base_factor: must be from 1 to 3, found 0",
                 "design.toml:10: stabilized.subbase_factor: not used without subbases"}},
        BadFile{"StabilizedSubbaseMissing",
                kSoil + kMix +
                    "[[subbase]]\ncbr = 10\n"
                    "[stabilized]\nbase_material = \"P-401\"\nbase_factor = 1.3\n",
                {"design.toml:9: stabilized.subbase_material: missing: the design has subbases",
                 "design.toml:9: stabilized.subbase_factor: missing: the design has "
                 "subbases"}}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Failures to read the file itself have no line, so the formatted message goes straight from the
// name to the text. The name shown is the one handed to format_problem, not the path that was
// tried.
TEST(FlexDesignFile, AFileThatCannotBeReadIsOneProblem) {
  const auto catalogue = test_catalogue();
  const FlexDesignFileResult missing = read_flex_design_file("/nonexistent/design.toml", catalogue);
  // Stops the test here when the list is empty, since the next check reads its first element.
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(format_problem("design.toml", missing.problems[0]),
            "design.toml: cannot be read: No such file or directory");
  // A folder exists and so needs its own refusal, separate from the system's message for a path
  // that does not exist.
  const FlexDesignFileResult folder =
      read_flex_design_file(std::string(PAVE_SOURCE_DIR) + "/examples", catalogue);
  ASSERT_EQ(folder.problems.size(), 1u);
  EXPECT_EQ(folder.problems[0].problem, "cannot be read: not a regular file");
}

// Every shipped example reads without a problem against the shipped catalogue.
TEST(FlexDesignFile, ShippedExamplesAreGoodDesigns) {
  // The real catalogue is needed here: the aircraft names and the load limits of the examples
  // depend on the types it holds.
  Catalogue state;
  load_aircraft_file(state, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  const auto catalogue = flex_catalogue(state);
  int examples = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(PAVE_SOURCE_DIR) + "/examples/flexpave")) {
    // Other files in the folder are passed over, and the iterator does not enter subfolders. Its
    // order is unspecified, which does no harm because each example is read alone.
    if (entry.path().extension() != ".toml") continue;
    // Chart files (a design file and a [chart] table) are read in design_chart_test.
    if (entry.path().filename().string().starts_with("chart_")) continue;
    ++examples;
    const FlexDesignFileResult result = read_flex_design_file(entry.path().string(), catalogue);
    // The loop goes on after a failure, so one run names all the examples that have problems.
    for (const auto& p : result.problems) {
      ADD_FAILURE() << format_problem(entry.path().filename().string(), p);
    }
  }
  // An empty folder, or one where each file is skipped, would otherwise let the test pass without
  // having read anything.
  EXPECT_GE(examples, 3);
}

// A design file in which one value is replaced. A regular design (lines 1-16):
// 1 frost_code, 2 subgrade_cbr, 3 degree_days, 4 dry_density, 5 base_course,
// 6-9 [[mix]] B-727-200 (gross load 209500 lb) with 8 load and 9 departures, 10-11
// [[subbase]] with 11 cbr, 12-16 [stabilized] with 14 base_factor and 16
// subbase_factor. "light_load" gives a light-aircraft design instead, its load on
// line 5.
std::string file_with(const std::string& key, const std::string& value) {
  // Not a key of the format but a switch. The light design refuses base_course, departures and
  // [[subbase]], so it cannot be made by changing one value of the regular text.
  if (key == "light_load") {
    return "frost_code = -1\nsubgrade_cbr = 6\n[[mix]]\naircraft = \"LIGHT AC\"\nload = " + value +
           "\n";
  }
  // The place in this table is the line in the file, so a row added or moved changes the line
  // numbers expected below. The values are TOML source, which is why strings bring their own
  // quotes and headings have none. Frost code 0 is what allows the subgrade CBR, both frost data
  // and the subbase CBR to be used in one design.
  const testing_support::DesignLine lines[] = {
      {"frost_code", "0"},
      {"subgrade_cbr", "6"},
      {"degree_days", "1500"},
      {"dry_density", "120"},
      {"base_course", "\"P-209\""},
      {"[[mix]]", ""},
      {"aircraft", "\"B-727-200\""},
      {"load", "172000"},
      {"departures", "3000"},
      {"[[subbase]]", ""},
      {"cbr", "20"},
      {"[stabilized]", ""},
      {"base_material", "\"P-304\""},
      {"base_factor", "1.4"},
      {"subbase_material", "\"P-209\""},
      {"subbase_factor", "1.5"},
  };
  // Each key occurs once in the table, so a name picks out a single line.
  return testing_support::design_text_with(lines, key, value);
}

// The accepted range of every number key, at its edges and at the meaningless values
// that used to be designed on (annual departures of 0.01 gave a total thickness of
// -1.0 in, a CBR of 0.05 a 429-inch pavement). An empty problem: the value is read.
TEST(FlexDesignFile, NumbersOutsideTheirAcceptedRangesAreRefused) {
  // The edges belong to the ranges: a CBR of 1 or 100 is read, 0.5 or 100.5 is not. The load
  // limits come from the gross load of 209500 lb: 10 % is 20950 and 150 % is 314250, so 20000 and
  // 314251 are refused. A load of 0 lies outside that range and is accepted separately.
  const struct {
    const char* key;
    const char* value;
    // Begins at the line number; the loop puts the file name in front.
    std::string problem;
  } cases[] = {
      {"subgrade_cbr", "0.05", "2: subgrade_cbr: must be from 1 to 100, found 0.05"},
      {"subgrade_cbr", "1", ""},
      {"subgrade_cbr", "100", ""},
      {"subgrade_cbr", "100.5", "2: subgrade_cbr: must be from 1 to 100, found 100.5"},
      {"cbr", "0.5", "11: subbase[1].cbr: must be from 1 to 100, found 0.5"},
      {"degree_days", "-5", "3: degree_days: must be from 200 to 4500, found -5"},
      {"degree_days", "200", ""},
      {"degree_days", "4500", ""},
      {"degree_days", "4501", "3: degree_days: must be from 200 to 4500, found 4501"},
      {"dry_density", "99", "4: dry_density: must be from 100 to 150, found 99"},
      {"dry_density", "150.5", "4: dry_density: must be from 100 to 150, found 150.5"},
      {"departures", "0.01", "9: mix[1].departures: must be at least 1, found 0.01"},
      {"departures", "1", ""},
      {"load", "0", ""},
      {"load", "20950", ""},
      {"load", "314250", ""},
      {"load", "20000",
       "8: mix[1].load: must be from 10 % to 150 % of the catalogue gross load of B-727-200, "
       "20950 to 314250 lb, or 0 for the gross load, found 20000"},
      {"load", "314251",
       "8: mix[1].load: must be from 10 % to 150 % of the catalogue gross load of B-727-200, "
       "20950 to 314250 lb, or 0 for the gross load, found 314251"},
      {"base_factor", "0.9", "14: stabilized.base_factor: must be from 1 to 3, found 0.9"},
      {"base_factor", "3", ""},
      {"subbase_factor", "1", ""},
      {"subbase_factor", "3.1", "16: stabilized.subbase_factor: must be from 1 to 3, found 3.1"},
      {"light_load", "3999",
       "5: mix[1].load: must be from 4000 to 30000 lb for the light aircraft, found 3999"},
      {"light_load", "4000", ""},
      {"light_load", "30000", ""},
      {"light_load", "30001",
       "5: mix[1].load: must be from 4000 to 30000 lb for the light aircraft, found 30001"},
  };
  for (const auto& c : cases) {
    // All the rows share one check, so a failure would not say which key and value it belongs to
    // without this.
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // An empty problem turns into an empty list, which demands that nothing is reported. Any other
    // row expects exactly one problem: a single bad value must not bring further messages about
    // the keys around it.
    const std::vector<std::string> expected =
        c.problem.empty() ? std::vector<std::string>{}
                          : std::vector<std::string>{"design.toml:" + c.problem};
    EXPECT_EQ(problems_of(file_with(c.key, c.value)), expected);
  }
}

// The key reference of examples/README.md is the one the key tables make.
TEST(FlexDesignFile, ReferenceInTheExamplesReadmeMatchesTheKeyTables) {
  // The expected text is generated from the key tables, so a key or range changed there without
  // the README fails here.
  testing_support::expect_readme_reference("flexpave", flex_design_file_reference());
}

}  // namespace
}  // namespace pave::flex
