/*
 * Turns a key's description into the wording shown to people: its TOML type, its accepted values
 * and default for the reference, and the requirement a problem line states. Each text is worked
 * out from the KeyDescription alone, so a changed range or choice list alters them together. The
 * accepted and requirement texts both branch on the kind first and then on which bounds are
 * finite.
 */
#include "common/files/design_file_keys.hpp"

#include <cmath>
#include <cstdio>

namespace pave::design_file {

namespace {

// "\"a\", \"b\" or \"c\"".
std::string choice_list(std::span<const Choice> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) list += (i + 1 == choices.size()) ? " or " : ", ";
    list += "\"" + std::string(choices[i].text) + "\"";
  }
  return list;
}

bool bounded_below(const Range& r) {
  return std::isfinite(r.lower);
}
bool bounded_above(const Range& r) {
  return std::isfinite(r.upper);
}

}  // namespace

std::string number_text(double number) {
  char buffer[32];
  // Whole numbers avoid %.9g, which would write 4000000000 as 4e+09. The 1e15 limit keeps %.0f
  // well within the buffer and sends infinities to the other branch.
  if (number == std::trunc(number) && std::fabs(number) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", number);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.9g", number);
  }
  return buffer;
}

std::string si_number_text(double number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", number);
  return buffer;
}

std::string_view type_name(ValueKind kind) {
  switch (kind) {
    case ValueKind::real:
      return "number";
    case ValueKind::integer:
      return "integer";
    case ValueKind::text:
    case ValueKind::choice:
      return "string";
    case ValueKind::boolean:
      return "boolean";
  }
  return "";
}

std::string accepted_text(const KeyDescription& key) {
  switch (key.kind) {
    case ValueKind::text:
      return key.max_length > 0 ? "at most " + std::to_string(key.max_length) + " characters"
                                : "any";
    case ValueKind::choice:
      return choice_list(key.choices);
    case ValueKind::boolean:
      return "true or false";
    case ValueKind::real:
    case ValueKind::integer:
      break;
  }
  // This wording must win over the range, which may be unbounded for such a key and would then
  // read "any".
  if (!key.accepted.empty()) return std::string(key.accepted);
  const Range& r = key.range;
  if (bounded_below(r) && bounded_above(r)) {
    if (!r.lower_open && !r.upper_open) {
      return number_text(r.lower) + " to " + number_text(r.upper);
    }
    // With an open bound, "to" would hide which end is excluded: above_up_to(0, 1) gives "> 0, ≤
    // 1", while from_to(0, 1) gives "0 to 1" above.
    return (r.lower_open ? "> " : "≥ ") + number_text(r.lower) + ", " +
           (r.upper_open ? "< " : "≤ ") + number_text(r.upper);
  }
  if (bounded_below(r)) return (r.lower_open ? "> " : "≥ ") + number_text(r.lower);
  if (bounded_above(r)) return (r.upper_open ? "< " : "≤ ") + number_text(r.upper);
  return "any";
}

namespace {

// The accepted range of a number key as a requirement, each bound written by `bound`.
template <class Bound>
std::string range_requirement(const Range& r, Bound bound) {
  // A bound that is infinite leaves its text empty, and the emptiness picks the sentence below.
  std::string lower, upper;
  if (bounded_below(r)) lower = (r.lower_open ? "greater than " : "at least ") + bound(r.lower);
  if (bounded_above(r)) upper = (r.upper_open ? "less than " : "at most ") + bound(r.upper);
  if (!lower.empty() && !upper.empty()) {
    if (!r.lower_open && !r.upper_open) {
      return "must be from " + bound(r.lower) + " to " + bound(r.upper);
    }
    return "must be " + lower + " and " + upper;
  }
  if (!lower.empty()) return "must be " + lower;
  if (!upper.empty()) return "must be " + upper;
  return "must be a finite number";
}

}  // namespace

std::string requirement_text(const KeyDescription& key) {
  switch (key.kind) {
    case ValueKind::text:
      return "must be at most " + std::to_string(key.max_length) + " characters";
    case ValueKind::choice:
      return "must be " + choice_list(key.choices);
    case ValueKind::boolean:
      return "must be true or false";
    case ValueKind::real:
    case ValueKind::integer:
      break;
  }
  return range_requirement(key.range, number_text);
}

std::string requirement_text(const KeyDescription& key, const units::Conversion& si) {
  if (key.kind != ValueKind::real) return requirement_text(key);
  // The range is held in US units, so each bound is multiplied by the factor, the inverse of the
  // division the reader applies to the file's number. A bound of 48 in with a factor of 25.4 reads
  // 1219.2 mm.
  std::string text =
      range_requirement(key.range, [&](double bound) { return si_number_text(bound * si.factor); });
  // Without a finite bound the text is "must be a finite number", which takes no unit.
  if (bounded_below(key.range) || bounded_above(key.range)) text += " " + std::string(si.si_unit);
  return text;
}

std::string default_text(const KeyDescription& key) {
  switch (key.missing.kind) {
    case Default::Kind::required:
      return "required";
    case Default::Kind::rule:
      return std::string(key.missing.text);
    case Default::Kind::value:
      break;
  }
  if (key.kind == ValueKind::real || key.kind == ValueKind::integer) {
    return number_text(key.missing.number);
  }
  // An empty default is named in words, as a bare pair of quotes would be easy to miss.
  if (key.missing.text.empty()) return "empty";
  return "\"" + std::string(key.missing.text) + "\"";
}

}  // namespace pave::design_file
