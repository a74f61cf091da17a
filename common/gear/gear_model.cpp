/*
 * Turns the rows of an aircraft table into checked gear models and derives wheel positions from
 * them. Fields arrive through the AircraftRowFields interface, so the checks do not depend on a
 * table; RowReader converts the text and throws AircraftRowError naming the column at fault.
 * Loads, counts and tire pressure are filled in before the layout, which is chosen by wheel count
 * and compares spacings with the tire print. The table reader sets aside rows without a catalogue
 * name and rethrows row errors as CsvError with file name and line.
 */
#include "common/gear/gear_model.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "common/core/printable_text.hpp"
#include "common/gear/input_ranges.hpp"

namespace pave::catalogue {
namespace {

// Typed access to the fields of one row. It keeps only a reference, so the fields object must
// outlive the reader.
class RowReader {
 public:
  explicit RowReader(const AircraftRowFields& fields) : fields_(fields) {}

  std::string text(const std::string& column) const { return fields_.field(column); }

  // For required columns: a blank is an error here, and `why` completes its message, while
  // optional_number reports a blank as no value.
  double number(const std::string& column, const std::string& why) const {
    const std::optional<double> value = optional_number(column);
    if (!value) fail(column, "is blank; " + why);
    return *value;
  }

  // A decimal number as a spreadsheet writes it (digits, sign, point, exponent),
  // within the column's range. strtod alone would also take "nan", "inf" and
  // hexadecimal forms, and a value beyond the range of double becomes infinite: all
  // refused here.
  std::optional<double> optional_number(const std::string& column) const {
    const std::string s = text(column);
    if (s.empty()) return std::nullopt;
    const bool decimal = s.find_first_not_of("0123456789+-.eE") == std::string::npos;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // The character test alone would let "1-2" through; strtod stops at the second sign, so the
    // leftover text gives it away. A lone "e" converts nothing and leaves `end` at the start.
    if (!decimal || end == s.c_str() || *end != '\0') {
      fail(column, "is not a number: \"" + s + "\"");
    }
    // A column without a listed range only has to be finite; where there is a range, both its
    // limits are accepted.
    const InputRange* range = find_input_range(column);
    if (!std::isfinite(value) || (range && (value < range->low || value > range->high))) {
      fail(column, "is out of range: \"" + s + "\"" +
                       (range ? " (accepted: " + range_text(*range) + ")" : std::string()));
    }
    return value;
  }

  int whole(const std::string& column, const std::string& why) const {
    return to_whole(column, number(column, why));
  }

  std::optional<int> optional_whole(const std::string& column) const {
    const std::optional<double> value = optional_number(column);
    if (!value) return std::nullopt;
    return to_whole(column, *value);
  }

  // Whole numbers of the table are small counts and classes; the bound keeps the
  // conversion to int (and products such as gears x wheels) well defined.
  int to_whole(const std::string& column, double value) const {
    if (value != std::floor(value)) fail(column, "must be a whole number");
    if (std::abs(value) > 1000.0) fail(column, "is out of range");
    return int(value);
  }

  // A text field that becomes part of the name line of both catalogues.
  std::string name_text(const std::string& column) const {
    const std::string s = text(column);
    if (has_control_character(s)) {
      fail(column, "holds a control character: \"" + s +
                       "\"; the name line of the catalogues takes printable characters only");
    }
    return s;
  }

  [[noreturn]] void fail(const std::string& column, const std::string& problem) const {
    throw AircraftRowError(column, problem);
  }

 private:
  const AircraftRowFields& fields_;
};

// The fields of one data row of a table file.
class TableRow final : public AircraftRowFields {
 public:
  TableRow(const CsvTable& table, std::size_t row) : table_(table), row_(row) {}
  std::string field(const std::string& column) const override { return table_.field(row_, column); }

 private:
  const CsvTable& table_;
  std::size_t row_;
};

// Picks the layout from the wheel count and reads only the spacings that layout uses. The wheel
// count and whatever the contact radius needs must already be set in the model.
void set_layout(AircraftModel& m, const RowReader& row) {
  const std::optional<double> dual = row.optional_number("dual_spacing_in");
  const std::optional<double> tandem = row.optional_number("tandem_spacing_in");
  const std::string need_dual = "the gear layout needs the dual spacing";
  const std::string need_tandem = "the gear layout needs the tandem spacing";
  switch (m.wheels_per_gear) {
    case 1:
      m.layout = GearLayout::single;
      break;
    case 2:
      // The dual spacing decides first: when both are given, two wheels are taken as side by side
      // and the tandem spacing is not stored.
      if (dual) {
        m.layout = GearLayout::dual;
        m.dual_spacing = *dual;
      } else if (tandem) {
        m.layout = GearLayout::single_tandem;
        m.tandem_spacing = *tandem;
      } else {
        row.fail("dual_spacing_in", "is blank; a two-wheel gear needs a dual or a tandem spacing");
      }
      break;
    case 4:
    case 6:
      m.layout = m.wheels_per_gear == 4 ? GearLayout::dual_tandem : GearLayout::dual_tridem;
      m.dual_spacing = row.number("dual_spacing_in", need_dual);
      m.tandem_spacing = row.number("tandem_spacing_in", need_tandem);
      break;
    default:
      row.fail("model_wheels_per_gear", "must be 1, 2, 4 or 6");
  }
  // Two tire prints of one gear cannot overlap: a centre distance below the print
  // diameter is a typing error (or a spacing in other units).
  const double diameter = 2.0 * m.contact_radius();
  // With a print radius of 7.5 in the diameter is 15 in: a spacing of 14.9 is refused, while 15,
  // where the prints just touch, passes.
  auto check_spacing = [&](const char* column, double spacing) {
    if (spacing < diameter) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "%.2f in is less than the tire print diameter %.2f in (the prints would "
                    "overlap)",
                    spacing, diameter);
      row.fail(column, text);
    }
  };
  if (m.layout == GearLayout::dual || m.layout == GearLayout::dual_tandem ||
      m.layout == GearLayout::dual_tridem) {
    check_spacing("dual_spacing_in", m.dual_spacing);
  }
  if (m.layout == GearLayout::single_tandem || m.layout == GearLayout::dual_tandem ||
      m.layout == GearLayout::dual_tridem) {
    check_spacing("tandem_spacing_in", m.tandem_spacing);
  }
}

}  // namespace

// Radius of the circle whose area equals the contact area: about 314 sq in gives about 10 in.
double AircraftModel::contact_radius() const {
  return std::sqrt(contact_area() / std::numbers::pi);
}

// Wheel centres relative to the gear centre, with the tandem spacing along the first coordinate
// and the dual spacing along the second. Half spacings place a dual tandem of 34 by 56 in at (±28,
// ±17).
std::vector<GearWheel> AircraftModel::wheels() const {
  const double d = dual_spacing / 2.0;
  const double t = tandem_spacing / 2.0;
  switch (layout) {
    case GearLayout::single:
      return {{0.0, 0.0}};
    case GearLayout::dual:
      return {{0.0, -d}, {0.0, d}};
    case GearLayout::single_tandem:
      return {{-t, 0.0}, {t, 0.0}};
    case GearLayout::dual_tandem:
      return {{-t, -d}, {-t, d}, {t, -d}, {t, d}};
    case GearLayout::dual_tridem:
      // Three axles are centred on the middle one, so the outer ones lie a whole tandem spacing
      // away: 2 * t undoes the halving.
      return {{-2 * t, -d}, {-2 * t, d}, {0.0, -d}, {0.0, d}, {2 * t, -d}, {2 * t, d}};
  }
  return {};
}

// The base class is initialised before the members, so the message is built while both strings are
// still intact; only then are they moved.
AircraftRowError::AircraftRowError(std::string column, std::string problem)
    : std::runtime_error(column + " " + problem),
      column_(std::move(column)),
      problem_(std::move(problem)) {}

// Builds one model or throws AircraftRowError at the first field that fails, so the order of the
// reads decides which problem is reported. A blank catalogue name is an error here; the table
// reader filters such rows out beforehand.
AircraftModel read_aircraft_model(const AircraftRowFields& fields) {
  const RowReader row(fields);
  AircraftModel m;
  m.id = row.text("id");
  m.catalogue_name = row.name_text("cat_name");
  if (m.catalogue_name.empty()) row.fail("cat_name", "is blank; a catalogued row needs its name");
  if (m.catalogue_name.size() > 12) row.fail("cat_name", "is longer than 12 characters");
  m.light_aircraft = m.catalogue_name == kLightAircraftName;
  m.code = row.name_text("cat_code");
  if (m.code.size() > 1) row.fail("cat_code", "must be one character or blank");
  const std::string flexible = row.text("flexible");
  if (flexible != "1" && flexible != "0" && !flexible.empty()) {
    row.fail("flexible", "must be 1, 0 or blank");
  }
  // The light aircraft entry is flexible whatever its column says; for other rows a blank means
  // the same as 0.
  m.flexible = flexible == "1" || m.light_aircraft;
  m.gross_load = row.number("max_gross_weight_lb", "the gross load is needed");
  m.model_gears = row.whole("model_gears", "the number of modelled main gears is needed");
  m.wheels_per_gear = row.whole("model_wheels_per_gear", "the wheels of one gear are needed");
  // The table holds a percentage and the model a fraction: 95 becomes 0.95.
  m.gear_share =
      row.number("model_pct_on_gears", "the share of the gross load on the gears is needed") /
      100.0;
  m.tire_pressure = row.number("tire_pressure_psi", "the tire contact area needs it");
  m.min_surface_override = row.optional_whole("min_surface_in");
  m.min_base_class_override = row.optional_whole("min_base_class");
  // Tested before the print size, so that a wrong wheel count is reported under its own column and
  // not as a tire pressure problem.
  if (m.wheels_per_gear != 1 && m.wheels_per_gear != 2 && m.wheels_per_gear != 4 &&
      m.wheels_per_gear != 6) {
    row.fail("model_wheels_per_gear", "must be 1, 2, 4 or 6");
  }
  if (m.contact_area() < kMinContactArea || m.contact_radius() > kMaxContactRadius) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "gives a tire print of %.4g sq in, radius %.4g in (wheel load %.6g lb); the "
                  "table accepts prints from %.0f sq in to a radius of %.0f in",
                  m.contact_area(), m.contact_radius(), m.wheel_load(), kMinContactArea,
                  kMaxContactRadius);
    row.fail("tire_pressure_psi", text);
  }
  // Comes last because the overlap check needs the print size accepted just above.
  set_layout(m, row);
  return m;
}

// Stops at the first bad row, so a returned result covers the whole table: each row is either a
// model or an exclusion with its note, in table order.
AircraftTableModels read_aircraft_models(const CsvTable& table) {
  AircraftTableModels result;
  for (std::size_t i = 0; i < table.row_count(); ++i) {
    const TableRow fields(table, i);
    const RowReader row(fields);
    const std::string id = row.text("id");
    try {
      // A row without a catalogue name is left out on purpose, so its other columns are not
      // checked.
      if (row.name_text("cat_name").empty()) {
        result.excluded.push_back({id, row.text("model_note")});
        continue;
      }
      AircraftModel m = read_aircraft_model(fields);
      m.line = table.row_line(i);
      result.aircraft.push_back(m);
    } catch (const AircraftRowError& e) {
      // The text reads like "table.csv:5: X1: flexible must be 1, 0 or blank", with the id part
      // dropped when blank. It passes through printable because the id and the quoted field values
      // come straight from the table.
      throw CsvError(printable(table.source_name() + ":" + std::to_string(table.row_line(i)) +
                               ": " + (id.empty() ? "" : id + ": ") + e.what()));
    }
  }
  return result;
}

// A ready-made light aircraft entry for use without a table row. None of the row checks run on
// these values, so an edit here must respect the same limits by hand.
AircraftModel default_light_aircraft() {
  AircraftModel m;
  m.id = "LIGHT";
  m.catalogue_name = kLightAircraftName;
  m.light_aircraft = true;
  m.flexible = true;
  m.gross_load = 12500.0;
  m.model_gears = 2;
  m.wheels_per_gear = 1;
  m.gear_share = 0.90;
  m.tire_pressure = 96.0;
  m.layout = GearLayout::single;
  return m;
}

}  // namespace pave::catalogue
