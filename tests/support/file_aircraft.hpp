// Aircraft defined in design files by their gear ([[aircraft]]): the table of a row of
// the shipped aircraft table data/aircraft.csv, and the check that a design naming it
// designs exactly as one naming the row's entry of the shipped catalogue.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/json_results.hpp"
#include "common/gear/csv_table.hpp"
#include "support/program_run.hpp"

namespace pave::testing_support {

// The columns of the aircraft table that make_catalogues reads, cat_name aside.
inline const std::vector<std::string> kGearColumns = {"id",
                                                      "cat_code",
                                                      "flexible",
                                                      "max_gross_weight_lb",
                                                      "model_gears",
                                                      "model_wheels_per_gear",
                                                      "model_pct_on_gears",
                                                      "tire_pressure_psi",
                                                      "dual_spacing_in",
                                                      "tandem_spacing_in",
                                                      "min_surface_in",
                                                      "min_base_class"};

struct TableRowAircraft {
  std::string catalogue_name;  // cat_name of the row
  std::string table;           // its [[aircraft]] table
};

// The [[aircraft]] table named `name` of the row `id` of data/aircraft.csv: every
// column the tool reads, its text as the table holds it (blank ones left out).
inline TableRowAircraft aircraft_table_of_row(const std::string& id, const std::string& name) {
  std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv", std::ios::binary);
  const catalogue::CsvTable table = catalogue::CsvTable::read(in, "aircraft.csv");
  for (std::size_t row = 0; row < table.row_count(); ++row) {
    if (table.field(row, "id") != id) continue;
    TableRowAircraft aircraft{table.field(row, "cat_name"),
                              "[[aircraft]]\nname = \"" + name + "\"\n"};
    for (const std::string& column : kGearColumns) {
      const std::string text = table.field(row, column);
      if (text.empty()) continue;
      const bool quoted = column == "id" || column == "cat_code";
      aircraft.table += column + " = " + (quoted ? "\"" + text + "\"" : text) + "\n";
    }
    return aircraft;
  }
  ADD_FAILURE() << "no row " << id << " in data/aircraft.csv";
  return {};
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

inline std::string padded_name(const std::string& name) {
  return name + std::string(name.size() < 12 ? 12 - name.size() : 0, ' ');
}

// For each row id: the design `design_head` + a mix of the row's catalogue entry, and
// the same design with the row as an [[aircraft]] table of another name, run by
// `program` on the shipped catalogue, give the same printed report and the same JSON
// results and mix (names aside); the second lists the aircraft as derived.
inline void expect_table_rows_design_as_their_catalogue_entries(
    const std::string& program, const std::string& catalogue, const std::string& design_head,
    const std::vector<std::string>& ids) {
  const std::string twin = "TWIN-OF-ROW";
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const TableRowAircraft row = aircraft_table_of_row(id, twin);
    const std::string mix = "[[mix]]\ndepartures = 3000\naircraft = ";
    std::ofstream("entry.toml") << design_head << mix << "\"" << row.catalogue_name << "\"\n";
    std::ofstream("twin.toml") << design_head << row.table << mix << "\"" << twin << "\"\n";
    std::vector<Json> json;
    std::vector<std::string> reports;
    for (const char* design : {"entry", "twin"}) {
      const std::string json_file = std::string(design) + ".json";
      const ProgramRun run = run_program(program, std::chrono::seconds(60),
                                         {"--design", std::string(design) + ".toml", "--catalogue",
                                          catalogue, "--json", json_file, "--force"});
      ASSERT_EQ(run.exit_status, 0) << run.errors;
      json.push_back(Json::parse(whole_file(json_file)));
      reports.push_back(run.screen);
    }
    const auto named = [&](const Json& part) {
      return replaced(part.dump(1), "\"" + twin + "\"", "\"" + row.catalogue_name + "\"");
    };
    EXPECT_EQ(named(json[1]["results"]), named(json[0]["results"]));
    EXPECT_EQ(named(json[1]["inputs"]["mix"]), named(json[0]["inputs"]["mix"]));
    EXPECT_EQ(replaced(reports[1], padded_name(twin), padded_name(row.catalogue_name)), reports[0]);
    EXPECT_TRUE(json[0]["inputs"]["derived_aircraft"].empty());
    ASSERT_EQ(json[1]["inputs"]["derived_aircraft"].size(), 1u);
    EXPECT_EQ(json[1]["inputs"]["derived_aircraft"][0]["name"], twin);
    EXPECT_EQ(json[1]["inputs"]["derived_aircraft"][0]["id"], id);
  }
}

}  // namespace pave::testing_support
