// The frame's view of a program whose parts are given by a description `P`: the design
// of a design file computed when it is read, and the catalogue against which its files
// are read. A description names its types and functions:
//
//   struct P {
//     using Catalogue = ...;    // the loaded aircraft catalogue
//     using RunInputs = ...;    // what a design file gives (its `units` among them)
//     using RunResults = ...;   // everything the report of a run shows
//     using ChartFile = ...;    // what a chart file gives
//     static void load(Catalogue&, const std::string& path);          // throws AircraftFileError
//     // The loaded catalogue with the aircraft the design file defines by their gear.
//     static Catalogue design_catalogue(const Catalogue&, const RunInputs&);
//     static design_file::DesignFileResult<RunInputs> read_design(std::string_view text,
//                                                                 const Catalogue&);
//     static RunResults results(const Catalogue&, const RunInputs&);
//     static void write_report(const Catalogue&, const RunInputs&, const RunResults&, Console&);
//     static std::vector<std::string> notes(const RunInputs&, const RunResults&);
//     static DesignChecks checks(const RunInputs&, const RunResults&);
//     static Json json(const Catalogue&, const std::string& catalogue_path, const RunInputs&,
//                      const RunResults&);
//     static section::SectionDrawing drawing(const RunInputs&, const RunResults&,
//                                            const std::string& catalogue_path);
//     static design_file::DesignFileResult<ChartFile> read_chart(std::string_view text,
//                                                                const Catalogue&);
//     static chart_file::ChartTable chart_table(const Catalogue&, const ChartFile&);
//     static std::vector<std::string> chart_title(const chart_file::ChartTable&, const ChartFile&,
//                                                 const std::string& catalogue_path);
//   };
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/frame/program.hpp"

namespace pave::frame {

template <class P>
class DesignOf final : public Design {
 public:
  DesignOf(const typename P::Catalogue& catalogue, const std::string& catalogue_path,
           typename P::RunInputs run)
      : catalogue_(P::design_catalogue(catalogue, run)),
        catalogue_path_(catalogue_path),
        run_(std::move(run)),
        results_(P::results(catalogue_, run_)) {}

  void write_report(Console& console) const override {
    P::write_report(catalogue_, run_, results_, console);
  }
  std::vector<std::string> notes() const override { return P::notes(run_, results_); }
  DesignChecks checks() const override { return P::checks(run_, results_); }
  units::UnitSystem units() const override { return run_.units; }
  Json results_json() const override {
    return P::json(catalogue_, catalogue_path_, run_, results_);
  }
  section::SectionDrawing section_drawing() const override {
    return P::drawing(run_, results_, catalogue_path_);
  }

 private:
  const typename P::Catalogue catalogue_;  // the loaded one and the file's own aircraft
  const std::string& catalogue_path_;
  const typename P::RunInputs run_;
  const typename P::RunResults results_;
};

template <class P>
class CatalogueOf final : public LoadedCatalogue {
 public:
  explicit CatalogueOf(const std::string& path) : path_(path) { P::load(catalogue_, path_); }

  std::unique_ptr<Design> design(std::string_view text,
                                 design_file::ProblemList& problems) const override {
    auto read = P::read_design(text, catalogue_);
    if (!read.inputs) {
      problems = std::move(read.problems);
      return nullptr;
    }
    return std::make_unique<DesignOf<P>>(catalogue_, path_, std::move(*read.inputs));
  }

  std::optional<Chart> chart(std::string_view text,
                             design_file::ProblemList& problems) const override {
    auto read = P::read_chart(text, catalogue_);
    if (!read.inputs) {
      problems = std::move(read.problems);
      return std::nullopt;
    }
    const typename P::Catalogue catalogue = P::design_catalogue(catalogue_, read.inputs->design);
    Chart chart{P::chart_table(catalogue, *read.inputs), {}};
    chart.title_lines = P::chart_title(chart.table, *read.inputs, path_);
    return chart;
  }

  std::vector<CatalogueEntry> aircraft() const override {
    std::vector<CatalogueEntry> entries;
    for (int32_t t = 1; t <= catalogue_.aircraft_type_count; ++t) {
      entries.push_back(catalogue_.aircraft[static_cast<std::size_t>(t)]);
    }
    return entries;
  }
  const std::string& path() const override { return path_; }

 private:
  std::string path_;
  typename P::Catalogue catalogue_;
};

// The catalogue loader of a Program for the description `P`.
template <class P>
std::unique_ptr<LoadedCatalogue> load_catalogue_of(const std::string& path) {
  return std::make_unique<CatalogueOf<P>>(path);
}

}  // namespace pave::frame
