// Speed of the thickness routines and of whole design passes for a 50-entry traffic mix,
// on the shipped sample catalogues, through the design cores alone (no console), and
// of the cumulative damage analysis of that mix beside its design pass; of
// the whole run of a design file of that mix: the file's text parsed and checked, the
// design, the report formatted through the console channels and the JSON, in memory;
// of the HTML report of that design from its JSON results, printed report and section
// drawing; of the default design charts (5 series of 30 points, computed and drawn
// as SVG); and of the SVG writing alone: the default flexible chart and the six-column
// stabilized section of the apron example, drawn from their computed results.
// Run: build/bench/design_bench
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "common/drawing/line_chart.hpp"
#include "common/drawing/section_drawing.hpp"
#include "common/frame/design_run.hpp"
#include "flexpave/core/cumulative_damage.hpp"
#include "common/frame/run_record.hpp"
#include "common/html/html_report.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/files/aircraft_file.hpp"
#include "flexpave/program/design_chart.hpp"
#include "flexpave/program/design_run.hpp"
#include "flexpave/program/section_drawing_of.hpp"
#include "rigidpave/core/cumulative_damage.hpp"
#include "flexpave/program/flex_html.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "rigidpave/files/aircraft_file.hpp"
#include "rigidpave/program/design_chart.hpp"
#include "rigidpave/program/design_run.hpp"
#include "rigidpave/program/rigid_html.hpp"

namespace {

using namespace pave;

// A catalogue and the inputs whose traffic mix points into it: each mix_type is an index into
// catalogue.aircraft, so the two must stay together and come from the same load.
struct FlexDesignInputs {
  flex::Catalogue catalogue;
  flex::FlexInputs inputs;
};

// Loads the flexible catalogue, fills every mix slot from it, then sets the pavement. The file
// must load before the mix is filled, because the mix takes its type indexes and loads from the
// catalogue.
FlexDesignInputs flexible_design_with_mix() {
  FlexDesignInputs d;
  flex::load_aircraft_file(d.catalogue, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  TrafficMix& traffic = d.inputs.traffic;
  // The mix and the aircraft list are both used from index 1, so the loop runs up to and including
  // mix_count.
  traffic.mix_count = kMaxMixEntries;
  int32_t t = 0;
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    // Steps to the next type that is not light, wrapping from the last back to the first: with 40
    // types, t = 40 gives 40 % 40 + 1 = 1. Starting at t = 0 makes type 1 the first candidate. A
    // catalogue with fewer heavy types than mix slots repeats aircraft, and the search needs at
    // least one type that is not light in order to end.
    do t = t % d.catalogue.aircraft_type_count + 1;
    while (is_light_aircraft(d.catalogue.aircraft[t]));
    traffic.mix[i].mix_type = t;
    // The share of gross load rises with the slot, from 0.706 at i = 1 to 1.0 at i = 50, so a
    // repeated aircraft comes back at a different load and no entry exceeds its gross load.
    traffic.mix[i].mix_design_load = d.catalogue.aircraft[t].gross_load * (0.7f + 0.006f * i);
    // Departures rise from 237 in slot 1 to 2050 in slot 50, so no two entries carry the same
    // traffic.
    traffic.mix[i].mix_departures = 200.0f + 37.0f * i;
  }
  // These pavement values are written out a second time, as text, in flexible_design_file. Change
  // both together, or the design pass and the design file run stop measuring the same design.
  d.inputs.subgrade_frost_code = -1;
  d.inputs.subgrade_cbr = 6.0f;
  d.inputs.subbase_count = 2;
  // Subbases also count from 1, so subbase_count = 2 goes with elements 1 and 2.
  d.inputs.subbase[1].cbr = 12.0f;
  d.inputs.subbase[2].cbr = 20.0f;
  // Corresponds to base_course = "P-209" in the design file text.
  d.inputs.base_item = 209;
  return d;
}

// Times a single thickness call for one aircraft. Only the type comes from the mix, that of slot
// 3; the load passed is the type's full gross load, not the slot's reduced mix_design_load.
void BM_CbrThickness(benchmark::State& state) {
  const FlexDesignInputs d = flexible_design_with_mix();
  const flex::AircraftType& type = d.catalogue.aircraft[d.inputs.traffic.mix[3].mix_type];
  for (auto _ : state) {
    benchmark::DoNotOptimize(flex::cbr_thickness(type, 3000.0f, 6.0f, type.gross_load).thickness);
  }
}
BENCHMARK(BM_CbrThickness);

void BM_FlexibleDesignPass50(benchmark::State& state) {
  // Built before the loop, where the benchmark timer is not yet running, so loading the catalogue
  // file does not count in the result.
  const FlexDesignInputs d = flexible_design_with_mix();
  for (auto _ : state) {
    benchmark::DoNotOptimize(flex::design(d.catalogue, d.inputs));
  }
}
BENCHMARK(BM_FlexibleDesignPass50);

// The cumulative damage of the same mix beside its design pass: on the subgrade and
// the two subbases, at the design's totals and searched for CDF 1.
void BM_FlexibleCumulativeDamage50(benchmark::State& state) {
  const FlexDesignInputs d = flexible_design_with_mix();
  // The damage analysis takes a finished design as input, so the design is made once here and its
  // cost stays out of the timing.
  const flex::FlexDesign design = flex::design(d.catalogue, d.inputs);
  for (auto _ : state) {
    benchmark::DoNotOptimize(flex::cumulative_damage(d.catalogue, d.inputs, design));
  }
}
BENCHMARK(BM_FlexibleCumulativeDamage50);

// The rigid counterpart of FlexDesignInputs, with the same tie between mix_type and the catalogue
// beside it. The indexes of one catalogue mean nothing in the other, as each is loaded from its
// own file.
struct RigidDesignInputs {
  rigid::Catalogue catalogue;
  rigid::RigidInputs inputs;
};

// Fills the mix by the same rule as flexible_design_with_mix, so both design passes carry a full
// mix with the same load shares and departures, though the aircraft depend on each catalogue.
RigidDesignInputs rigid_design_with_mix() {
  RigidDesignInputs d;
  rigid::load_aircraft_file(d.catalogue, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  TrafficMix& traffic = d.inputs.traffic;
  traffic.mix_count = kMaxMixEntries;
  int32_t t = 0;
  for (int32_t i = 1; i <= traffic.mix_count; ++i) {
    // The same wrapping search for a type that is not light, with the same need for at least one
    // in the catalogue.
    do t = t % d.catalogue.aircraft_type_count + 1;
    while (is_light_aircraft(d.catalogue.aircraft[t]));
    traffic.mix[i].mix_type = t;
    traffic.mix[i].mix_design_load = d.catalogue.aircraft[t].gross_load * (0.7f + 0.006f * i);
    traffic.mix[i].mix_departures = 200.0f + 37.0f * i;
  }
  // Subgrade k, base thickness, base type and concrete strength recur as text in rigid_design_file
  // and must be changed there too. Pavement type, gear orientation and steel stress are set here
  // but not named in that text.
  d.inputs.pavement_type = rigid::PavementType::new_pavement;
  d.inputs.design_option = rigid::GearOrientation::parallel;
  d.inputs.subgrade_k = 150.0f;
  d.inputs.granular_base_thickness = 6.0f;
  d.inputs.granular_base_type = rigid::GranularBaseType::crushed;
  d.inputs.new_concrete_strength = 650.0f;
  d.inputs.steel_working_stress = 45000.0f;
  return d;
}

// Times the slab routine for one aircraft at its gross load. The foundation and stiffness are
// worked out beforehand, so their cost is left out.
void BM_SlabThickness(benchmark::State& state) {
  const RigidDesignInputs d = rigid_design_with_mix();
  const rigid::FoundationModulus foundation = rigid::foundation_modulus(d.inputs);
  // Needs the foundation result first, since it uses the k at the top of the base, not the
  // subgrade k of 150. The elastic modulus and Poisson's ratio are not set by
  // rigid_design_with_mix, so they keep the values RigidInputs starts with.
  const float stiffness = rigid::stiffness_factor(d.inputs.elastic_modulus, d.inputs.poissons_ratio,
                                                  foundation.k_top_of_base);
  const rigid::AircraftType& type = d.catalogue.aircraft[d.inputs.traffic.mix[3].mix_type];
  for (auto _ : state) {
    benchmark::DoNotOptimize(rigid::slab_thickness_routine(
        type, rigid::GearOrientation::parallel, stiffness, 3000.0f, 650.0f, type.gross_load));
  }
}
BENCHMARK(BM_SlabThickness);

void BM_RigidDesignPass50(benchmark::State& state) {
  const RigidDesignInputs d = rigid_design_with_mix();
  for (auto _ : state) {
    benchmark::DoNotOptimize(rigid::design(d.catalogue, d.inputs));
  }
}
BENCHMARK(BM_RigidDesignPass50);

void BM_RigidCumulativeDamage50(benchmark::State& state) {
  const RigidDesignInputs d = rigid_design_with_mix();
  // Made once outside the loop, so that the time is that of the damage analysis without the design
  // pass it depends on.
  const rigid::RigidDesign design = rigid::design(d.catalogue, d.inputs);
  for (auto _ : state) {
    benchmark::DoNotOptimize(rigid::cumulative_damage(d.catalogue, d.inputs, design));
  }
}
BENCHMARK(BM_RigidCumulativeDamage50);

// The [[mix]] tables of a design file for the traffic mix of `inputs`.
template <class CatalogueType, class Inputs>
std::string mix_tables(const CatalogueType& catalogue, const Inputs& inputs) {
  std::ostringstream text;
  for (int32_t i = 1; i <= inputs.traffic.mix_count; ++i) {
    const MixEntry& entry = inputs.traffic.mix[i];
    std::string name = catalogue.aircraft[entry.mix_type].aircraft_name;
    // Cuts trailing blanks so the quoted name has no padding: for "C-130  " the last non-blank is
    // at 4, and erasing from 5 leaves "C-130". An all-blank name gives npos, and npos + 1 wraps to
    // 0, which empties it. The change is made on a copy, so the catalogue keeps its name.
    name.erase(name.find_last_not_of(' ') + 1);
    // The stream's default format keeps six significant digits, so a load of 121432.7 is written
    // as 121433. The design read back from the text can therefore differ slightly from the one
    // built in memory.
    text << "[[mix]]\naircraft = \"" << name << "\"\nload = " << entry.mix_design_load
         << "\ndepartures = " << entry.mix_departures << "\n";
  }
  return text.str();
}

// The design files of the 50-entry designs: two subbases on a CBR 6 subgrade, and a
// 6-inch crushed granular base on a k of 150 pci.
std::string flexible_design_file(const FlexDesignInputs& d) {
  // The plain keys must come before the first table header, since in this TOML syntax a key after
  // [[subbase]] or [[mix]] belongs to that table. The mix tables are appended last for the same
  // reason.
  return "title = \"BENCH\"\nfrost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n"
         "[[subbase]]\ncbr = 12\n[[subbase]]\ncbr = 20\n" +
         mix_tables(d.catalogue, d.inputs);
}
// Follows the same order as the flexible text: top-level keys first, then the mix tables.
std::string rigid_design_file(const RigidDesignInputs& d) {
  return "title = \"BENCH\"\nsubgrade_k = 150\ngranular_base_thickness = 6\n"
         "granular_base_type = \"crushed\"\nflexural_strength = 650\n" +
         mix_tables(d.catalogue, d.inputs);
}

void BM_FlexibleDesignFileRun50(benchmark::State& state) {
  // The catalogue, the text and the name lookup are prepared once; each iteration then starts from
  // the text in memory, with no file access for the inputs.
  const FlexDesignInputs d = flexible_design_with_mix();
  const std::string text = flexible_design_file(d);
  const design_file::AircraftCatalogue names = flex::flex_catalogue(d.catalogue);
  std::ostringstream errors;
  for (auto _ : state) {
    const flex::FlexDesignFileResult read = flex::read_flex_design_text(text, names);
    // Refers into read, which must therefore live until the end of the iteration.
    const flex::FlexRunInputs& run = *read.inputs;
    // New channels for each iteration, so that each report is written and finished separately
    // instead of adding to the one before.
    DesignRunChannels channels("flexpave", errors);
    const flex::FlexRunResults results = flex::flex_run_results(d.catalogue, run);
    flex::write_flex_report(d.catalogue, run, results, channels.console());
    // Called after the report is written, because finish() hands back the printed text.
    benchmark::DoNotOptimize(channels.finish());
    benchmark::DoNotOptimize(
        json_text(flex::flex_results_json(d.catalogue, "FCRAFT.ZBX", run, results)));
  }
}
BENCHMARK(BM_FlexibleDesignFileRun50);

// Takes the same steps as the flexible run: read the text, design, write the report, finish the
// channels, make the JSON.
void BM_RigidDesignFileRun50(benchmark::State& state) {
  const RigidDesignInputs d = rigid_design_with_mix();
  const std::string text = rigid_design_file(d);
  const design_file::AircraftCatalogue names = rigid::rigid_catalogue(d.catalogue);
  std::ostringstream errors;
  for (auto _ : state) {
    const rigid::RigidDesignFileResult read = rigid::read_rigid_design_text(text, names);
    const rigid::RigidRunInputs& run = *read.inputs;
    DesignRunChannels channels("rigidpave", errors);
    const rigid::RigidRunResults result = rigid::rigid_run_results(d.catalogue, run);
    rigid::write_rigid_report(d.catalogue, run, result, channels.console());
    benchmark::DoNotOptimize(channels.finish());
    benchmark::DoNotOptimize(
        json_text(rigid::rigid_results_json(d.catalogue, "RCRAFT.ZBX", run, result)));
  }
}
BENCHMARK(BM_RigidDesignFileRun50);

// The HTML report alone, from the parts a design run has made: the results document
// with its run block, the printed report and the section drawing.
void BM_FlexibleHtmlReport50(benchmark::State& state) {
  const FlexDesignInputs d = flexible_design_with_mix();
  const std::string text = flexible_design_file(d);
  const flex::FlexDesignFileResult read =
      flex::read_flex_design_text(text, flex::flex_catalogue(d.catalogue));
  // Points into read, which is kept for the whole function as the report, drawing and JSON below
  // all use run.
  const flex::FlexRunInputs& run = *read.inputs;
  std::ostringstream errors;
  DesignRunChannels channels("flexpave", errors);
  const flex::FlexRunResults results = flex::flex_run_results(d.catalogue, run);
  flex::write_flex_report(d.catalogue, run, results, channels.console());
  const std::string printed = channels.finish();
  const std::string svg = section::section_svg(flex::flex_run_drawing(run, results, "FCRAFT.ZBX"));
  // The run block is made from constants, not from the clock or a file, so the document being
  // rendered is the same from one benchmark run to the next.
  const Json json = frame::with_run_block(
      flex::flex_results_json(d.catalogue, "FCRAFT.ZBX", run, results),
      {"2027-01-01T00:00:00+00:00", "FCRAFT.ZBX", std::string(64, '0'), true});
  for (auto _ : state) {
    // The sections are built from the JSON inside the timed call, so their cost counts as part of
    // the report; the printed text and the SVG are ready beforehand.
    benchmark::DoNotOptimize(html::report_html(json, flex::flex_html_sections(json), printed, svg));
  }
}
BENCHMARK(BM_FlexibleHtmlReport50);

// Prepares the JSON, printed report and drawing in the same order as the flexible case, and times
// the sections and the page built from them.
void BM_RigidHtmlReport50(benchmark::State& state) {
  const RigidDesignInputs d = rigid_design_with_mix();
  const std::string text = rigid_design_file(d);
  const rigid::RigidDesignFileResult read =
      rigid::read_rigid_design_text(text, rigid::rigid_catalogue(d.catalogue));
  const rigid::RigidRunInputs& run = *read.inputs;
  std::ostringstream errors;
  DesignRunChannels channels("rigidpave", errors);
  const rigid::RigidRunResults result = rigid::rigid_run_results(d.catalogue, run);
  rigid::write_rigid_report(d.catalogue, run, result, channels.console());
  const std::string printed = channels.finish();
  const std::string svg = section::section_svg(rigid::rigid_run_drawing(run, result, "RCRAFT.ZBX"));
  const Json json = frame::with_run_block(
      rigid::rigid_results_json(d.catalogue, "RCRAFT.ZBX", run, result),
      {"2027-01-01T00:00:00+00:00", "RCRAFT.ZBX", std::string(64, '0'), true});
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        html::report_html(json, rigid::rigid_html_sections(json), printed, svg));
  }
}
BENCHMARK(BM_RigidHtmlReport50);

// The default charts, with the x range stepped to 30 points per series.
void BM_FlexibleDefaultChart(benchmark::State& state) {
  flex::Catalogue catalogue;
  flex::load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  // From 3 to 20.4 in steps of 0.6 is 17.4 / 0.6 = 29 steps, hence 30 points. The text is read
  // once, outside the loop.
  const auto file = flex::read_flex_chart_text(
      "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n[[mix]]\n"
      "aircraft = \"B-727-200\"\nload = 172000\ndepartures = 3000\n"
      "[chart]\nx_from = 3\nx_to = 20.4\nx_step = 0.6\n",
      flex::flex_catalogue(catalogue));
  for (auto _ : state) {
    // Both halves are timed: computing the points of the table and drawing them.
    // BM_DrawDefaultChart times the drawing by itself.
    const chart_file::ChartTable table = flex::flex_chart_table(catalogue, *file.inputs);
    benchmark::DoNotOptimize(chart::line_chart_svg(line_chart_of(table, {"chart"})));
  }
  // Written by hand, not counted from the table, so it must be changed along with the x range or
  // the number of series.
  state.counters["points"] = 5 * 30;
}
BENCHMARK(BM_FlexibleDefaultChart)->Unit(benchmark::kMillisecond);

void BM_RigidDefaultChart(benchmark::State& state) {
  rigid::Catalogue catalogue;
  rigid::load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/RCRAFT.ZBX");
  // From 500 to 761 in steps of 9 is 261 / 9 = 29 steps, again 30 points, which the counter below
  // relies on.
  const auto file = rigid::read_rigid_chart_text(
      "subgrade_k = 200\nflexural_strength = 650\n[[mix]]\naircraft = \"B-737-800\"\n"
      "departures = 6000\n[chart]\nx_from = 500\nx_to = 761\nx_step = 9\n",
      rigid::rigid_catalogue(catalogue));
  for (auto _ : state) {
    const chart_file::ChartTable table = rigid::rigid_chart_table(catalogue, *file.inputs);
    benchmark::DoNotOptimize(chart::line_chart_svg(line_chart_of(table, {"chart"})));
  }
  state.counters["points"] = 5 * 30;
}
BENCHMARK(BM_RigidDefaultChart)->Unit(benchmark::kMillisecond);

// The SVG of the default flexible chart alone, from its computed points.
void BM_DrawDefaultChart(benchmark::State& state) {
  flex::Catalogue catalogue;
  flex::load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  // The same chart text as in BM_FlexibleDefaultChart; keep the two alike, so that the difference
  // between their times shows the cost of computing the points.
  const auto file = flex::read_flex_chart_text(
      "frost_code = -1\nsubgrade_cbr = 6\nbase_course = \"P-209\"\n[[mix]]\n"
      "aircraft = \"B-727-200\"\nload = 172000\ndepartures = 3000\n"
      "[chart]\nx_from = 3\nx_to = 20.4\nx_step = 0.6\n",
      flex::flex_catalogue(catalogue));
  // The points are computed here, before the loop, leaving just the SVG writing to be timed.
  const chart::LineChart chart =
      line_chart_of(flex::flex_chart_table(catalogue, *file.inputs), {"chart"});
  for (auto _ : state) benchmark::DoNotOptimize(chart::line_chart_svg(chart));
}
BENCHMARK(BM_DrawDefaultChart)->Unit(benchmark::kMicrosecond);

// The SVG of the stabilized apron example's section (six columns) alone, from its design.
void BM_DrawStabilizedSection(benchmark::State& state) {
  flex::Catalogue catalogue;
  flex::load_aircraft_file(catalogue, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  // Reads the shipped example from disk, so a change to that file changes what this benchmark
  // draws.
  const auto file = flex::read_flex_design_file(
      std::string(PAVE_SOURCE_DIR) + "/examples/flexpave/apron_optional_sections.toml",
      flex::flex_catalogue(catalogue));
  const flex::FlexRunResults results = flex::flex_run_results(catalogue, *file.inputs);
  const section::SectionDrawing drawing =
      flex::flex_run_drawing(*file.inputs, results, "data/FCRAFT.ZBX");
  for (auto _ : state) benchmark::DoNotOptimize(section::section_svg(drawing));
  // Taken from the drawing itself, so the reported count follows the example if its columns
  // change.
  state.counters["columns"] = double(drawing.columns.size());
}
BENCHMARK(BM_DrawStabilizedSection)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main(), which runs the benchmarks registered above, so it has to stand outside the
// unnamed namespace.
BENCHMARK_MAIN();
