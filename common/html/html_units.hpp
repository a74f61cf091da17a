// The quantities of a results document as the HTML report shows them, in the units
// the document is written in: a US document (thickness_in, load_lb) shows inches and
// pounds to the decimals of the printed report; an SI document (thickness_mm,
// load_kg, "units": "SI") shows millimetres and kilograms to the decimals of the
// table of units (whole millimetres, MPa to two decimals...). The report's code names
// each quantity by its US key and unit; this class finds the document's own key, its
// JSON pointer and its unit.
#pragma once

#include <string>
#include <string_view>

#include "common/core/units.hpp"
#include "common/files/json_results.hpp"

namespace pave::html {

class Units {
 public:
  // The units of `results`, the whole results document: SI when it says "units": "SI".
  explicit Units(const Json& results);

  bool si() const { return system_ == units::UnitSystem::si; }
  // The document's key of the quantity the US document names `us_key`.
  std::string key(std::string_view us_key) const;
  // The member `us_key` of `parent` under its key in the document (null when absent).
  const Json& member(const Json& parent, std::string_view us_key) const;
  // The unit shown for the US unit `us_unit` of the key tables ("in", "sq in per ft"):
  // "in", "in²/ft" in a US document, "mm", "mm²/m" in an SI one; another unit as it is.
  std::string unit(std::string_view us_unit) const;
  // A column heading with its unit: "Slab (in)", "Slab (mm)".
  std::string heading(std::string_view label, std::string_view us_unit) const;
  // The decimals shown of a quantity in `us_unit` shown with `us_decimals` in US.
  int decimals(std::string_view us_unit, int us_decimals) const;
  // The number of the member `us_key` of `parent`, whose JSON pointer is `at`, as
  // json_number() writes it with the decimals of its unit.
  std::string number(const Json& parent, const std::string& at, std::string_view us_key,
                     int us_decimals) const;
  // Element `index` of the array member `us_key` of `parent` the same way.
  std::string element(const Json& parent, const std::string& at, std::string_view us_key,
                      std::size_t index, int us_decimals) const;

 private:
  // The US unit of `us_key` by its suffix, or empty.
  static std::string_view unit_of_key(std::string_view us_key);
  units::UnitSystem system_ = units::UnitSystem::us;
};

}  // namespace pave::html
