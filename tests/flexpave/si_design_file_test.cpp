// flexpave: design files in SI units (units = "SI"): aircraft given by their gear in SI
// design as their US tables, and the problem lines of an SI file state its values and
// ranges in SI units.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "common/core/units.hpp"
#include "support/design_run_check.hpp"
#include "support/file_aircraft.hpp"

namespace pave::flex {
namespace {

using testing_support::BadFileCase;
using testing_support::ProgramRun;

const std::string kCatalogue = std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX";
const std::string kHead = "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n";

class FlexSiDesignFile : public testing_support::DesignRunTest {};

// The SI lines of an [[aircraft]] table of US lines "key = number": each column with
// a unit renamed and converted (nine significant digits), the others as they are.
std::string si_table(const std::string& us_table) {
  std::string out;
  std::size_t start = 0;
  while (start < us_table.size()) {
    const std::size_t end = us_table.find('\n', start);
    const std::string line = us_table.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find(" = ");
    const std::string key = equals == std::string::npos ? "" : line.substr(0, equals);
    const units::Conversion* unit = units::conversion_of_key(key);
    if (unit == nullptr) {
      out += line + "\n";
      continue;
    }
    char value[32];
    std::snprintf(value, sizeof value, "%.9g",
                  std::strtod(line.substr(equals + 3).c_str(), nullptr) * unit->factor);
    out += units::si_key(key) + " = " + value + "\n";
  }
  return out;
}

// Rows of each gear layout, with a load and a minimum surface in the mix and the
// table: the SI file prints the report of the US file byte for byte.
TEST_F(FlexSiDesignFile, AircraftTablesInSiDesignAsInUs) {
  for (const char* id : {"C212", "B752", "B772", "C130"}) {
    SCOPED_TRACE(id);
    const testing_support::TableRowAircraft row =
        testing_support::aircraft_table_of_row(id, "MINE");
    const std::string us_table = row.table + "min_surface_in = 5\n";
    std::ofstream("us.toml") << kHead << us_table
                             << "[[mix]]\naircraft = \"MINE\"\ndepartures = 2500\n"
                             << "[[mix]]\naircraft = \"B-727-200\"\nload = 150000\n"
                             << "departures = 1000\n";
    std::ofstream("si.toml") << "units = \"SI\"\n"
                             << kHead << si_table(us_table)
                             << "[[mix]]\naircraft = \"MINE\"\ndepartures = 2500\n"
                             << "[[mix]]\naircraft = \"B-727-200\"\nload = 68038.8555\n"
                             << "departures = 1000\n";
    std::string reports[2];
    int i = 0;
    for (const char* design : {"us.toml", "si.toml"}) {
      const ProgramRun run = design_run({"--design", design, "--catalogue", kCatalogue});
      ASSERT_EQ(run.exit_status, 0) << run.errors;
      reports[i++] = run.screen;
    }
    EXPECT_EQ(reports[1], reports[0]);
  }
}

TEST_F(FlexSiDesignFile, ProblemLinesStateSiValuesAndRanges) {
  const std::string si = "units = \"SI\"\n";
  const std::string mix = "[[mix]]\naircraft = \"B-727-200\"\ndepartures = 1000\n";
  const std::string gear =
      "[[aircraft]]\nname = \"MINE\"\nmax_gross_weight_kg = 68000\nmodel_gears = 2\n"
      "model_pct_on_gears = 95\nmodel_wheels_per_gear = 2\ndual_spacing_mm = 860\n";
  const BadFileCase cases[] = {
      {"a length beyond its range",
       si +
           "frost_code = 0\nsubgrade_cbr = 6\ndegree_days = 3000\ndry_density = 1500\n"
           "base_course = \"P-209\"\n" +
           mix,
       "flexpave: bad.toml:4: degree_days: must be from 111.111 to 2500 \u00b0C-days, found "
       "3000\nflexpave: bad.toml:5: dry_density: must be from 1601.85 to 2402.77 kg/m3, found "
       "1500\n"},
      {"a load beyond the aircraft's",
       si + kHead + "[[mix]]\naircraft = \"B-727-200\"\nload = 200000\ndepartures = 1000\n",
       "flexpave: bad.toml:7: mix[1].load: must be from 10 % to 150 % of the catalogue gross "
       "load of B-727-200, 9502.76 kg to 142541 kg, or 0 for the gross load, found 200000 kg\n"},
      {"a tire pressure beyond the table's", si + kHead + gear + "tire_pressure_mpa = 3.5\n" + mix,
       "flexpave: bad.toml:12: aircraft[1].tire_pressure_mpa: must be from 0.0689476 to 2.7579 "
       "MPa, "
       "found 3.5\n"},
      {"a column in its US unit",
       si + kHead + gear + "tire_pressure_mpa = 1.4\nmax_gross_weight_lb = 150000\n" + mix,
       "flexpave: bad.toml:13: aircraft[1].max_gross_weight_lb: unknown key; did you mean "
       "\"max_gross_weight_kg\"?\n"},
      {"an unknown unit system", "units = \"metric\"\n" + kHead + mix,
       "flexpave: bad.toml:1: units: must be \"US\" or \"SI\", found \"metric\"\n"},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("bad.toml", c.text);
    const ProgramRun run = design_run({"--design", "bad.toml", "--catalogue", kCatalogue});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors, c.expected);
    EXPECT_EQ(files(), std::set<std::string>{"bad.toml"});
  }
}

}  // namespace
}  // namespace pave::flex
