// The derivation of an aircraft's catalogue records from its gear, per gear layout:
// the flexible record (ESWL factors) and the rigid record (edge-stress fits, both
// orientations for four and more wheels per gear), as a design file's [[aircraft]]
// table is derived; and a whole rigid design read from a design text with one such
// aircraft.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "common/gear/gear_model.hpp"
#include "flexpave/files/derived_aircraft.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/files/derived_aircraft.hpp"
#include "rigidpave/program/design_run.hpp"

namespace {

using namespace pave;

class Columns final : public catalogue::AircraftRowFields {
 public:
  explicit Columns(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}
  std::string field(const std::string& column) const override {
    const auto it = fields_.find(column);
    return it == fields_.end() ? "" : it->second;
  }

 private:
  std::map<std::string, std::string> fields_;
};

// Rows of data/aircraft.csv by layout, and the slowest row the accepted ranges admit
// (six wheels, 10 sq in prints, 100 in spacings).
catalogue::AircraftModel model(int layout) {
  const std::map<std::string, std::string> rows[] = {
      {{"cat_name", "C-212"},
       {"max_gross_weight_lb", "17857"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "1"},
       {"model_pct_on_gears", "90"},
       {"tire_pressure_psi", "56"}},
      {{"cat_name", "B-737-200"},
       {"max_gross_weight_lb", "115500"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "2"},
       {"model_pct_on_gears", "91.03"},
       {"dual_spacing_in", "30.5"},
       {"tire_pressure_psi", "158"}},
      {{"cat_name", "C-130"},
       {"max_gross_weight_lb", "175000"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "2"},
       {"model_pct_on_gears", "95.7"},
       {"tandem_spacing_in", "60"},
       {"tire_pressure_psi", "105"}},
      {{"cat_name", "B-757-200"},
       {"max_gross_weight_lb", "256000"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "4"},
       {"model_pct_on_gears", "91.22"},
       {"dual_spacing_in", "34"},
       {"tandem_spacing_in", "45"},
       {"tire_pressure_psi", "183"}},
      {{"cat_name", "B-777-300ER"},
       {"max_gross_weight_lb", "777000"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "6"},
       {"model_pct_on_gears", "92.46"},
       {"dual_spacing_in", "55"},
       {"tandem_spacing_in", "57"},
       {"tire_pressure_psi", "220"}},
      {{"cat_name", "SLOWEST"},
       {"max_gross_weight_lb", "48000"},
       {"model_gears", "2"},
       {"model_wheels_per_gear", "6"},
       {"model_pct_on_gears", "100"},
       {"dual_spacing_in", "100"},
       {"tandem_spacing_in", "100"},
       {"tire_pressure_psi", "400"}},
  };
  return catalogue::read_aircraft_model(Columns(rows[layout]));
}

const char* const kLayoutNames[] = {"single",      "dual",        "single_tandem",
                                    "dual_tandem", "dual_tridem", "slowest_admissible"};

void BM_FlexibleDerivation(benchmark::State& state) {
  const catalogue::AircraftModel m = model(int(state.range(0)));
  state.SetLabel(kLayoutNames[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(flex::derived_flex_type(m));
}
BENCHMARK(BM_FlexibleDerivation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_RigidDerivation(benchmark::State& state) {
  const catalogue::AircraftModel m = model(int(state.range(0)));
  state.SetLabel(kLayoutNames[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(rigid::derived_rigid_type(m));
}
BENCHMARK(BM_RigidDerivation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// A rigid design read from its text, with a B-777-300ER given by its gear: reading,
// derivation and design, as --design does them (without the report writing).
void BM_RigidDesignWithDerivedAircraft(benchmark::State& state) {
  rigid::Catalogue catalogue;
  rigid::load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  const design_file::AircraftCatalogue names = rigid::rigid_catalogue(catalogue);
  const std::string text =
      "subgrade_k = 200\nflexural_strength = 650\n[[aircraft]]\nname = \"MY-777\"\n"
      "max_gross_weight_lb = 777000\nmodel_gears = 2\nmodel_wheels_per_gear = 6\n"
      "model_pct_on_gears = 92.46\ndual_spacing_in = 55\ntandem_spacing_in = 57\n"
      "tire_pressure_psi = 220\n[[mix]]\naircraft = \"MY-777\"\ndepartures = 3000\n";
  for (auto _ : state) {
    const auto read = rigid::read_rigid_design_text(text, names);
    const rigid::Catalogue all = rigid::design_catalogue(catalogue, *read.inputs);
    benchmark::DoNotOptimize(rigid::rigid_run_results(all, *read.inputs));
  }
}
BENCHMARK(BM_RigidDesignWithDerivedAircraft)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
