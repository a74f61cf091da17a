/*
 * Checks unit conversion in both directions around values held in US units. Going out, a JSON
 * results document has its keys renamed by unit suffix and its numbers multiplied by the table's
 * factors. Coming in, a small design file is read through a field table, and numbers given in SI
 * end up as US values in a struct. The table itself is compared with published factors first,
 * since the later expectations rest on the same numbers.
 */
#include "common/core/units.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files/design_file_reader.hpp"
#include "common/files/design_file_reference.hpp"
#include "common/files/json_units.hpp"
#include "support/readme_reference.hpp"

namespace pave {
namespace {

// Each factor against its published value (NIST SP 811, appendix B.8 and B.9, to
// the digits given there; 1 pci and 1 sq in per ft worked from them by hand).
TEST(Units, FactorsAreThePublishedOnes) {
  struct Case {
    const char* us_unit;
    const char* si_unit;
    double factor;
  };
  const std::array<Case, 9> cases = {{
      {"in", "mm", 25.4},
      {"lb", "kg", 0.45359237},
      {"psi", "MPa", 6.894757293168e-3},
      {"pci", "MN/m3", 0.2714471375},
      {"ft", "m", 0.3048},
      {"lb/cu ft", "kg/m3", 16.01846337},
      {"degree days", "\u00b0C-days", 0.5555555556},
      {"sq in per ft", "mm2/m", 2116.666667},
      {"sq in", "mm2", 645.16},
  }};
  // Equal sizes mean that a conversion added to the table needs a case here too. ASSERT stops the
  // test at once if they differ.
  ASSERT_EQ(units::conversions().size(), cases.size());
  for (const Case& c : cases) {
    const units::Conversion* conversion = units::conversion_of_unit(c.us_unit);
    ASSERT_NE(conversion, nullptr) << c.us_unit;
    EXPECT_EQ(conversion->si_unit, c.si_unit);
    // Dividing first makes the tolerance relative, so the small psi factor is held as tightly as
    // the large one for sq in per ft. It also leaves room for published values cut to ten digits:
    // 0.5555555556 is off from 5/9 by less than one part in 1e10.
    EXPECT_NEAR(conversion->factor / c.factor, 1.0, 1e-9) << c.us_unit;
  }
  for (const char* unitless : {"", "CBR", "%", "per year"}) {
    EXPECT_EQ(units::conversion_of_unit(unitless), nullptr) << unitless;
  }
}

// A JSON key names its unit by its last word; the longest suffix counts, and a word
// that only ends in the letters of a unit ("within", "frost_index_in_force") is none.
TEST(Units, KeysAreRenamedByTheirUnitSuffix) {
  // Several keys end in more than one unit. dry_density_lb_per_cu_ft also ends in _ft, and
  // matching that alone would give dry_density_lb_per_cu_m. degree_days shows that a name can
  // change at its front, and "in" that a key may be a bare unit.
  const std::array<std::pair<const char*, const char*>, 14> cases = {{
      {"thickness_in", "thickness_mm"},
      {"subbases_in", "subbases_mm"},
      {"load_lb", "load_kg"},
      {"flexural_strength_psi", "flexural_strength_mpa"},
      {"k_used_in_design_pci", "k_used_in_design_mn_per_m3"},
      {"slab_length_ft", "slab_length_m"},
      {"dry_density_lb_per_cu_ft", "dry_density_kg_per_m3"},
      {"steel_area_sq_in_per_ft", "steel_area_sq_mm_per_m"},
      {"tire_contact_area_sqin", "tire_contact_area_sq_mm"},
      {"degree_days", "celsius_degree_days"},
      {"frost_index_in_force", "frost_index_in_force"},
      {"within", "within"},
      {"poissons_ratio", "poissons_ratio"},
      {"in", "mm"},
  }};
  for (const auto& [us, si] : cases) EXPECT_EQ(units::si_key(us), si) << us;
}

TEST(Units, ResultsDocumentInSiIsRenamedAndConvertedInOneWalk) {
  const Json us = Json::parse(R"({
    "program": "rigidpave", "version": "1.0",
    "inputs": {"mix": [{"aircraft": "B-727", "load_lb": 100000, "annual_departures": 3000}],
               "degree_days": 900.0, "poissons_ratio": 0.15, "granular_base_type": null},
    "results": {"areas": {"critical": {"depths_in": [10.0, 20.5], "shown_in": null}}}
  })");
  // Asking for US units changes nothing, and adds no "units" entry either.
  EXPECT_EQ(in_units(us, units::UnitSystem::us), us);
  const Json si = in_units(us, units::UnitSystem::si);
  // Collected in iteration order, because "units" has to stand between "version" and "inputs",
  // which looking up members by name would not show.
  std::vector<std::string> keys;
  for (const auto& [key, value] : si.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"program", "version", "units", "inputs", "results"}));
  EXPECT_EQ(si["units"], "SI");
  const Json& entry = si["inputs"]["mix"][0];
  EXPECT_FALSE(entry.contains("load_lb"));
  // 100000 lb is 45359.237 kg. Both sides are narrowed to float, so digits beyond that precision
  // do not count.
  EXPECT_EQ(entry["load_kg"].get<float>(), static_cast<float>(100000 * 0.45359237));
  EXPECT_EQ(entry["annual_departures"], 3000);
  // 900 * 5/9 = 500.
  EXPECT_EQ(si["inputs"]["celsius_degree_days"].get<float>(), 500.0f);
  EXPECT_EQ(si["inputs"]["poissons_ratio"].get<float>(), 0.15f);
  EXPECT_TRUE(si["inputs"]["granular_base_type"].is_null());
  const Json& area = si["results"]["areas"]["critical"];
  // The unit in a key applies to each element of its array: 10.0 * 25.4 = 254.0 and 20.5 * 25.4 =
  // 520.7.
  EXPECT_EQ(area["depths_mm"], Json::parse("[254.0, 520.7]"));
  // A null has no number to convert, yet its key is renamed like the others.
  EXPECT_TRUE(area["shown_mm"].is_null());
}

TEST(Units, ReferenceInTheExamplesReadmeMatchesTheTable) {
  testing_support::expect_readme_reference("units", design_file::units_reference_markdown());
}

namespace df = design_file;

// Target of the small design file read below. length is in inches whichever system the file uses;
// units records which one that was.
struct Lengths {
  float length = 0.0f;
  float ratio = 0.0f;
  units::UnitSystem units = units::UnitSystem::us;
};

constexpr std::array<df::Choice, 2> kSystems = {
    {df::enum_choice("US", units::UnitSystem::us), df::enum_choice("SI", units::UnitSystem::si)}};

// Ranges are given in the US unit of the key: 48 means 48 in, which an SI file sees as 48 * 25.4 =
// 1219.2 mm. The empty unit of ratio leaves its numbers and its range alike in both systems.
const std::array<df::Field<Lengths>, 3> kLengthFields = {{
    df::enum_choice_key<&Lengths::units>("units", kSystems, df::value("US"), "units"),
    df::real_key("length", &Lengths::length, "in", df::from_to(0, 48), df::value(0), "a length"),
    df::real_key("ratio", &Lengths::ratio, "", df::from_to(0, 1), df::value(0), "a ratio"),
}};

struct ReadLengths {
  Lengths lengths;
  std::vector<std::string> problems;
};

// Reads `text` through kLengthFields and returns the values together with the messages. Bad input
// is reported through the document's problem list, so the messages are gathered after read_fields
// has run; "f" takes the place of a file name in them.
ReadLengths read_lengths(std::string_view text) {
  df::Document document(text);
  ReadLengths result;
  df::read_fields(document.root(), kLengthFields, result.lengths);
  for (const df::Problem& p : document.problems()) {
    result.problems.push_back(df::format_problem("f", p));
  }
  return result;
}

// An SI number becomes the float nearest its US value; a number without a unit is
// the same in both; the range is checked on the US value and stated in SI.
TEST(Units, SiFileNumbersAreReadInTheirSiUnit) {
  for (const char* us : {"10", "6.5", "12.3", "0.1", "47.99"}) {
    const double inches = std::strtod(us, nullptr);
    char mm[32];
    // Nine significant digits are enough to tell any two floats apart, so the text loses nothing
    // that matters: 6.5 in is written as 165.1 mm and must come back as exactly 6.5f.
    std::snprintf(mm, sizeof mm, "%.9g", inches * 25.4);
    const ReadLengths si =
        read_lengths(std::string("units = \"SI\"\nlength = ") + mm + "\nratio = 0.15\n");
    EXPECT_TRUE(si.problems.empty()) << mm;
    EXPECT_EQ(si.lengths.units, units::UnitSystem::si);
    EXPECT_EQ(si.lengths.length, std::strtof(us, nullptr)) << mm;
    EXPECT_EQ(si.lengths.ratio, 0.15f);
  }
  // Without a units key the file is in US units, so 254 is taken as inches and refused.
  EXPECT_EQ(read_lengths("length = 254\n").problems,
            std::vector<std::string>{"f:1: length: must be from 0 to 48, found 254"});
  // 1300 mm is about 51.2 in, over the limit of 48. The message gives the limit and the number in
  // the file's own unit, and the bad length does not keep ratio from being checked.
  EXPECT_EQ(read_lengths("units = \"SI\"\nlength = 1300\nratio = 2\n").problems,
            (std::vector<std::string>{"f:2: length: must be from 0 to 1219.2 mm, found 1300",
                                      "f:3: ratio: must be from 0 to 1, found 2"}));
  // The upper bound itself, written to nine digits, reads back inside the range.
  EXPECT_TRUE(read_lengths("units = \"SI\"\nlength = 1219.2\n").problems.empty());
  // An unknown system is reported and the rest is read as US: 254 is measured against 48 in,
  // although as millimetres it would be a valid 10 in.
  const ReadLengths unknown = read_lengths("units = \"metric\"\nlength = 254\n");
  EXPECT_EQ(unknown.problems,
            (std::vector<std::string>{"f:1: units: must be \"US\" or \"SI\", found \"metric\"",
                                      "f:2: length: must be from 0 to 48, found 254"}));
}

}  // namespace
}  // namespace pave
