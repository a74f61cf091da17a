// The PCN of an existing pavement by technical evaluation: for each aircraft of its
// traffic the gross load at which the design method of the programs gives exactly
// the pavement's thickness for the aircraft's coverages (flexpave's CBR thickness
// for a flexible pavement, rigidpave's slab thickness routine for a rigid one), the
// ACN of the aircraft at that load on the subgrade category of the pavement, and the
// largest of those ACNs as the PCN.
#pragma once

#include <string>
#include <vector>

#include "acnpcn/core/acn_standards.hpp"
#include "common/gear/gear_model.hpp"
#include "flexpave/core/flex_catalogue.hpp"
#include "rigidpave/core/rigid_catalogue.hpp"

namespace pave::acn {

enum class PavementType { flexible, rigid };

struct PavementAircraft {
  catalogue::AircraftModel aircraft;  // at its gross load, as the table gives it
  double annual_departures = 0.0;
  double weight = 0.0;  // lb, the weight it operates at (its ACN is checked at it)
};

struct Pavement {
  PavementType type = PavementType::flexible;
  double thickness = 0.0;          // in: total thickness (flexible) or slab (rigid)
  double subgrade_cbr = 0.0;       // flexible: CBR of the subgrade
  double k = 0.0;                  // rigid: modulus of subgrade reaction on the base, pci
  double flexural_strength = 0.0;  // rigid: of the concrete, psi
  double design_period = 20.0;     // years of traffic
  std::vector<PavementAircraft> traffic;
};

struct AircraftRating {
  catalogue::AircraftModel aircraft;
  double coverages = 0.0;       // over the design period
  double allowable_load = 0.0;  // lb
  double allowable_acn = 0.0;   // ACN at the allowable load
  double weight = 0.0;          // lb, the weight it operates at
  double weight_acn = 0.0;      // ACN at that weight
  bool exceeds_pcn = false;     // weight_acn, to 0.1, above the reported PCN
};

struct PavementPcn {
  PavementType type = PavementType::flexible;
  Subgrade subgrade = Subgrade::A;       // category of the pavement's subgrade
  double pcn = 0.0;                      // the largest allowable ACN
  int reported_pcn = 0;                  // pcn to the nearest whole number
  char tire_category = 'W';              // of the highest tire pressure of the traffic
  double highest_tire_pressure = 0.0;    // psi
  std::vector<AircraftRating> aircraft;  // in the order of the traffic
  std::string code() const;              // "PCN 52/F/B/X/T"
};

// The gross load (lb) at which flexpave's CBR thickness relation gives `thickness` in
// over `cbr` for `coverages` of the aircraft type: the ESWL factor of the type is
// that at `thickness`, and the load is found where the thickness equation meets it.
double flexible_allowable_load(const flex::AircraftType& type, float coverages, float cbr,
                               float thickness);

// The gross load (lb) at which rigidpave's slab thickness routine (gear parallel to
// the joint, concrete of 4,000,000 psi and Poisson's ratio 0.15) gives `thickness` in
// for `coverages`, a flexural strength `strength` psi and `k` pci.
double rigid_allowable_load(const rigid::AircraftType& type, float coverages, float strength,
                            float k, float thickness);

// The PCN of `pavement`, with the load repetition factors `set` of the flexible ACN.
PavementPcn pavement_pcn(const Pavement& pavement, AlphaSet set);

}  // namespace pave::acn
