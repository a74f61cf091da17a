/*
 * Computes the flexible and rigid records of the chosen aircraft and prints them as two data files
 * and two kinds of report. build_catalogues first fixes the order of the entries and refuses
 * repeated names and surplus types, then lets worker threads fill the entries, one slot at a time.
 * The writers only read the finished result, and they all keep its order.
 */
#include "tools/catalogue_writer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "common/core/printable_text.hpp"
#include "common/gear/catalogue_record_text.hpp"

namespace pave::catalogue {
namespace {

// The label is padded or cut to 13 characters, so the text starts in column 14: "FROM" gains nine
// blanks. Text longer than width loses its end.
std::string header_label(const std::string& label, const std::string& text, std::size_t width) {
  std::string line = label;
  line.resize(13, ' ');
  return line + text.substr(0, width);
}

std::string base_name(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a message about a row points: "file:line: id: ", or "file: " for the
// built-in light-aircraft entry.
std::string row_place(const std::string& source_name, const AircraftModel& m) {
  if (m.line == 0) return source_name + ": ";
  return source_name + ":" + std::to_string(m.line) + ": " + (m.id.empty() ? "" : m.id + ": ");
}

// Every number written must be a finite value.
void check_finite(const CatalogueEntry& e, const std::string& source_name) {
  // Runs in the worker threads, so the exception reaches the caller of build_catalogues by way of
  // the stored failure.
  if (!is_finite(e.flexible) || !is_finite(e.rigid)) {
    throw CsvError(printable(row_place(source_name, e.model) + kNotFiniteProblem));
  }
}

}  // namespace

Catalogues build_catalogues(const AircraftTableModels& models, const std::string& source_name,
                            unsigned threads, bool dialogue_limits) {
  Catalogues cat;
  cat.source_name = base_name(source_name);
  cat.excluded = models.excluded;
  std::vector<AircraftModel> ordered;
  for (const AircraftModel& m : models.aircraft) {
    // Once ordered holds an entry the condition fails, so only the first light-aircraft row is
    // moved to the front.
    if (m.light_aircraft && ordered.empty()) ordered.push_back(m);
  }
  if (ordered.empty()) ordered.push_back(default_light_aircraft());
  // The front entry's name is entered first, so a later row that repeats it is refused like any
  // other duplicate.
  std::map<std::string, int> first_line{{ordered.front().catalogue_name, ordered.front().line}};
  bool light_seen = false;
  for (const AircraftModel& m : models.aircraft) {
    // Passes over the row already placed at the front. A second light-aircraft row is treated as
    // an ordinary one and must have a name of its own.
    if (m.light_aircraft && !light_seen) {
      light_seen = true;
      continue;
    }
    // emplace leaves an existing entry alone, so it->second is the line of the first use, which
    // the message quotes.
    const auto [it, added] = first_line.emplace(m.catalogue_name, m.line);
    if (!added) {
      throw CsvError(printable(row_place(source_name, m) + "the catalogue name \"" +
                               m.catalogue_name + "\" is already used on line " +
                               std::to_string(it->second)));
    }
    ordered.push_back(m);
  }
  // The first row that does not fit is named: the tables hold "LIGHT AC" and 29
  // further flexible types, and 50 rigid types.
  int flexible_count = 0;
  // The limits are tested before the records are computed, so a surplus row is reported without
  // waiting for the solutions. Each entry counts as a rigid type, but only the flagged ones as
  // flexible: with 30 flexible types passed, the next flagged row is reported as type 31, whatever
  // its position i.
  for (std::size_t i = 0; i < ordered.size() && dialogue_limits; ++i) {
    const AircraftModel& m = ordered[i];
    flexible_count += m.flexible ? 1 : 0;
    if (m.flexible && flexible_count > kMaxFlexibleTypes) {
      throw CsvError(printable(row_place(source_name, m) + "the flexible catalogue holds at most " +
                               std::to_string(kMaxFlexibleTypes) +
                               " types with \"LIGHT AC\"; this row would be type " +
                               std::to_string(flexible_count)));
    }
    if (int(i) + 1 > kMaxRigidTypes) {
      throw CsvError(printable(row_place(source_name, m) + "the rigid catalogue holds at most " +
                               std::to_string(kMaxRigidTypes) +
                               " types with \"LIGHT AC\"; this row would be type " +
                               std::to_string(i + 1)));
    }
  }

  // The vector gets its full size before a thread starts and is not resized later, so the
  // references held by the workers stay valid.
  cat.entries.resize(ordered.size());
  std::atomic<std::size_t> next{0};
  // A failure in a worker thread is handed to the caller (an exception leaving a
  // thread would end the process); the first one wins and the others stop early.
  std::mutex failure_mutex;
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto work = [&] {
    try {
      // The atomic increment gives each index to one thread, so the entries need no lock. With
      // three entries and two threads, 0, 1 and 2 are handed out once each, and a thread stops
      // when it draws 3 or more. After a failure elsewhere, a worker completes its current entry
      // and takes no other.
      for (std::size_t i = next++; i < ordered.size() && !failed; i = next++) {
        CatalogueEntry& e = cat.entries[i];
        e.model = ordered[i];
        e.in_flexible = e.model.flexible;
        e.flexible = make_flexible_record(e.model);
        e.fits = fit_rigid_coefficients(e.model);
        e.rigid = make_rigid_record(e.model, e.fits);
        check_finite(e, source_name);
      }
    } catch (...) {
      // Several workers may fail at once; the lock lets one of them store its exception while the
      // others find it set.
      const std::lock_guard<std::mutex> lock(failure_mutex);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too: a value of 4 starts three threads,
  // and 0 or 1 starts none.
  for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
  work();
  // The workers use local variables by reference, so they must all end before this function
  // returns or throws. After the joins, failure can be read without the lock.
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return cat;
}

void write_flexible_file(std::ostream& out, const Catalogues& cat) {
  out << header_label("FCRAFT.ZBX", "ILLUSTRATIVE DATA", 20) << '\n';
  // With "aircraft.csv" as the source this text has 56 characters, within the 60 that are kept.
  out << header_label("FROM", cat.source_name + " - PUBLIC FIGURES, NOT CERTIFIED DESIGN DATA", 60)
      << '\n';
  for (const CatalogueEntry& e : cat.entries) {
    // Entries outside the flexible catalogue are left out here, although their flexible records
    // were computed and appear in the report.
    if (e.in_flexible) out << flexible_record_text(e.flexible);
  }
}

void write_rigid_file(std::ostream& out, const Catalogues& cat) {
  out << header_label("RCRAFT.ZBX", "ILLUSTRATIVE DATA", 20) << '\n';
  out << header_label("FROM", cat.source_name + " - PUBLIC FIGURES, NOT CERTIFIED DESIGN DATA", 60)
      << '\n';
  for (const CatalogueEntry& e : cat.entries) out << rigid_record_text(e.rigid);
}

void write_report(std::ostream& out, const Catalogues& cat) {
  out << "Aircraft catalogues from " << cat.source_name << "\n\n"
      << "Flexible (FCRAFT.ZBX): ESWL factors at depths 0, 10, ..., 90 in by equal\n"
      << "deflection: Boussinesq deflections of uniformly loaded circular tire prints on an\n"
      << "elastic half-space, Poisson's ratio 0.5; the ESWL is the load on one tire print whose\n"
      << "deflection under its centre equals the largest deflection under the gear at that\n"
      << "depth; the factor is the ESWL over the load on one gear.\n\n"
      << "Rigid (RCRAFT.ZBX): edge stress sigma h^2 / P (P = load on one gear) of a thin plate\n"
      << "on a dense-liquid foundation with a free edge, Poisson's ratio 0.15, gear at the edge\n"
      << "with the nearest wheel tangent to it; exact Fourier solution along the edge. Fitted\n"
      << "by least squares (relative) as a + b ln l + c (ln l)^2 over 13 radii of relative\n"
      << "stiffness l from 20 to 80 in. Orientation 1: direction of travel parallel to the\n"
      << "edge; orientation 2 (four or more wheels per gear): the worst turn from 0 to 90\n"
      << "degrees at each l.\n\n";
  char line[256];
  // The widths must match those of the row format below. snprintf cuts a line that exceeds the
  // buffer, so a long name cannot write past it.
  std::snprintf(line, sizeof line, "%-12s %1s %3s %2s %8s %6s %8s  %s\n", "NAME", "", "WHL", "CV",
                "AREA", "FRAC", "LOAD", "ESWL FACTORS 0..90 IN (FLEXIBLE)");
  out << line;
  for (const CatalogueEntry& e : cat.entries) {
    const FlexibleRecord& r = e.flexible;
    std::snprintf(line, sizeof line, "%-12s %1s %3d %2d %8.2f %6.4f %8.0f ", r.name.c_str(),
                  r.code.c_str(), r.main_gear_wheels, r.alpha_curve, r.tire_contact_area,
                  r.main_gear_load_fraction, r.gross_load);
    out << line;
    for (double f : r.eswl_factor) out << format(" %.4f", f);
    out << (e.in_flexible ? "" : "  (rigid only)") << '\n';
  }
  out << '\n';
  std::snprintf(line, sizeof line, "%-12s %3s %11s %11s %11s %8s %8s  %s\n", "NAME", "OR.", "A",
                "B", "C", "MAX RES", "RMS RES", "WORST TURN, DEG (l = 20 .. 80 IN)");
  out << line;
  double worst = 0.0;
  for (const CatalogueEntry& e : cat.entries) {
    const RigidRecord& r = e.rigid;
    // Only rotated records have a second orientation, and its line leaves the name blank.
    for (int o = 1; o <= (r.rotated ? 2 : 1); ++o) {
      const StressFit& fit = o == 1 ? e.fits.parallel : e.fits.rotated;
      worst = std::max(worst, fit.max_relative_residual);
      // "%7.3f%%" takes eight columns with its percent sign, like the "%8s" of the heading.
      std::snprintf(line, sizeof line, "%-12s %3d %11.6f %11.6f %11.6f %7.3f%% %7.3f%% ",
                    o == 1 ? r.name.c_str() : "", o, fit.coefficients.a, fit.coefficients.b,
                    fit.coefficients.c, 100.0 * fit.max_relative_residual,
                    100.0 * fit.rms_relative_residual);
      out << line;
      if (o == 2) {
        for (double d : e.fits.rotation_degrees) out << format(" %.0f", d);
      }
      out << '\n';
    }
  }
  // Residuals are kept as fractions, so a worst value of 0.0123 prints as 1.230 %.
  out << format("\nLargest fit residual: %.3f %%\n", 100.0 * worst);
  if (!cat.excluded.empty()) {
    out << "\nRows not catalogued:\n";
    for (const ExcludedRow& x : cat.excluded) {
      out << "  " << x.id << ": " << (x.reason.empty() ? "no cat_name given" : x.reason) << '\n';
    }
  }
}

void write_markdown_report(std::ostream& out, const Catalogues& cat) {
  out << "| name | orientation | a | b | c | max residual | rms residual |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (const CatalogueEntry& e : cat.entries) {
    const RigidRecord& r = e.rigid;
    for (int o = 1; o <= (r.rotated ? 2 : 1); ++o) {
      const StressFit& fit = o == 1 ? e.fits.parallel : e.fits.rotated;
      // The name is repeated for orientation 2, unlike in the text report, so each table row can
      // be read alone.
      out << "| " << r.name << " | " << o << " | " << format("%.6f", fit.coefficients.a) << " | "
          << format("%.6f", fit.coefficients.b) << " | " << format("%.6f", fit.coefficients.c)
          << " | " << format("%.3f %%", 100.0 * fit.max_relative_residual) << " | "
          << format("%.3f %%", 100.0 * fit.rms_relative_residual) << " |\n";
    }
  }
}

}  // namespace pave::catalogue
