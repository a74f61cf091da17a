// Speed of the ACN of every catalogued aircraft of data/aircraft.csv: the flexible
// ACNs (reference thickness by the CBR method with the equal-deflection ESWL) and the
// rigid ACNs (reference slab by the interior-load plate solution) on the four
// standard subgrades, and one PCN evaluation of a pavement of each type.
// Run: build/bench/acn_bench
#include <benchmark/benchmark.h>

#include <string>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/core/pavement_pcn.hpp"
#include "acnpcn/files/aircraft_table.hpp"

namespace {

using namespace pave;

const acn::AircraftTable& table() {
  static const acn::AircraftTable t =
      acn::load_aircraft_table(std::string(PAVE_SOURCE_DIR) + "/data/aircraft.csv");
  return t;
}

void BM_FlexibleAcnOfEveryAircraft(benchmark::State& state) {
  for (auto _ : state) {
    for (const acn::TableAircraft& a : table().aircraft) {
      for (const acn::Subgrade s : acn::kSubgrades) {
        benchmark::DoNotOptimize(acn::flexible_acn(a.model, s, acn::AlphaSet::current).acn);
      }
    }
  }
  state.counters["aircraft"] = double(table().aircraft.size());
}
BENCHMARK(BM_FlexibleAcnOfEveryAircraft)->Unit(benchmark::kMillisecond);

void BM_RigidAcnOfEveryAircraft(benchmark::State& state) {
  for (auto _ : state) {
    for (const acn::TableAircraft& a : table().aircraft) {
      for (const acn::Subgrade s : acn::kSubgrades) {
        benchmark::DoNotOptimize(acn::rigid_acn(a.model, s).acn);
      }
    }
  }
  state.counters["aircraft"] = double(table().aircraft.size());
}
BENCHMARK(BM_RigidAcnOfEveryAircraft)->Unit(benchmark::kMillisecond);

// The whole ACN table (8 ACNs) of every aircraft, as `acnpcn` with no aircraft.
void BM_AcnTableOfEveryAircraft(benchmark::State& state) {
  for (auto _ : state) {
    for (const acn::TableAircraft& a : table().aircraft) {
      benchmark::DoNotOptimize(acn::aircraft_acn(a.model, {}).rigid[3].acn);
    }
  }
}
BENCHMARK(BM_AcnTableOfEveryAircraft)->Unit(benchmark::kMillisecond);

// The rigid ACNs of the heaviest gear of the table, a six-wheel gear.
void BM_RigidAcnOfSixWheelGear(benchmark::State& state) {
  const acn::TableAircraft* b77w = acn::find_table_aircraft(table(), "B77W");
  for (auto _ : state) {
    benchmark::DoNotOptimize(acn::rigid_acn(b77w->model, acn::Subgrade::B).acn);
  }
}
BENCHMARK(BM_RigidAcnOfSixWheelGear)->Unit(benchmark::kMillisecond);

// The PCN of a pavement of each type for a mix of three aircraft.
void BM_PcnOfThreeAircraft(benchmark::State& state) {
  acn::Pavement flexible;
  flexible.type = acn::PavementType::flexible;
  flexible.thickness = 30.0;
  flexible.subgrade_cbr = 9.0;
  acn::Pavement rigid;
  rigid.type = acn::PavementType::rigid;
  rigid.thickness = 16.0;
  rigid.k = 300.0;
  rigid.flexural_strength = 700.0;
  for (const char* id : {"B738", "A333", "B77W"}) {
    const acn::TableAircraft* a = acn::find_table_aircraft(table(), id);
    flexible.traffic.push_back({a->model, 3000.0, a->model.gross_load});
    rigid.traffic.push_back({a->model, 3000.0, a->model.gross_load});
  }
  const acn::AlphaSet set = acn::AlphaSet::current;
  const bool rigid_run = state.range(0) == 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(acn::pavement_pcn(rigid_run ? rigid : flexible, set).pcn);
  }
  state.SetLabel(rigid_run ? "rigid" : "flexible");
}
BENCHMARK(BM_PcnOfThreeAircraft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
