/*
 * Feeds design file texts to the rigid-pavement reader and checks what comes out: run inputs for
 * an accepted text, or problems carrying a line number for a refused one. Accepted texts go
 * through read_good, which turns any problem into a test failure; refused ones go through
 * problems_of, whose formatted lines are compared whole and in order. The texts are pieced
 * together from shared fragments, so the expected line numbers depend on how many lines each
 * fragment has. Two further checks use files of the source tree: the shipped examples, and the key
 * reference in the examples' README.
 */
#include "rigidpave/files/design_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rigid_test_support.hpp"
#include "rigidpave/core/foundation_modulus.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "support/design_file_text.hpp"
#include "support/readme_reference.hpp"

namespace pave::rigid {
namespace {

using design_file::format_problem;

// Types 1 SINGLE-30, 2 DUAL-100, 3 TANDEM-400 (dual tandem), 4 WIDE-700 (dual
// tandem), 5 LIGHT AC (12500 lb).
design_file::AircraftCatalogue test_catalogue() {
  // Inside pave::rigid the name testing means the project's own namespace of test helpers.
  // GoogleTest's namespace is therefore written ::testing in this file.
  return rigid_catalogue(testing::test_catalogue());
}

// Each problem is added as a non-fatal failure, so all of them show in one run. The fallback to
// default inputs lets the caller carry on with its own checks instead of reading an empty
// optional.
RigidRunInputs read_good(const std::string& text) {
  const RigidDesignFileResult result = read_rigid_design_text(text, test_catalogue());
  for (const auto& p : result.problems) ADD_FAILURE() << format_problem("design.toml", p);
  return result.inputs.value_or(RigidRunInputs{});
}

// Returns an empty list for an accepted text, so one comparison covers both outcomes. Whenever
// there is a problem it also checks that no inputs were handed out, so a partly read design cannot
// reach a caller unnoticed.
std::vector<std::string> problems_of(const std::string& text,
                                     const design_file::AircraftCatalogue& catalogue) {
  const RigidDesignFileResult result = read_rigid_design_text(text, catalogue);
  std::vector<std::string> lines;
  for (const auto& p : result.problems) lines.push_back(format_problem("design.toml", p));
  if (!lines.empty()) {
    EXPECT_FALSE(result.inputs.has_value());
  }
  return lines;
}

// Lines 1-2: a valid foundation and concrete; lines 3-5 (kMix): one aircraft.
const std::string kSlab = "subgrade_k = 100\nflexural_strength = 650\n";
const std::string kMix = "[[mix]]\naircraft = \"DUAL-100\"\ndepartures = 3000\n";

// Uses a frost group, an overlay, two aircraft and steel in one file, so that nearly every input
// gets a value different from its default and a key stored in the wrong field shows up.
TEST(RigidDesignFile, ReadsEveryInputOfAnOverlayDesign) {
  const RigidRunInputs d = read_good(
      "title = \"RUNWAY 16-34 OVERLAY\"\n"
      "gear_orientation = \"angled\"\n"
      "frost_code = 2\n"
      "degree_days = 1500\n"
      "dry_density = 120\n"
      "nonfrost_base_thickness = 10\n"
      "stabilized_base_thickness = 4\n"
      "flexural_strength = 700\n"
      "elastic_modulus = 4500000\n"
      "poissons_ratio = 0.2\n"
      "[[mix]]\n"
      "aircraft = \"TANDEM-400\"\n"
      "load = 380000\n"
      "departures = 1200\n"
      "[[mix]]\n"
      "aircraft = \"SINGLE-30\"\n"
      "departures = 50\n"
      "[overlay]\n"
      "existing_slab_thickness = 12\n"
      "existing_flexural_strength = 600\n"
      "condition_index_rigid = 0.75\n"
      "condition_index_flexible = 1\n"
      "[steel]\n"
      "area = 0.25\n"
      "type = \"A-616 60000\"\n");
  EXPECT_EQ(d.project_title, "RUNWAY 16-34 OVERLAY");
  EXPECT_FALSE(d.light);
  // The mix keeps the order of the file and is counted from 1. The type is the aircraft's number
  // in the test catalogue, so TANDEM-400 gives 3 although it is the first entry.
  ASSERT_EQ(d.inputs.traffic.mix_count, 2);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_type, 3);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_design_load, 380000.0f);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_departures, 1200.0f);
  EXPECT_EQ(d.inputs.traffic.mix[2].mix_type, 1);
  // This entry gives no load and so takes the catalogue gross load of SINGLE-30, while the first
  // entry keeps its own 380000 lb.
  EXPECT_EQ(d.inputs.traffic.mix[2].mix_design_load, 30000.0f);
  EXPECT_EQ(d.inputs.design_option, GearOrientation::angled);
  EXPECT_EQ(d.inputs.pavement_type, PavementType::overlay);
  EXPECT_TRUE(d.inputs.frost_considered);
  EXPECT_EQ(d.inputs.frost_code, 2);
  EXPECT_EQ(d.inputs.degree_days, 1500.0f);
  EXPECT_EQ(d.inputs.dry_density, 120.0f);
  // A frost group is designed on its frost index of reaction, so subgrade_k is not given and stays
  // at 0.
  EXPECT_EQ(d.inputs.subgrade_k, 0.0f);
  EXPECT_EQ(d.inputs.nonfrost_base_thickness, 10.0f);
  EXPECT_EQ(d.inputs.granular_base_thickness, 0.0f);
  EXPECT_EQ(d.inputs.stabilized_base_thickness, 4.0f);
  EXPECT_EQ(d.inputs.new_concrete_strength, 700.0f);
  EXPECT_EQ(d.inputs.elastic_modulus, 4500000.0f);
  EXPECT_EQ(d.inputs.poissons_ratio, 0.2f);
  EXPECT_EQ(d.inputs.base_slab_thickness, 12.0f);
  EXPECT_EQ(d.inputs.base_slab_strength, 600.0f);
  EXPECT_EQ(d.inputs.cond_index_rigid, 0.75f);
  EXPECT_EQ(d.inputs.cond_index_flexible, 1.0f);
  EXPECT_EQ(d.inputs.steel_area_input, 0.25f);
  EXPECT_EQ(d.inputs.slab_length_input, 0.0f);
  // The steel name is turned into a type number and a working stress. The stress is not the figure
  // in the name: 60000 in the name goes with 40000 here.
  EXPECT_EQ(d.steel_type, 3);
  EXPECT_EQ(d.inputs.steel_working_stress, 40000.0f);
  // The trailing blanks are part of the label, and the comparison fails without them.
  EXPECT_EQ(d.inputs.design_aircraft_label, "SELECTED AIRCRAFT             ");
  EXPECT_TRUE(d.inputs.frost_index_in_force);
  // The expected value comes from the core function itself, called with frost code 2 and the 10 in
  // non-frost base. This checks that the reader passes on the right inputs, not that the formula
  // is right.
  EXPECT_EQ(d.inputs.frost_index_of_reaction, frost_index_of_reaction(2, 10.0f, 0.0f));
  // The set of given keys holds the dotted path of what the file wrote. It tells a value that was
  // written from one that was filled in, which the number alone cannot do: the slab length reads 0
  // here because it was left out.
  EXPECT_TRUE(d.given.contains("steel.area"));
  EXPECT_FALSE(d.given.contains("steel.slab_length"));
}

// Gives the least a normal design needs plus a granular base, whose thickness calls for its type.
// Everything else checked here is a default.
TEST(RigidDesignFile, KeysLeftOutTakeTheDialogueDefaults) {
  const RigidRunInputs d = read_good(kSlab +
                                     "granular_base_thickness = 6\n"
                                     "granular_base_type = \"uncrushed\"\n"
                                     "[[mix]]\naircraft = \"WIDE-700\"\ndepartures = 100\n");
  EXPECT_EQ(d.project_title, "");
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_design_load, 700000.0f);
  // parallel, also with a dual-tandem aircraft
  EXPECT_EQ(d.inputs.design_option, GearOrientation::parallel);
  EXPECT_EQ(d.inputs.pavement_type, PavementType::new_pavement);
  // Frost counts as considered only when the file brings frost data. Frost code 0 without
  // degree_days and dry_density leaves it off.
  EXPECT_FALSE(d.inputs.frost_considered);
  EXPECT_EQ(d.inputs.frost_code, 0);
  EXPECT_EQ(d.inputs.degree_days, 0.0f);
  EXPECT_EQ(d.inputs.subgrade_k, 100.0f);
  EXPECT_EQ(d.inputs.granular_base_thickness, 6.0f);
  EXPECT_EQ(d.inputs.granular_base_type, GranularBaseType::uncrushed);
  EXPECT_EQ(d.inputs.nonfrost_base_thickness, 0.0f);
  EXPECT_EQ(d.inputs.stabilized_base_thickness, 0.0f);
  // The two concrete constants have real defaults, not 0. The last check of this test makes sure
  // that such a default is not recorded as given.
  EXPECT_EQ(d.inputs.elastic_modulus, 4000000.0f);
  EXPECT_EQ(d.inputs.poissons_ratio, 0.15f);
  // Type 0 with a stress of 0 stands for a design without a [steel] table.
  EXPECT_EQ(d.steel_type, 0);
  EXPECT_EQ(d.inputs.steel_working_stress, 0.0f);
  EXPECT_FALSE(d.inputs.frost_index_in_force);
  EXPECT_FALSE(d.given.contains("elastic_modulus"));
}

// Frost code 0 with degree_days and dry_density still computes the frost depth, so frost is
// considered although no frost group is used. The values lie at the edges: 200 and 150 are the
// last accepted ones, and 2.01 is just above the excluded slab length of 2.
TEST(RigidDesignFile, SlabLengthAndFrostConsideredOnNormalStrength) {
  const RigidRunInputs d = read_good(kSlab + "degree_days = 200\ndry_density = 150\n" + kMix +
                                     "[steel]\nslab_length = 2.01\ntype = \"A-497 70000\"\n");
  EXPECT_TRUE(d.inputs.frost_considered);
  EXPECT_EQ(d.inputs.frost_code, 0);
  EXPECT_EQ(d.inputs.slab_length_input, 2.01f);
  EXPECT_EQ(d.inputs.steel_area_input, 0.0f);
  EXPECT_EQ(d.inputs.steel_working_stress, 47000.0f);
}

// The file has no foundation or concrete keys, since a light-aircraft design refuses them and
// takes its soil data from [light_aircraft] instead.
TEST(RigidDesignFile, LightAircraftAloneIsALightAircraftDesign) {
  const RigidRunInputs d = read_good(
      "title = \"GA APRON\"\n[[mix]]\naircraft = \"LIGHT AC\"\n"
      "[light_aircraft]\nsoil_classification = \"GC\"\ndrainage = \"good\"\nfrost = true\n");
  EXPECT_TRUE(d.light);
  ASSERT_EQ(d.inputs.traffic.mix_count, 1);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_type, 5);
  EXPECT_EQ(d.inputs.traffic.mix[1].mix_design_load, 12500.0f);
  // GC soil, good drainage, frost: the soil screen's example 2
  EXPECT_EQ(d.light_inputs.light_soil_condition, 10);
  // The subbase is required only above 12500 lb, and the gross load taken here is exactly that.
  EXPECT_FALSE(d.light_inputs.light_subbase_required);  // 12500 lb is not above 12500 lb
}

TEST(RigidDesignFile, SoilConditionNumbersFollowTheSoilScreen) {
  // Each case joins a soil class, drainage and frost to the condition number expected for them.
  // Together they run from 1, for GW with good drainage and no frost, to 16, for OL with poor
  // drainage and frost.
  struct Case {
    const char* soil;
    const char* drainage;
    bool frost;
    int32_t condition;
  };
  for (const Case& c : {Case{"GW", "good", false, 1}, Case{"GP", "poor", false, 7},
                        Case{"SW", "poor", true, 12}, Case{"OL", "poor", true, 16}}) {
    const RigidRunInputs d =
        read_good(std::string("[[mix]]\naircraft = \"LIGHT AC\"\n[light_aircraft]\n") +
                  "soil_classification = \"" + c.soil + "\"\ndrainage = \"" + c.drainage +
                  "\"\nfrost = " + (c.frost ? "true" : "false") + "\n");
    // The soil and drainage are streamed into the message because the loop sets no trace, and
    // without them a failure would not tell which case it was.
    EXPECT_EQ(d.light_inputs.light_soil_condition, c.condition) << c.soil << c.drainage;
  }
}

struct BadFile {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters and
  // digits.
  const char* name;
  std::string text;
  // Every problem the text must give, in the order reported.
  std::vector<std::string> problems;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failure would print the parameter as raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) {
  *out << file.name;
}

std::string mix_of(int entries) {
  std::string text;
  for (int i = 0; i < entries; ++i) text += kMix;
  return text;
}

class RigidBadFile : public ::testing::TestWithParam<BadFile> {};

// Whole lists are compared, so an extra problem, a missing one or a changed order fails just as a
// changed wording does.
TEST_P(RigidBadFile, IsRefusedWithEachProblemOnItsLine) {
  EXPECT_EQ(problems_of(GetParam().text, test_catalogue()), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, RigidBadFile,
    ::testing::Values(
        BadFile{"SyntaxError",
                kSlab + "[steel\n" + kMix,
                {"design.toml:3: syntax error: Error while parsing table header: expected "
                 "']', saw '\\n'"}},
        BadFile{"UnknownKeys",
                kSlab + "poisson_ratio = 0.2\n" + kMix + "[overlay]\nslab = 1\n",
                {"design.toml:3: poisson_ratio: unknown key; did you mean \"poissons_ratio\"?",
                 "design.toml:7: overlay.existing_slab_thickness: missing",
                 "design.toml:7: overlay.existing_flexural_strength: missing",
                 "design.toml:7: overlay.condition_index_rigid: missing",
                 "design.toml:7: overlay.condition_index_flexible: missing",
                 "design.toml:8: overlay.slab: unknown key"}},
        BadFile{"TopLevelKeyAfterATable",
                kSlab + kMix + "title = \"APRON\"\n",
                {"design.toml:6: mix[1].title: unknown key here: \"title\" is a top-level key, "
                 "given before the first table"}},
        BadFile{"WrongTypes",
                "subgrade_k = \"100\"\nflexural_strength = 650\nfrost_code = 0.5\n"
                "overlay = \"yes\"\n[light_aircraft]\nfrost = \"yes\"\n" +
                    kMix,
                {"design.toml:1: subgrade_k: expected a number, found \"100\"",
                 "design.toml:3: frost_code: expected an integer, found 0.5",
                 "design.toml:4: overlay: expected a table [overlay], found \"yes\"",
                 "design.toml:5: light_aircraft: not used without the light aircraft in the "
                 "mix"}},
        BadFile{"ValuesOutOfRange",
                "subgrade_k = 501\nflexural_strength = 650\ndegree_days = 199.9\n"
                "dry_density = 150.1\ngear_orientation = \"diagonal\"\n" +
                    kMix +
                    "[overlay]\nexisting_slab_thickness = 10\n"
                    "existing_flexural_strength = 600\ncondition_index_rigid = 1.01\n"
                    "condition_index_flexible = -0.01\n",
                {"design.toml:1: subgrade_k: must be from 25 to 500, found 501",
                 "design.toml:3: degree_days: must be from 200 to 4500, found 199.9",
                 "design.toml:4: dry_density: must be from 100 to 150, found 150.1",
                 "design.toml:5: gear_orientation: must be \"parallel\" or \"angled\", found "
                 "\"diagonal\"",
                 "design.toml:12: overlay.condition_index_rigid: must be from 0 to 1, found 1.01",
                 "design.toml:13: overlay.condition_index_flexible: must be from 0 to 1, found "
                 "-0.01"}},
        BadFile{"RefusalsOfTheDialogue",
                "subgrade_k = 0\nflexural_strength = 650\n"
                "[[mix]]\naircraft = \"DUAL-100\"\nload = -1\ndepartures = -5\n",
                {"design.toml:1: subgrade_k: must be from 25 to 500, found 0",
                 "design.toml:5: mix[1].load: must be from 10 % to 150 % of the catalogue "
                 "gross load of DUAL-100, 10000 to 150000 lb, or 0 for the gross load, found -1",
                 "design.toml:6: mix[1].departures: must be at least 1, found -5"}},
        BadFile{"UnknownAircraft",
                kSlab + "[[mix]]\naircraft = \"DUAL-10\"\ndepartures = 1\n",
                {"design.toml:4: mix[1].aircraft: unknown aircraft \"DUAL-10\"; did you mean "
                 "\"DUAL-100\"?"}},
        BadFile{"NoMix",
                kSlab,
                {"design.toml:1: mix: missing: the traffic mix needs at least one [[mix]]"}},
        BadFile{"MixOfMoreThan50",
                kSlab + mix_of(51),
                {"design.toml:153: mix[51].aircraft: the traffic mix holds at most 50 "
                 "aircraft; this is entry 51"}},
        BadFile{"LightAircraftMixedWithOthers",
                kSlab + "[[mix]]\naircraft = \"LIGHT AC\"\n" + kMix,
                {"design.toml:4: mix[1].aircraft: the light aircraft may not be mixed with "
                 "other aircraft"}},
        BadFile{"LightAircraftOverItsLoad",
                "[[mix]]\naircraft = \"LIGHT AC\"\nload = 30001\n",
                {"design.toml:1: light_aircraft: missing: the soil conditions of the "
                 "light-aircraft design",
                 "design.toml:3: mix[1].load: must be from 1250 to 30000 lb for the light "
                 "aircraft, found 30001"}},
        BadFile{"LightAircraftWithRegularInputs",
                kSlab + "[[mix]]\naircraft = \"LIGHT AC\"\n[steel]\narea = 1\n"
                        "type = \"A-615 40000\"\n[light_aircraft]\nsoil_classification = \"GX\"\n"
                        "drainage = \"good\"\nfrost = false\n",
                {"design.toml:1: subgrade_k: not used in a light-aircraft design",
                 "design.toml:2: flexural_strength: not used in a light-aircraft design",
                 "design.toml:5: steel: not used in a light-aircraft design",
                 "design.toml:9: light_aircraft.soil_classification: must be \"GW\", \"GP\", "
                 "\"GM\", \"GC\", \"SW\", \"CH\", \"MH\", \"OH\" or \"OL\", found \"GX\""}},
        BadFile{"AngledGearWithoutADualTandem",
                kSlab + "gear_orientation = \"angled\"\n" + kMix,
                {"design.toml:3: gear_orientation: \"angled\" needs a dual-tandem aircraft in "
                 "the mix"}},
        BadFile{"FrostGroupInputs",
                "frost_code = 3\nsubgrade_k = 100\nflexural_strength = 650\n"
                "granular_base_thickness = 4\n" +
                    kMix,
                {"design.toml:1: degree_days: missing: frost code 3 computes the depth of "
                 "frost penetration",
                 "design.toml:1: dry_density: missing: frost code 3 computes the depth of "
                 "frost penetration",
                 "design.toml:2: subgrade_k: not used with frost code 3: the frost index of "
                 "reaction of the non-frost base takes its place",
                 "design.toml:4: granular_base_thickness: not used with frost code 3: a frost "
                 "design has a non-frost base"}},
        BadFile{"NormalStrengthInputs",
                "flexural_strength = 650\nnonfrost_base_thickness = 6\ndry_density = 120\n"
                "granular_base_thickness = 6\n" +
                    kMix,
                {"design.toml:1: subgrade_k: missing: the design with frost code 0 uses the "
                 "modulus of subgrade reaction",
                 "design.toml:2: nonfrost_base_thickness: not used with frost code 0: it "
                 "serves the frost groups",
                 "design.toml:3: degree_days: missing: the depth of frost penetration needs it "
                 "with dry_density",
                 "design.toml:4: granular_base_type: missing: the type of the granular base"}},
        BadFile{"GranularTypeWithoutTheBase",
                kSlab + "granular_base_type = \"crushed\"\n" + kMix,
                {"design.toml:3: granular_base_type: not used without a granular base"}},
        BadFile{
            "SteelGivenTwiceOrNotAtAll",
            kSlab + kMix + "[steel]\narea = 2.5\nslab_length = 2\n",
            {"design.toml:6: steel.type: missing",
             "design.toml:7: steel.area: must be greater than 0 and at most 2, found 2.5",
             "design.toml:8: steel.slab_length: must be greater than 2 and at most 100, found 2",
             "design.toml:8: steel.slab_length: not used with an area: give the area or "
             "the slab length"}},
        BadFile{"SteelWithoutAmount",
                kSlab + kMix + "[steel]\ntype = \"A-615 40000\"\n",
                {"design.toml:6: steel.area: missing: the steel is given by its area or by "
                 "the slab length"}}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(RigidDesignFile, LightAircraftWhoseGrossLoadIsTooHeavyNeedsALoad) {
  // The lower limit is 10 % of the gross load, so 35000 lb gives 3500, while the upper limit stays
  // at 30000 lb. The default load would break that limit, so the reader asks for a load instead of
  // taking it. The name is padded with blanks here and still matches the unpadded name in the
  // file.
  const design_file::AircraftCatalogue heavy = {{"LIGHT AC    ", 35000.0f, 1}};
  EXPECT_EQ(problems_of("[[mix]]\naircraft = \"LIGHT AC\"\n[light_aircraft]\n"
                        "soil_classification = \"GW\"\ndrainage = \"poor\"\nfrost = false\n",
                        heavy),
            std::vector<std::string>{
                "design.toml:1: mix[1].load: missing: the catalogue gross load of the light "
                "aircraft, 35000 lb, is outside 3500 to 30000 lb"});
}

// Every shipped example reads without a problem against the shipped catalogue.
TEST(RigidDesignFile, ShippedExamplesAreGoodDesigns) {
  Catalogue state;
  load_aircraft_file(state, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  const auto catalogue = rigid_catalogue(state);
  // Counted so that the test cannot pass by finding no files, for instance after the examples have
  // been moved.
  int examples = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(PAVE_SOURCE_DIR) + "/examples/rigidpave")) {
    // Only .toml files are designs; anything else in the directory is passed over.
    if (entry.path().extension() != ".toml") continue;
    // Chart files (a design file and a [chart] table) are read in design_chart_test.
    if (entry.path().filename().string().starts_with("chart_")) continue;
    ++examples;
    const RigidDesignFileResult result = read_rigid_design_file(entry.path().string(), catalogue);
    for (const auto& p : result.problems) {
      // The file name goes into the message because one test covers all the examples.
      ADD_FAILURE() << format_problem(entry.path().filename().string(), p);
    }
  }
  EXPECT_GE(examples, 2);
}

// A design file in which one value is replaced. An overlay design with bases, frost
// data and steel (lines 1-21): 1 subgrade_k, 2-3 the granular base, 4 the stabilized
// base, 5 flexural_strength, 6 elastic_modulus, 7 poissons_ratio, 8 degree_days, 9
// dry_density, 10-13 [[mix]] DUAL-100 (gross load 100000 lb) with 12 load and 13
// departures, 14-18 [overlay], 19-21 [steel] with 21 slab_length (or area). Two other
// designs: "nonfrost_base_thickness" a frost group, on line 4; "light_load" the light
// aircraft (gross load 12500 lb), its load on line 3.
std::string file_with(const std::string& key, const std::string& value) {
  // This key needs a file of its own because a non-frost base is refused at frost code 0, which
  // the overlay design below uses.
  if (key == "nonfrost_base_thickness") {
    return "frost_code = 2\ndegree_days = 1500\ndry_density = 120\nnonfrost_base_thickness = " +
           value + "\nflexural_strength = 650\n" + kMix;
  }
  // The light aircraft may not share a mix and refuses the regular inputs, so its load cannot be
  // tried in the overlay design either. "light_load" is only a name for this choice; the key
  // written is load.
  if (key == "light_load") {
    return "[[mix]]\naircraft = \"LIGHT AC\"\nload = " + value +
           "\n[light_aircraft]\nsoil_classification = \"GW\"\ndrainage = \"good\"\n"
           "frost = false\n";
  }
  // Each entry makes one line of the file, so its position gives the line number expected in the
  // problems; adding or moving an entry shifts those numbers. The last entry is either area or
  // slab_length, never both, because the reader refuses the two together. Its 50 is a good slab
  // length, and in the area form it is always replaced.
  const testing_support::DesignLine lines[] = {
      {"subgrade_k", "100"},
      {"granular_base_thickness", "6"},
      {"granular_base_type", "\"crushed\""},
      {"stabilized_base_thickness", "4"},
      {"flexural_strength", "650"},
      {"elastic_modulus", "4000000"},
      {"poissons_ratio", "0.15"},
      {"degree_days", "1500"},
      {"dry_density", "120"},
      {"[[mix]]", ""},
      {"aircraft", "\"DUAL-100\""},
      {"load", "100000"},
      {"departures", "3000"},
      {"[overlay]", ""},
      {"existing_slab_thickness", "10"},
      {"existing_flexural_strength", "600"},
      {"condition_index_rigid", "0.75"},
      {"condition_index_flexible", "0.75"},
      {"[steel]", ""},
      {"type", "\"A-615 40000\""},
      {key == "area" ? "area" : "slab_length", "50"},
  };
  return testing_support::design_text_with(lines, key, value);
}

// The accepted range of every number key, at its edges and at the meaningless values
// that used to be designed on (a flexural strength of 0, a Poisson's ratio of 1 that
// gave a NaN slab, an existing slab of -5 in, an existing strength of 0 that gave a
// 0 in flexible overlay). An empty problem: the value is read.
TEST(RigidDesignFile, NumbersOutsideTheirAcceptedRangesAreRefused) {
  // Most limits belong to the range, but not all: a steel area of 0 is refused while 2 is
  // accepted. The load limits follow the catalogue: DUAL-100 weighs 100000 lb, so 10 % to 150 %
  // gives 10000 to 150000 lb. For the light aircraft only the lower limit does so, 1250 lb from
  // 12500 lb; its upper limit is 30000 lb, not the 18750 lb that 150 % would give.
  const struct {
    const char* key;
    const char* value;
    // Starts with the line number; the file name is put in front when the cases are run.
    std::string problem;
  } cases[] = {
      {"subgrade_k", "24", "1: subgrade_k: must be from 25 to 500, found 24"},
      {"subgrade_k", "25", ""},
      {"subgrade_k", "500", ""},
      {"granular_base_thickness", "48", ""},
      {"granular_base_thickness", "-1",
       "2: granular_base_thickness: must be from 0 to 48, found -1"},
      {"stabilized_base_thickness", "24.5",
       "4: stabilized_base_thickness: must be from 0 to 24, found 24.5"},
      {"nonfrost_base_thickness", "0", ""},
      {"nonfrost_base_thickness", "49",
       "4: nonfrost_base_thickness: must be from 0 to 48, found 49"},
      {"flexural_strength", "0", "5: flexural_strength: must be from 300 to 1500, found 0"},
      {"flexural_strength", "300", ""},
      {"flexural_strength", "1500", ""},
      {"flexural_strength", "1501", "5: flexural_strength: must be from 300 to 1500, found 1501"},
      {"elastic_modulus", "0", "6: elastic_modulus: must be from 1000000 to 10000000, found 0"},
      {"elastic_modulus", "-4000000",
       "6: elastic_modulus: must be from 1000000 to 10000000, found -4000000"},
      {"elastic_modulus", "1000000", ""},
      {"elastic_modulus", "10000000", ""},
      {"poissons_ratio", "1", "7: poissons_ratio: must be from 0.05 to 0.45, found 1"},
      {"poissons_ratio", "0.04", "7: poissons_ratio: must be from 0.05 to 0.45, found 0.04"},
      {"poissons_ratio", "0.45", ""},
      {"degree_days", "199.9", "8: degree_days: must be from 200 to 4500, found 199.9"},
      {"dry_density", "150.1", "9: dry_density: must be from 100 to 150, found 150.1"},
      {"load", "9999",
       "12: mix[1].load: must be from 10 % to 150 % of the catalogue gross load of DUAL-100, "
       "10000 to 150000 lb, or 0 for the gross load, found 9999"},
      {"load", "150000", ""},
      {"load", "150001",
       "12: mix[1].load: must be from 10 % to 150 % of the catalogue gross load of DUAL-100, "
       "10000 to 150000 lb, or 0 for the gross load, found 150001"},
      {"departures", "0.01", "13: mix[1].departures: must be at least 1, found 0.01"},
      {"departures", "1", ""},
      {"existing_slab_thickness", "-5",
       "15: overlay.existing_slab_thickness: must be from 4 to 36, found -5"},
      {"existing_slab_thickness", "4", ""},
      {"existing_slab_thickness", "36", ""},
      {"existing_flexural_strength", "0",
       "16: overlay.existing_flexural_strength: must be from 300 to 1500, found 0"},
      {"condition_index_rigid", "1.01",
       "17: overlay.condition_index_rigid: must be from 0 to 1, found 1.01"},
      {"condition_index_flexible", "0", ""},
      {"slab_length", "100", ""},
      {"slab_length", "101",
       "21: steel.slab_length: must be greater than 2 and at most 100, found 101"},
      {"area", "0", "21: steel.area: must be greater than 0 and at most 2, found 0"},
      {"area", "2", ""},
      {"light_load", "1249",
       "3: mix[1].load: must be from 1250 to 30000 lb for the light aircraft, found 1249"},
      {"light_load", "1250", ""},
      {"light_load", "30000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // An empty problem becomes an empty list, not a list with one empty line, so an accepted value
    // must give no problem at all.
    const std::vector<std::string> expected =
        c.problem.empty() ? std::vector<std::string>{}
                          : std::vector<std::string>{"design.toml:" + c.problem};
    EXPECT_EQ(problems_of(file_with(c.key, c.value), test_catalogue()), expected);
  }
}

// The key reference of examples/README.md is the one the key tables make.
TEST(RigidDesignFile, ReferenceInTheExamplesReadmeMatchesTheKeyTables) {
  // The text is generated from the key tables, so a change to a key or its range fails here until
  // the README carries the new reference.
  testing_support::expect_readme_reference("rigidpave", rigid_design_file_reference());
}

}  // namespace
}  // namespace pave::rigid
