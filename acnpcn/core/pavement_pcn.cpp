/*
 * Rates a pavement by working the design methods backwards. For each aircraft of the traffic, a
 * root search finds the load that needs exactly the existing thickness, and the ACN at that load
 * is a candidate for the PCN. The largest candidate is rounded and reported, and a second pass
 * then compares the ACN at each operating weight with the reported number.
 */
#include "acnpcn/core/pavement_pcn.hpp"

#include <algorithm>
#include <cmath>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/core/catalogue_types.hpp"
#include "acnpcn/core/root_search.hpp"
#include "flexpave/core/cbr_thickness.hpp"
#include "rigidpave/core/slab_thickness.hpp"

namespace pave::acn {

namespace {

// Loads from 1/1000 to 100 times the gross load are searched, in ln W.
double allowable_load(double gross_load, const std::function<double(double)>& excess_thickness) {
  // Searching in ln W keeps the trial load positive and requires a gross load above 0. For 400,000
  // lb the range is 400 to 40,000,000 lb. If the excess does not change sign in it, find_root
  // returns the end with the smaller excess, and that end comes back as the load.
  const double ln_w = find_root([&](double x) { return excess_thickness(std::exp(x)); },
                                std::log(gross_load / 1000.0), std::log(gross_load * 100.0));
  return std::exp(ln_w);
}

double acn_on(const catalogue::AircraftModel& model, double load, PavementType type,
              Subgrade subgrade, AlphaSet set) {
  // The other conditions stay unset, so the model keeps its own gear share and tire pressure while
  // its load changes.
  AcnConditions at;
  at.weight = load;
  const catalogue::AircraftModel loaded = at_conditions(model, at);
  return type == PavementType::flexible ? flexible_acn(loaded, subgrade, set).acn
                                        : rigid_acn(loaded, subgrade).acn;
}

}  // namespace

std::string PavementPcn::code() const {
  return "PCN " + std::to_string(reported_pcn) + "/" +
         (type == PavementType::flexible ? "F" : "R") + "/" + subgrade_letter(subgrade) + "/" +
         tire_category + "/T";
}

double flexible_allowable_load(const flex::AircraftType& type, float coverages, float cbr,
                               float thickness) {
  // The factor depends on the coverages and not on the load, so it is found once, outside the
  // search.
  const float alpha = flex::load_repetition_factor(type.alpha_curve, coverages);
  return allowable_load(type.gross_load, [&](double load) {
    const float pressure = flex::eswl_pressure(type, float(load), thickness);
    return double(flex::thickness_equation(alpha, type.tire_contact_area, pressure, cbr)) -
           thickness;
  });
}

double rigid_allowable_load(const rigid::AircraftType& type, float coverages, float strength,
                            float k, float thickness) {
  const float stiffness =
      rigid::stiffness_factor(float(kConcreteModulusPsi), float(kConcretePoisson), k);
  return allowable_load(type.gross_load, [&](double load) {
    const rigid::SlabIteration slab = rigid::slab_thickness_routine(
        type, rigid::GearOrientation::parallel, stiffness, coverages, strength, float(load));
    return double(slab.thickness) - thickness;
  });
}

PavementPcn pavement_pcn(const Pavement& pavement, AlphaSet set) {
  PavementPcn result;
  result.type = pavement.type;
  const bool flexible = pavement.type == PavementType::flexible;
  // The allowable load is found with the pavement's own strength, but the ACN with the standard
  // strength of this category: at a CBR of 9, the load is for 9 and the ACN for 10, category B.
  result.subgrade = flexible ? flexible_category(pavement.subgrade_cbr)
                             : rigid_category(pavement.k / kPciPerMNm3);
  for (const PavementAircraft& entry : pavement.traffic) {
    AircraftRating rating;
    rating.aircraft = entry.aircraft;
    const catalogue::AircraftModel& model = entry.aircraft;
    if (flexible) {
      const flex::AircraftType type = flexible_type(model);
      // At a ratio of 3, 1,200 departures a year over 20 years give 8,000 coverages.
      const float coverages = float(entry.annual_departures) * float(pavement.design_period) /
                              type.pass_to_coverage_ratio;
      rating.coverages = coverages;
      rating.allowable_load = flexible_allowable_load(type, coverages, float(pavement.subgrade_cbr),
                                                      float(pavement.thickness));
    } else {
      const rigid::AircraftType type = rigid_type(model);
      const float coverages = float(entry.annual_departures) * float(pavement.design_period) /
                              type.pass_to_coverage_ratio;
      rating.coverages = coverages;
      rating.allowable_load =
          rigid_allowable_load(type, coverages, float(pavement.flexural_strength),
                               float(pavement.k), float(pavement.thickness));
    }
    rating.allowable_acn =
        acn_on(model, rating.allowable_load, pavement.type, result.subgrade, set);
    rating.weight = entry.weight;
    rating.weight_acn = acn_on(model, entry.weight, pavement.type, result.subgrade, set);
    // Both maxima start at 0, so a pavement without traffic gets PCN 0 and tire category Z.
    result.pcn = std::max(result.pcn, rating.allowable_acn);
    result.highest_tire_pressure = std::max(result.highest_tire_pressure, model.tire_pressure);
    result.aircraft.push_back(rating);
  }
  result.reported_pcn = int(std::lround(result.pcn));
  result.tire_category = tire_pressure_category(result.highest_tire_pressure);
  for (AircraftRating& rating : result.aircraft) {
    // This waits for the second pass because the reported PCN depends on the whole traffic.
    // Against 52, an ACN of 52.04 rounds to 52.0 and does not exceed, while 52.06 rounds to 52.1
    // and does.
    rating.exceeds_pcn = std::round(rating.weight_acn * 10.0) / 10.0 > result.reported_pcn;
  }
  return result;
}

}  // namespace pave::acn
