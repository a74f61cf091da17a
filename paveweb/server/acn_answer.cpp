/*
 * Answers a request for ACN values by reading the body as a design-file document, adding its
 * aircraft to a private copy of the table, selecting from that copy and turning the computed rows
 * into JSON. Problems are collected in the document and checked at three points: after parsing,
 * after reading the keys and after the selection. Each check ends the request with the problem
 * list, so no ACN is computed from faulty input.
 */
#include "paveweb/server/acn_answer.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "acnpcn/program/acn_json.hpp"
#include "acnpcn/program/acn_selection.hpp"
#include "common/files/design_file_reader.hpp"

namespace pave::web {

namespace {

constexpr std::array<design_file::Choice, 2> kAlphaSets = {{
    {"current", 0},
    {"1983", 1},
}};

const design_file::KeyDescription kSelectKey{
    .name = "select",
    .kind = design_file::ValueKind::text,
    .unit = {},
    .range = {},
    .max_length = 0,
    .choices = {},
    .accepted = {},
    .missing = design_file::rule("every aircraft of the table and of the request"),
    .doc = "the aircraft, by id or name, in the order of the answer",
};

const design_file::KeyDescription kAlphaSetKey{
    .name = "alpha_set",
    .kind = design_file::ValueKind::choice,
    .unit = {},
    .range = {},
    .max_length = 0,
    .choices = kAlphaSets,
    .accepted = {},
    .missing = design_file::value("current"),
    .doc = "the load repetition factors of the flexible ACN",
};

// "aircraft" has no key description here because add_file_aircraft() handles it, but it must be
// listed to count as known.
constexpr std::array<std::string_view, 3> kKnownKeys = {"select", "alpha_set", "aircraft"};

ApiAnswer problems_answer(const design_file::ProblemList& problems) {
  return {kUnprocessable, body_text(problems_json(problems))};
}

}  // namespace

ApiAnswer acn_answer(const acn::AircraftTable& table, std::string_view text) {
  design_file::Document document(text);
  if (!document.parsed()) return problems_answer(document.problems());
  const design_file::Section root = document.root();
  root.check_known(kKnownKeys);

  // The request's aircraft join a copy of the table: the served table is shared by
  // every request and only read.
  acn::AircraftTable aircraft = table;
  // Must come before the selection, so that "select" can name the aircraft the request defines.
  acn::add_file_aircraft(root, aircraft);

  acn::AcnConditions conditions;
  if (const std::optional<design_file::Value> set = root.read(kAlphaSetKey)) {
    // The dereference relies on alpha_set_named() knowing each name in kAlphaSets; extend both
    // together.
    conditions.alpha_set = *acn::alpha_set_named(set->text);
  }
  // Stays empty when "select" is left out.
  std::vector<std::string> keys;
  if (const std::optional<std::vector<design_file::Value>> list = root.read_list(kSelectKey)) {
    for (const design_file::Value& value : *list) keys.push_back(value.text);
  }
  if (document.has_problems()) return problems_answer(document.problems());

  const acn::AcnSelection selection = acn::select_aircraft(aircraft, keys, conditions);
  if (selection.unknown) {
    // selection.unknown is an index into keys, used to quote the name as the request wrote it.
    root.problem(kSelectKey.name,
                 "unknown aircraft " + design_file::quote(keys[*selection.unknown]) +
                     ": neither an id nor a name of the aircraft table or of an [[aircraft]] "
                     "table");
  } else if (!selection.problem.empty()) {
    root.problem(kSelectKey.name, selection.problem);
  }
  if (document.has_problems()) return problems_answer(document.problems());
  const Json json =
      acn::acn_json(acn::acn_rows(selection, conditions), conditions.alpha_set, aircraft.path);
  return {200, json_text(json)};
}

}  // namespace pave::web
