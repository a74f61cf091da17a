// The units of the design: every computation works in US customary units (in, lb,
// psi, pci, ft, lb/cu ft, °F-days); a design file may give its numbers in SI units
// instead, and then its JSON results and HTML report are in SI too. This table holds,
// once, each US unit with the SI unit an engineer uses for the same quantity and the
// exact factor between them. The conversion is done where a number enters or leaves
// the program, never inside a design.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pave::units {

enum class UnitSystem {
  us,  // US customary units, the units of the design and of the dialogue
  si,  // SI units
};

// The exact definitions the factors are derived from (NIST SP 811, appendix B, and
// ISO 80000-4): the international inch and pound, and the standard acceleration of
// free fall that makes a pound-force of a pound.
inline constexpr double kMillimetresPerInch = 25.4;       // 1 in = 25.4 mm exactly
inline constexpr double kMetresPerFoot = 0.3048;          // 1 ft = 0.3048 m exactly
inline constexpr double kKilogramsPerPound = 0.45359237;  // 1 lb = 0.45359237 kg exactly
inline constexpr double kStandardGravity = 9.80665;       // g_n, m/s², exactly
inline constexpr double kNewtonsPerPoundForce = kKilogramsPerPound * kStandardGravity;
inline constexpr double kMetresPerInch = kMillimetresPerInch / 1000.0;

// One US unit and its SI counterpart: SI value = US value × factor (a degree-day
// difference has no offset: °C-days = °F-days × 5/9).
struct Conversion {
  std::string_view us_unit;    // as the key tables write it: "in", "lb/cu ft"
  std::string_view si_unit;    // as problem lines and the key reference write it: "mm"
  double factor = 1.0;         // SI units per US unit
  std::string_view us_suffix;  // the end of a JSON key in the US unit: "in" (thickness_in)
  std::string_view si_suffix;  // the end of the same key in SI: "mm" (thickness_mm)
  std::string_view us_label;   // the US unit as the HTML report shows it: "in²/ft"
  std::string_view si_label;   // the SI unit as the HTML report shows it: "MN/m³"
  int si_decimals = 0;         // the decimals the HTML report shows of an SI value
  std::string_view quantity;   // what the unit measures, for the key reference
};

// Every US unit a design file or a results document uses, with its SI unit.
std::span<const Conversion> conversions();

// The conversion of the US unit `us_unit` ("in"); nothing for a unit without one
// (CBR, per cent, per year, none).
const Conversion* conversion_of_unit(std::string_view us_unit);

// The conversion of the JSON key `key` by its unit suffix: "thickness_in" and
// "subbases_in" are in inches, "degree_days" in °F-days; the longest suffix counts
// ("dry_density_lb_per_cu_ft" is a density, not a length in ft). Nothing for a key
// without a unit suffix.
const Conversion* conversion_of_key(std::string_view key);

// `key` with its US unit suffix replaced by the SI one ("thickness_in" →
// "thickness_mm"); `key` itself when it has no unit suffix.
std::string si_key(std::string_view key);

// The unit system a design file names: "US" or "SI"; nothing for another text.
std::optional<UnitSystem> unit_system_named(std::string_view name);
std::string_view unit_system_name(UnitSystem system);

}  // namespace pave::units
