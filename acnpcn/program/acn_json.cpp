/*
 * Builds the JSON documents for an ACN run and for a PCN run. Both begin with the same heading,
 * which records the program, the table and the alpha set, and then add their own results. Numbers
 * pass through rounded or a plain conversion to float, so that they print short. The ACN document
 * repeats aircraft_json for each row; the PCN document reads the pavement and its evaluation side
 * by side, and needs both to come from the same traffic.
 */
#include "acnpcn/program/acn_json.hpp"

#include <cmath>
#include <string_view>

#include "common/version.hpp"

namespace pave::acn {

namespace {

// `value` to `decimals` decimals, as the float that JSON writes shortest.
float rounded(double value, int decimals) {
  // Scales, rounds to a whole number with halves going away from zero, and scales back. For 38.25
  // at one decimal, 382.5 becomes 383 and the result is 38.3. Zero decimals gives scale 1 and a
  // whole number.
  const double scale = std::pow(10.0, decimals);
  return float(std::round(value * scale) / scale);
}

Json heading(std::string_view kind, AlphaSet set, const std::string& table_path) {
  Json json = Json::object();
  json["program"] = "acnpcn";
  json["version"] = kVersion;
  json["result"] = kind;
  json["aircraft_table"] = table_path;
  json["alpha_set"] = alpha_set_name(set);
  return json;
}

std::string letter(Subgrade subgrade) {
  // A one-character string can serve both as an object key and as a value.
  return std::string(1, subgrade_letter(subgrade));
}

Json aircraft_json(const AcnRow& row) {
  const catalogue::AircraftModel& m = row.acn.aircraft;
  Json json = Json::object();
  json["id"] = m.id;
  json["name"] = row.table_row->name;
  json["catalogue_name"] = m.catalogue_name;
  json["weight_lb"] = rounded(m.gross_load, 1);
  // The share is held as a fraction and written as a percentage: 0.95 becomes 95.
  json["main_gear_share_pct"] = rounded(m.gear_share * 100.0, 4);
  json["tire_pressure_psi"] = rounded(m.tire_pressure, 2);
  json["main_gears"] = m.model_gears;
  json["wheels_per_gear"] = m.wheels_per_gear;
  // This short form gives one ACN per subgrade letter, to one decimal. The arrays below repeat the
  // ACN to two decimals with the values it is derived from, so the two can differ in their last
  // digits.
  Json acn = Json::object();
  acn["flexible"] = Json::object();
  acn["rigid"] = Json::object();
  for (const FlexibleAcn& f : row.acn.flexible)
    acn["flexible"][letter(f.subgrade)] = rounded(f.acn, 1);
  for (const RigidAcn& r : row.acn.rigid) acn["rigid"][letter(r.subgrade)] = rounded(r.acn, 1);
  json["acn"] = acn;
  Json flexible = Json::array();
  for (const FlexibleAcn& f : row.acn.flexible) {
    Json entry = Json::object();
    entry["subgrade"] = letter(f.subgrade);
    entry["cbr"] = rounded(f.cbr, 1);
    entry["alpha"] = rounded(f.alpha, 3);
    entry["reference_thickness_in"] = rounded(f.reference_thickness, 3);
    entry["eswl_lb"] = rounded(f.eswl, 0);
    entry["dswl_lb"] = rounded(f.dswl, 0);
    entry["acn"] = rounded(f.acn, 2);
    flexible.push_back(entry);
  }
  json["flexible"] = flexible;
  Json rigid = Json::array();
  for (const RigidAcn& r : row.acn.rigid) {
    Json entry = Json::object();
    entry["subgrade"] = letter(r.subgrade);
    entry["k_pci"] = rounded(r.k, 1);
    entry["reference_thickness_in"] = rounded(r.reference_thickness, 3);
    entry["radius_of_relative_stiffness_in"] = rounded(r.radius_of_stiffness, 2);
    entry["dswl_lb"] = rounded(r.dswl, 0);
    entry["acn"] = rounded(r.acn, 2);
    rigid.push_back(entry);
  }
  json["rigid"] = rigid;
  return json;
}

}  // namespace

Json acn_json(const std::vector<AcnRow>& rows, AlphaSet set, const std::string& table_path) {
  Json json = heading("acn", set, table_path);
  // The array is set before the loop, so that no rows still gives an empty list and not a missing
  // key.
  json["aircraft"] = Json::array();
  for (const AcnRow& row : rows) json["aircraft"].push_back(aircraft_json(row));
  return json;
}

Json pcn_json(const PavementFile& file, const PavementPcn& pcn, AlphaSet set,
              const std::string& table_path) {
  const Pavement& p = file.pavement;
  const bool flexible = p.type == PavementType::flexible;
  Json json = heading("pcn", set, table_path);
  Json pavement = Json::object();
  pavement["title"] = file.title;
  pavement["type"] = flexible ? "flexible" : "rigid";
  if (flexible) {
    // The inputs are not rounded to fixed decimals. The file reader held them as floats, so
    // converting back to float writes the number as the user gave it.
    pavement["total_thickness_in"] = float(p.thickness);
    pavement["subgrade_cbr"] = float(p.subgrade_cbr);
  } else {
    pavement["slab_thickness_in"] = float(p.thickness);
    pavement["k_pci"] = float(p.k);
    pavement["flexural_strength_psi"] = float(p.flexural_strength);
  }
  pavement["design_period_years"] = float(p.design_period);
  pavement["subgrade_category"] = letter(pcn.subgrade);
  json["pavement"] = pavement;
  Json result = Json::object();
  // The computed value to two decimals stands beside the PCN as reported and its full code.
  result["pcn"] = rounded(pcn.pcn, 2);
  result["reported_pcn"] = pcn.reported_pcn;
  result["code"] = pcn.code();
  result["highest_tire_pressure_psi"] = rounded(pcn.highest_tire_pressure, 2);
  result["tire_pressure_category"] = std::string(1, pcn.tire_category);
  json["pcn"] = result;
  json["aircraft"] = Json::array();
  for (std::size_t i = 0; i < pcn.aircraft.size(); ++i) {
    const AircraftRating& r = pcn.aircraft[i];
    Json entry = Json::object();
    entry["id"] = r.aircraft.id;
    entry["catalogue_name"] = r.aircraft.catalogue_name;
    // The departures come from the pavement and the rest from the rating, matched by index.
    // pcn.aircraft must therefore be in the order of p.traffic and no longer than it.
    entry["annual_departures"] = float(p.traffic[i].annual_departures);
    entry["coverages"] = rounded(r.coverages, 1);
    entry["allowable_load_lb"] = rounded(r.allowable_load, 0);
    entry["allowable_acn"] = rounded(r.allowable_acn, 2);
    entry["weight_lb"] = rounded(r.weight, 1);
    entry["weight_acn"] = rounded(r.weight_acn, 2);
    entry["exceeds_pcn"] = r.exceeds_pcn;
    json["aircraft"].push_back(entry);
  }
  return json;
}

}  // namespace pave::acn
