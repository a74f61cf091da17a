// The design model of one aircraft as the catalogues need it: the gross load, the
// main gears that are modelled (their number, wheels and share of the gross load),
// the wheel layout of one gear and the tire pressure, read from a row of the aircraft
// table (data/aircraft.csv and files in the same columns).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/gear/csv_table.hpp"

namespace pave::catalogue {

// Wheel layout of one main gear.
enum class GearLayout {
  single,         // one wheel
  dual,           // two wheels side by side, dual spacing apart
  single_tandem,  // two wheels one behind the other, tandem spacing apart
  dual_tandem,    // two axles of two wheels
  dual_tridem,    // three axles of two wheels, tandem spacing between axles
};

// Wheel centre in inches, in the gear's own axes: u along the direction of travel,
// v across it, origin at the centre of the gear.
struct GearWheel {
  double u = 0.0;
  double v = 0.0;
};

struct AircraftModel {
  std::string id;               // row id of the table
  int line = 0;                 // line of the table on which the row starts (0: built in)
  std::string catalogue_name;   // at most 12 characters
  std::string code;             // "" or "W" (wide-body)
  bool light_aircraft = false;  // the "LIGHT AC" entry
  bool flexible = false;        // listed in the flexible catalogue
  double gross_load = 0.0;      // lb
  int model_gears = 0;          // main gears carrying the modelled share
  int wheels_per_gear = 0;
  double gear_share = 0.0;      // fraction of the gross load on the modelled gears
  double dual_spacing = 0.0;    // in (0 when the layout has none)
  double tandem_spacing = 0.0;  // in
  double tire_pressure = 0.0;   // psi
  std::optional<int> min_surface_override;
  std::optional<int> min_base_class_override;
  GearLayout layout = GearLayout::single;

  int main_gear_wheels() const { return model_gears * wheels_per_gear; }
  double wheel_load() const { return gross_load * gear_share / main_gear_wheels(); }
  double contact_area() const { return wheel_load() / tire_pressure; }  // sq in
  double contact_radius() const;                                        // in
  std::vector<GearWheel> wheels() const;
};

// A row of the table that is not catalogued (no catalogue name), with the reason
// the table gives for it.
struct ExcludedRow {
  std::string id;
  std::string reason;
};

struct AircraftTableModels {
  std::vector<AircraftModel> aircraft;  // in table order
  std::vector<ExcludedRow> excluded;
};

// The fields of one row of the aircraft table by column name: a row of a table file,
// or the same columns given another way (an aircraft of a design file).
class AircraftRowFields {
 public:
  virtual ~AircraftRowFields() = default;
  // The field of `column` with the blanks around it removed; "" when blank.
  virtual std::string field(const std::string& column) const = 0;
};

// A catalogued row that is refused: the column and the problem, such as
// "tire_pressure_psi" and "is out of range: \"500\" (accepted: 10 to 400 psi)";
// what() is "column problem".
class AircraftRowError : public std::runtime_error {
 public:
  AircraftRowError(std::string column, std::string problem);
  const std::string& column() const { return column_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string column_;
  std::string problem_;
};

// The model of one catalogued row (its cat_name is not blank), checked as
// read_aircraft_models checks the rows of a table; throws AircraftRowError. The
// model's line is 0.
AircraftModel read_aircraft_model(const AircraftRowFields& row);

// Reads every catalogued row. Rows with an empty `cat_name` are listed as excluded.
// Throws CsvError ("file:line: id: column problem") for a catalogued row with a
// missing or unusable value: a blank spacing that its layout needs, a spacing below
// the tire print diameter, a text or non-finite value where a number belongs, a
// number outside its range (input_ranges.hpp), a tire print below kMinContactArea or
// of a radius above kMaxContactRadius, a control character in the name or code.
AircraftTableModels read_aircraft_models(const CsvTable& table);

// The built-in "LIGHT AC" entry, used when the table has none: 12,500 lb, two main
// gears taken as one wheel each, 90 % of the gross load on them, 96 psi.
AircraftModel default_light_aircraft();

inline constexpr const char* kLightAircraftName = "LIGHT AC";

// Largest tire print radius a row may give, in inches: the smallest radius of
// relative stiffness of the edge-stress fit (20 in), so a / l stays at most 1.
inline constexpr double kMaxContactRadius = 20.0;

}  // namespace pave::catalogue
