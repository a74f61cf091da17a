// The ACN of an aircraft: the published example of the B-737-800, hand checks of a
// single-wheel gear written from the equations of the method, and the standards it
// is computed on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/files/aircraft_table.hpp"
#include "common/gear/interior_stress.hpp"
#include "shipped_table.hpp"

namespace pave::acn {
namespace {

// The B-737-800 as its ACNs are published: 174,200 lb, 93.56 % on the main gears,
// 205 psi; flexible 42.7 / 45.1 / 50.1 / 55.0 and rigid 48.7 / 51.8 / 54.1 / 55.5 on
// A / B / C / D. The same family of equations agrees within about 3 %.
TEST(AircraftAcn, PublishedB737800Example) {
  const TableAircraft* b738 = find_table_aircraft(shipped_table(), "B738");
  ASSERT_NE(b738, nullptr);
  AcnConditions published;
  published.weight = 174200.0;
  published.main_share = 0.9356;
  published.tire_pressure = 205.0;
  const AircraftAcn acn = aircraft_acn(b738->model, published);
  const double flexible[] = {42.7, 45.1, 50.1, 55.0};
  const double rigid[] = {48.7, 51.8, 54.1, 55.5};
  for (std::size_t i = 0; i < 4; ++i) {
    const char letter = subgrade_letter(kSubgrades[i]);
    EXPECT_NEAR(acn.flexible[i].acn, flexible[i], 0.03 * flexible[i]) << "flexible " << letter;
    EXPECT_NEAR(acn.rigid[i].acn, rigid[i], 0.03 * rigid[i]) << "rigid " << letter;
    EXPECT_DOUBLE_EQ(acn.flexible[i].alpha, 0.900);  // a dual gear: both sets agree
  }
  // The 1983 factors differ only for gears of four wheels and more.
  published.alpha_set = AlphaSet::edition_1983;
  EXPECT_DOUBLE_EQ(aircraft_acn(b738->model, published).flexible[2].acn, acn.flexible[2].acn);
}

// Two main gears of one wheel: 28,500 lb on each wheel at 150 psi.
catalogue::AircraftModel single_wheel_aircraft(double tire_pressure) {
  catalogue::AircraftModel m;
  m.id = "SW";
  m.catalogue_name = "SINGLE";
  m.gross_load = 60000.0;
  m.model_gears = 2;
  m.wheels_per_gear = 1;
  m.gear_share = 0.95;
  m.tire_pressure = tire_pressure;
  m.layout = catalogue::GearLayout::single;
  return m;
}

// Flexible, by hand: one wheel is its own ESWL at every depth and takes alpha 0.995,
// so on CBR 6 (strength over pressure below 0.22)
//   t = 0.995 sqrt(A (p / (8.1 CBR) - 1 / pi)),  A = 28,500 / 150 = 190 sq in,
// and the DSWL at 181.3 psi has the area (t / (0.995 sqrt(181.3 / (8.1 CBR) - 1/pi)))^2.
TEST(AircraftAcn, FlexibleAcnOfASingleWheelByHand) {
  const double cbr = 6.0, p = 150.0, area = 28500.0 / p;
  const double t = 0.995 * std::sqrt(area * (p / (8.1 * cbr) - 1.0 / std::numbers::pi));
  const double ps = 1.25e6 / 6894.757293168;  // 181.3 psi
  const double per_root = 0.995 * std::sqrt(ps / (8.1 * cbr) - 1.0 / std::numbers::pi);
  const double dswl = (t / per_root) * (t / per_root) * ps;
  const double acn = 2.0 * dswl * 0.45359237 / 1000.0;

  const FlexibleAcn computed =
      flexible_acn(single_wheel_aircraft(p), Subgrade::C, AlphaSet::current);
  EXPECT_DOUBLE_EQ(computed.alpha, 0.995);
  EXPECT_NEAR(computed.reference_thickness, t, 1e-5 * t);
  EXPECT_NEAR(computed.eswl, 28500.0, 0.01);
  EXPECT_NEAR(computed.dswl, dswl, 1e-4 * dswl);
  EXPECT_NEAR(computed.acn, acn, 1e-4 * acn);
}

// At the standard tire pressure a single wheel is its own derived single wheel on
// every subgrade of both types: ACN = 2 x 28,500 lb in thousands of kilograms.
TEST(AircraftAcn, SingleWheelAtTheStandardPressureIsItsOwnDswl) {
  const double ps = 1.25e6 / 6894.757293168;
  const AircraftAcn acn = aircraft_acn(single_wheel_aircraft(ps), {});
  const double expected = 2.0 * 28500.0 * 0.45359237 / 1000.0;  // 25.85
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(acn.flexible[i].acn, expected, 1e-4 * expected) << i;
    EXPECT_NEAR(acn.rigid[i].acn, expected, 1e-6 * expected) << i;
  }
}

// Rigid, by hand: the reference slab makes the stress 6 M / h^2 of the wheel equal
// the working stress of 2.75 MPa, with l = (E h^3 / (12 (1 - nu^2) k))^(1/4). For the
// 190 sq in wheel on k = 147.4 pci Westergaard's interior formula
//   sigma = 3 P (1 + nu) / (2 pi h^2) (ln(l / b) + 0.6159),
// b the radius of a circle of the print's area (b = a above 1.724 h), gives the
// thickness to within the difference of the chart print from a circle.
TEST(AircraftAcn, RigidReferenceThicknessMeetsTheWorkingStressByHand) {
  const RigidAcn computed = rigid_acn(single_wheel_aircraft(150.0), Subgrade::C);
  const double h = computed.reference_thickness;
  const double k = 40.0 * 1.0e6 / 271447.1375263;  // 147.4 pci
  const double l = std::pow(4.0e6 * h * h * h / (12.0 * (1.0 - 0.15 * 0.15) * k), 0.25);
  EXPECT_NEAR(computed.radius_of_stiffness, l, 1e-9 * l);
  const double working = 2.75e6 / 6894.757293168;
  const double b = std::sqrt(190.0 / std::numbers::pi);
  const double westergaard =
      3.0 * 28500.0 * 1.15 / (2.0 * std::numbers::pi * h * h) * (std::log(l / b) + 0.6159);
  EXPECT_NEAR(westergaard, working, 0.03 * working);
  // The plate solution itself meets the working stress at the reference slab.
  EXPECT_NEAR(interior_stress(catalogue::interior_gear(single_wheel_aircraft(150.0)), h, k),
              working, 1e-6 * working);
}

TEST(AcnStandards, LoadRepetitionFactorsBySetAndWheels) {
  struct Case {
    int wheels;
    double current, edition_1983;
  };
  for (const Case c :
       {Case{1, 0.995, 0.995}, Case{2, 0.900, 0.900}, Case{4, 0.800, 0.825}, Case{5, 0.800, 0.825},
        Case{6, 0.720, 0.788}, Case{24, 0.630, 0.689}, Case{30, 0.630, 0.689}}) {
    EXPECT_DOUBLE_EQ(load_repetition_factor(c.wheels, AlphaSet::current), c.current) << c.wheels;
    EXPECT_DOUBLE_EQ(load_repetition_factor(c.wheels, AlphaSet::edition_1983), c.edition_1983)
        << c.wheels;
  }
}

TEST(AcnStandards, SubgradeAndTirePressureCategoriesAtTheirBounds) {
  EXPECT_EQ(flexible_category(13.0), Subgrade::A);
  EXPECT_EQ(flexible_category(12.99), Subgrade::B);
  EXPECT_EQ(flexible_category(8.0), Subgrade::B);
  EXPECT_EQ(flexible_category(4.0), Subgrade::C);
  EXPECT_EQ(flexible_category(3.99), Subgrade::D);
  EXPECT_EQ(rigid_category(120.0), Subgrade::A);
  EXPECT_EQ(rigid_category(119.9), Subgrade::B);
  EXPECT_EQ(rigid_category(60.0), Subgrade::B);
  EXPECT_EQ(rigid_category(25.0), Subgrade::C);
  EXPECT_EQ(rigid_category(24.9), Subgrade::D);
  const double psi_per_mpa = 1.0e6 / kPascalsPerPsi;
  EXPECT_EQ(tire_pressure_category(0.50 * psi_per_mpa), 'Z');
  EXPECT_EQ(tire_pressure_category(0.51 * psi_per_mpa), 'Y');
  EXPECT_EQ(tire_pressure_category(1.25 * psi_per_mpa), 'Y');
  EXPECT_EQ(tire_pressure_category(1.26 * psi_per_mpa), 'X');
  EXPECT_EQ(tire_pressure_category(1.75 * psi_per_mpa), 'X');
  EXPECT_EQ(tire_pressure_category(1.76 * psi_per_mpa), 'W');
  EXPECT_NEAR(standard_k_pci(Subgrade::A), 552.6, 0.05);
  EXPECT_NEAR(standard_k_pci(Subgrade::D), 73.7, 0.05);
  EXPECT_NEAR(standard_tire_pressure_psi(), 181.3, 0.05);
}

}  // namespace
}  // namespace pave::acn
