/*
 * Converts the metric standard conditions to the psi and pci of the calculations, and sorts
 * strengths and tire pressures into lettered categories. The subgrade tables are indexed by
 * enumerator value, so their rows must keep the order A to D. The functions hold no state.
 */
#include "acnpcn/core/acn_standards.hpp"

namespace pave::acn {

namespace {

constexpr std::array<double, 4> kStandardCbr = {15.0, 10.0, 6.0, 3.0};
constexpr std::array<double, 4> kStandardKMNm3 = {150.0, 80.0, 40.0, 20.0};

std::size_t index_of(Subgrade subgrade) {
  return static_cast<std::size_t>(subgrade);
}

double psi_of_mpa(double mpa) {
  return mpa * 1.0e6 / kPascalsPerPsi;
}

}  // namespace

char subgrade_letter(Subgrade subgrade) {
  return static_cast<char>('A' + static_cast<int>(subgrade));
}

double standard_cbr(Subgrade subgrade) {
  return kStandardCbr[index_of(subgrade)];
}

double standard_k_pci(Subgrade subgrade) {
  return kStandardKMNm3[index_of(subgrade)] * kPciPerMNm3;
}

// The bounds are tested from high to low: a CBR of 10 fails 13, passes 8 and is B. A NaN passes
// none of them and ends as D.
Subgrade flexible_category(double cbr) {
  if (cbr >= 13.0) return Subgrade::A;
  if (cbr >= 8.0) return Subgrade::B;
  if (cbr >= 4.0) return Subgrade::C;
  return Subgrade::D;
}

Subgrade rigid_category(double k_mn_per_m3) {
  if (k_mn_per_m3 >= 120.0) return Subgrade::A;
  if (k_mn_per_m3 >= 60.0) return Subgrade::B;
  if (k_mn_per_m3 >= 25.0) return Subgrade::C;
  return Subgrade::D;
}

double standard_tire_pressure_psi() {
  return psi_of_mpa(kStandardTirePressureMPa);
}

double working_stress_psi() {
  return psi_of_mpa(kWorkingStressMPa);
}

double load_repetition_factor(int wheels, AlphaSet set) {
  // Starting at the first row also serves a count below 1. The rows must stay in ascending order
  // of wheels, as the last one not above the count wins: 16 wheels take the row of 12, 0.660 or
  // 0.722.
  const AlphaFactor* chosen = &kAlphaFactors.front();
  for (const AlphaFactor& factor : kAlphaFactors) {
    if (factor.wheels <= wheels) chosen = &factor;
  }
  return set == AlphaSet::current ? chosen->current : chosen->edition_1983;
}

double acn_of_dswl(double dswl_lb) {
  // For example, 100,000 lb is 45,359 kg, an ACN of 90.7.
  return 2.0 * dswl_lb / kPoundsPerKilogram / 1000.0;
}

char tire_pressure_category(double pressure_psi) {
  // A pressure given in psi at a bound (181.3 psi for 1.25 MPa) is at the bound: the
  // conversion's last digits do not move it into the next category.
  const double mpa = pressure_psi * kPascalsPerPsi / 1.0e6;
  constexpr double kSlack = 1e-9;
  if (mpa <= 0.50 + kSlack) return 'Z';
  if (mpa <= 1.25 + kSlack) return 'Y';
  if (mpa <= 1.75 + kSlack) return 'X';
  return 'W';
}

}  // namespace pave::acn
