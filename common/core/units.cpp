#include "common/core/units.hpp"

#include <array>

namespace pave::units {

namespace {

constexpr double kSquareMetresPerSquareInch = kMetresPerInch * kMetresPerInch;
constexpr double kCubicMetresPerCubicInch = kSquareMetresPerSquareInch * kMetresPerInch;
constexpr double kCubicMetresPerCubicFoot = kMetresPerFoot * kMetresPerFoot * kMetresPerFoot;

// The table. Each factor follows from the exact definitions of units.hpp:
//   1 psi = 1 lbf/in² = 4.4482216152605 N / 0.00064516 m² = 6.894757293168 kPa;
//   1 pci = 1 lbf/in³ = 4.4482216152605 N / 1.6387064e-5 m³ = 0.2714471375 MN/m³;
//   1 lb/cu ft = 0.45359237 kg / 0.028316846592 m³ = 16.01846337 kg/m³;
//   1 sq in per ft = 645.16 mm² / 0.3048 m = 2116.67 mm²/m;
//   a difference of 1 °F is 5/9 of a kelvin, so °C-days = °F-days × 5/9.
constexpr std::array<Conversion, 9> kConversions = {{
    {"in", "mm", kMillimetresPerInch, "in", "mm", "in", "mm", 0,
     "thickness, depth, spacing, length"},
    {"lb", "kg", kKilogramsPerPound, "lb", "kg", "lb", "kg", 0, "aircraft load and gross weight"},
    {"psi", "MPa", kNewtonsPerPoundForce / kSquareMetresPerSquareInch / 1e6, "psi", "mpa", "psi",
     "MPa", 2, "tire pressure, flexural strength, modulus of elasticity, steel stress"},
    {"pci", "MN/m3", kNewtonsPerPoundForce / kCubicMetresPerCubicInch / 1e6, "pci", "mn_per_m3",
     "pci", "MN/m\u00b3", 1, "modulus of subgrade reaction k"},
    {"ft", "m", kMetresPerFoot, "ft", "m", "ft", "m", 2, "slab length and joint spacing"},
    {"lb/cu ft", "kg/m3", kKilogramsPerPound / kCubicMetresPerCubicFoot, "lb_per_cu_ft",
     "kg_per_m3", "lb/ft\u00b3", "kg/m\u00b3", 0, "dry density of the subgrade"},
    {"degree days", "\u00b0C-days", 5.0 / 9.0, "degree_days", "celsius_degree_days", "\u00b0F-days",
     "\u00b0C-days", 0, "air freezing index"},
    {"sq in per ft", "mm2/m", kSquareMetresPerSquareInch * 1e6 / kMetresPerFoot, "sq_in_per_ft",
     "sq_mm_per_m", "in\u00b2/ft", "mm\u00b2/m", 0, "area of steel per width of slab"},
    {"sq in", "mm2", kSquareMetresPerSquareInch * 1e6, "sqin", "sq_mm", "in\u00b2", "mm\u00b2", 0,
     "tire contact area"},
}};

// The suffix `suffix` ends `key` as a whole word: the key itself, or after a "_".
bool ends_with_suffix(std::string_view key, std::string_view suffix) {
  if (key == suffix) return true;
  return key.size() > suffix.size() && key.ends_with(suffix) &&
         key[key.size() - suffix.size() - 1] == '_';
}

}  // namespace

std::span<const Conversion> conversions() {
  return kConversions;
}

const Conversion* conversion_of_unit(std::string_view us_unit) {
  for (const Conversion& c : kConversions) {
    if (c.us_unit == us_unit) return &c;
  }
  return nullptr;
}

const Conversion* conversion_of_key(std::string_view key) {
  const Conversion* found = nullptr;
  for (const Conversion& c : kConversions) {
    if (ends_with_suffix(key, c.us_suffix) &&
        (found == nullptr || c.us_suffix.size() > found->us_suffix.size())) {
      found = &c;
    }
  }
  return found;
}

std::string si_key(std::string_view key) {
  const Conversion* c = conversion_of_key(key);
  if (c == nullptr) return std::string(key);
  return std::string(key.substr(0, key.size() - c->us_suffix.size())) + std::string(c->si_suffix);
}

std::optional<UnitSystem> unit_system_named(std::string_view name) {
  if (name == "US") return UnitSystem::us;
  if (name == "SI") return UnitSystem::si;
  return std::nullopt;
}

std::string_view unit_system_name(UnitSystem system) {
  return system == UnitSystem::si ? "SI" : "US";
}

}  // namespace pave::units
