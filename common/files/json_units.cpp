/*
 * Walks a finished result document recursively and builds an SI copy, leaving the input as it is.
 * A key that names a US unit is renamed and its whole value handed to the number conversion; under
 * other keys the walk goes further down.
 */
#include "common/files/json_units.hpp"

#include <string>

namespace pave {

namespace {

// Every number of `value` in the SI unit of `si`.
Json converted(const Json& value, const units::Conversion& si) {
  if (value.is_number()) {
    // The product is formed in double and rounded to float once; with a factor of 25.4, 10 becomes
    // 254. Integers become floats too.
    return Json(static_cast<float>(value.get<double>() * si.factor));
  }
  if (value.is_array() || value.is_object()) {
    Json out = value;
    for (auto& item : out) item = converted(item, si);
    return out;
  }
  return value;  // null, a text, a flag
}

Json in_si(const Json& value) {
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(in_si(item));
    return out;
  }
  if (!value.is_object()) return value;
  Json out = Json::object();
  for (const auto& [key, item] : value.items()) {
    if (const units::Conversion* si = units::conversion_of_key(key)) {
      out[units::si_key(key)] = converted(item, *si);
    } else {
      out[key] = in_si(item);
    }
  }
  return out;
}

}  // namespace

Json in_units(const Json& document, units::UnitSystem system) {
  if (system == units::UnitSystem::us || !document.is_object()) return document;
  const Json walked = in_si(document);
  const std::string name(units::unit_system_name(system));
  if (!walked.contains("version")) {
    Json out = walked;
    out["units"] = name;
    return out;
  }
  // The ordered object appends a new key at its end, so the document is rebuilt key by key to
  // place the units right after the version.
  Json out = Json::object();
  for (const auto& [key, item] : walked.items()) {
    out[key] = item;
    if (key == "version") out["units"] = name;
  }
  return out;
}

}  // namespace pave
