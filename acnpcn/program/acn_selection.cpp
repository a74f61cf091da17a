/*
 * Chooses the aircraft of an ACN run, checks that each can be computed at the run's conditions,
 * and computes their rows. select_aircraft reports an unknown key or a bad tire print in its
 * result and does not throw; a caller looks at unknown and problem before passing the selection to
 * acn_rows, which checks nothing again. The selection points into the table, so the table must
 * outlive it and must not grow meanwhile.
 */
#include "acnpcn/program/acn_selection.hpp"

#include <algorithm>
#include <cstdio>

#include "common/gear/input_ranges.hpp"

namespace pave::acn {

namespace {

// Why `m` at its conditions cannot be computed: a tire print outside the sizes
// of the table, or prints of one gear that overlap; empty when it can.
std::string conditions_problem(const catalogue::AircraftModel& m) {
  char text[240];
  // The lower limit is on the area of the print and the upper one on its radius, so the message
  // gives both in their own units.
  if (m.contact_area() < catalogue::kMinContactArea ||
      m.contact_radius() > catalogue::kMaxContactRadius) {
    std::snprintf(text, sizeof text,
                  "%s: the tire print of %.4g sq in (wheel load %.6g lb) is outside the "
                  "accepted prints, from %.0f sq in to a radius of %.0f in",
                  m.id.c_str(), m.contact_area(), m.wheel_load(), catalogue::kMinContactArea,
                  catalogue::kMaxContactRadius);
    return text;
  }
  const double diameter = 2.0 * m.contact_radius();
  // A spacing of 0 counts as one diameter and so cannot cause a refusal. With prints of 14 in, a
  // dual spacing of 12 and a tandem spacing of 0, the smaller is 12 and the prints overlap; a
  // spacing of exactly 14 passes.
  const double spacing = std::min(m.dual_spacing > 0.0 ? m.dual_spacing : diameter,
                                  m.tandem_spacing > 0.0 ? m.tandem_spacing : diameter);
  if (spacing < diameter) {
    std::snprintf(text, sizeof text,
                  "%s: the tire prints of %.2f in diameter overlap at the spacing of %.2f in",
                  m.id.c_str(), diameter, spacing);
    return text;
  }
  return "";
}

}  // namespace

std::optional<AlphaSet> alpha_set_named(std::string_view name) {
  for (const AlphaSet set : {AlphaSet::current, AlphaSet::edition_1983}) {
    if (name == alpha_set_name(set)) return set;
  }
  return std::nullopt;
}

AcnSelection select_aircraft(const AircraftTable& table, const std::vector<std::string>& keys,
                             const AcnConditions& conditions) {
  AcnSelection selection;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const TableAircraft* found = find_table_aircraft(table, keys[i]);
    if (found == nullptr) {
      // The index refers to keys, so the caller can quote the word as typed. The aircraft found
      // before it stay in chosen, unchecked.
      selection.unknown = i;
      return selection;
    }
    selection.chosen.push_back(found);
  }
  // This has to be settled before the whole table is put into chosen, after which a listing looks
  // like a selection by name.
  selection.listing = selection.chosen.empty();
  if (selection.listing) {
    for (const TableAircraft& a : table.aircraft) selection.chosen.push_back(&a);
  }
  for (const TableAircraft* a : selection.chosen) {
    selection.problem = conditions_problem(at_conditions(a->model, conditions));
    if (!selection.problem.empty()) return selection;
  }
  return selection;
}

std::vector<AcnRow> acn_rows(const AcnSelection& selection, const AcnConditions& conditions) {
  std::vector<AcnRow> rows;
  for (const TableAircraft* a : selection.chosen) {
    rows.push_back({a, aircraft_acn(a->model, conditions)});
  }
  return rows;
}

}  // namespace pave::acn
