// The standard conditions of the ACN-PCN method (ICAO Aerodrome Design Manual,
// Part 3, Pavements): the four standard subgrades of each pavement type, the
// standard tire pressure of the derived single wheel, the standard working stress
// and concrete of the rigid method, and the load repetition factors of the flexible
// method at 10,000 coverages.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pave::acn {

// Unit conversions (exact by definition, or to the digits given).
inline constexpr double kPoundsPerKilogram = 1.0 / 0.45359237;  // lb per kg
inline constexpr double kPascalsPerPsi = 6894.757293168;        // Pa per psi
inline constexpr double kPciPerMNm3 = 1.0e6 / 271447.1375263;   // pci per MN/m3

// Subgrade strength categories, A (high) to D (ultra low).
enum class Subgrade { A, B, C, D };
inline constexpr std::array<Subgrade, 4> kSubgrades = {Subgrade::A, Subgrade::B, Subgrade::C,
                                                       Subgrade::D};
char subgrade_letter(Subgrade subgrade);

// Standard flexible subgrades: CBR 15, 10, 6 and 3.
double standard_cbr(Subgrade subgrade);
// Standard rigid subgrades: k = 150, 80, 40 and 20 MN/m3, as pci (552.6, 294.7, 147.4
// and 73.7).
double standard_k_pci(Subgrade subgrade);

// Category of an existing pavement's subgrade: flexible A for a CBR of 13 and more, B
// from 8 to below 13, C from 4 to below 8, D below 4; rigid A for k of 120 MN/m3 and
// more, B from 60, C from 25, D below 25.
Subgrade flexible_category(double cbr);
Subgrade rigid_category(double k_mn_per_m3);

// The derived single wheel's tire pressure: 1.25 MPa (181.3 psi).
inline constexpr double kStandardTirePressureMPa = 1.25;
double standard_tire_pressure_psi();

// Rigid method: working stress 2.75 MPa (398.9 psi), concrete modulus 27,579 MPa
// (4,000,000 psi), Poisson's ratio 0.15.
inline constexpr double kWorkingStressMPa = 2.75;
inline constexpr double kConcreteModulusPsi = 4.0e6;
inline constexpr double kConcretePoisson = 0.15;
double working_stress_psi();

// Flexible method: the reference thickness is for 10,000 coverages.
inline constexpr double kReferenceCoverages = 10000.0;

// Load repetition factors at 10,000 coverages by the number of wheels of one main
// gear: the current set, and the set of the 1983 edition that many published ACN
// tables were computed with.
enum class AlphaSet { current, edition_1983 };
struct AlphaFactor {
  int wheels;
  double current;
  double edition_1983;
};
inline constexpr std::array<AlphaFactor, 8> kAlphaFactors = {{
    {1, 0.995, 0.995},
    {2, 0.900, 0.900},
    {4, 0.800, 0.825},
    {6, 0.720, 0.788},
    {8, 0.690, 0.755},
    {12, 0.660, 0.722},
    {18, 0.640, 0.700},
    {24, 0.630, 0.689},
}};
// The factor of a gear of `wheels` wheels: that of the largest tabled count not above
// it (a count between two takes the higher factor).
double load_repetition_factor(int wheels, AlphaSet set);
// The factor of the derived single wheel: 0.995 in both sets.
inline constexpr double kSingleWheelAlpha = 0.995;

// ACN = 2 x DSWL in thousands of kilograms: the ACN of a DSWL in lb.
double acn_of_dswl(double dswl_lb);

// Tire pressure categories of a PCN: W unlimited, X up to 1.75 MPa, Y up to 1.25 MPa,
// Z up to 0.50 MPa; the letter for a tire pressure in psi.
char tire_pressure_category(double pressure_psi);

}  // namespace pave::acn
