/*
 * Translates US keys and units into those of the document, so that the report code names each
 * quantity once. The constructor fixes the unit system, and the other methods combine the key,
 * pointer and decimals from it before json_number writes the value.
 */
#include "common/html/html_units.hpp"

#include "common/html/html_text.hpp"

namespace pave::html {

Units::Units(const Json& results) {
  if (results.is_object() && results.contains("units") && results["units"].is_string()) {
    // A missing or unknown unit name leaves US units in force.
    system_ = units::unit_system_named(results["units"].get<std::string>())
                  .value_or(units::UnitSystem::us);
  }
}

std::string Units::key(std::string_view us_key) const {
  return si() ? units::si_key(us_key) : std::string(us_key);
}

const Json& Units::member(const Json& parent, std::string_view us_key) const {
  // Static because a reference to it is returned.
  static const Json none;
  if (!parent.is_object()) return none;
  const auto it = parent.find(key(us_key));
  return it == parent.end() ? none : *it;
}

std::string Units::unit(std::string_view us_unit) const {
  const units::Conversion* c = units::conversion_of_unit(us_unit);
  if (c == nullptr) return std::string(us_unit);
  return std::string(si() ? c->si_label : c->us_label);
}

std::string Units::heading(std::string_view label, std::string_view us_unit) const {
  return std::string(label) + " (" + unit(us_unit) + ")";
}

// Only an SI document with a known unit uses the table's decimals; otherwise the caller's count
// stands.
int Units::decimals(std::string_view us_unit, int us_decimals) const {
  const units::Conversion* c = units::conversion_of_unit(us_unit);
  return si() && c != nullptr ? c->si_decimals : us_decimals;
}

std::string_view Units::unit_of_key(std::string_view us_key) {
  const units::Conversion* c = units::conversion_of_key(us_key);
  return c == nullptr ? std::string_view() : c->us_unit;
}

std::string Units::number(const Json& parent, const std::string& at, std::string_view us_key,
                          int us_decimals) const {
  // Value and pointer use the same translated key, so the pointer matches what was read.
  return json_number(member(parent, us_key), pointer_to(at, key(us_key)),
                     decimals(unit_of_key(us_key), us_decimals));
}

std::string Units::element(const Json& parent, const std::string& at, std::string_view us_key,
                           std::size_t index, int us_decimals) const {
  const Json& list = member(parent, us_key);
  static const Json none;
  // An index past the end, or a member that is not an array, shows a dash.
  const Json& value = list.is_array() && index < list.size() ? list[index] : none;
  return json_number(value, pointer_to(pointer_to(at, key(us_key)), index),
                     decimals(unit_of_key(us_key), us_decimals));
}

}  // namespace pave::html
