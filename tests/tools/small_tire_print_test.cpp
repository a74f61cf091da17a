// Aircraft models whose tire prints are small (a radius of about half an inch) are
// catalogued like any other, and their records reach the limits that small prints
// tend to: the edge stress of one wheel follows Westergaard's edge formula (an
// expansion in a / l, so it is closest for a small print), and the ESWL factors of a
// dual gear follow the point loads of Boussinesq. The aircraft table refuses such
// rows (its tire pressures stop at 400 psi and its prints at 10 sq in, which bounds
// the work of a row), so the models are built here directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/catalogue_writer.hpp"
#include "common/gear/csv_table.hpp"
#include "common/gear/edge_stress.hpp"
#include "common/gear/gear_model.hpp"
#include "common/gear/stress_fit.hpp"

namespace pave::catalogue {
namespace {

// 2000 lb, 95 % on two main gears, 1200 psi: 950 lb per tire on 0.79 sq in, a print
// of radius 0.50 in.
const std::string kSmallPrintRows =
    "id,aircraft,max_gross_weight_lb,dual_spacing_in,tandem_spacing_in,tire_pressure_psi,source,"
    "cat_name,cat_code,flexible,model_gears,model_wheels_per_gear,model_pct_on_gears,"
    "min_surface_in,min_base_class,model_note\n"
    "SP1,single,2000,,,1200,s,SMALL-SINGLE,,1,2,1,95,,,\n"
    "SP2,dual,4000,20,,1200,s,SMALL-DUAL,,1,2,2,95,,,\n";

// The models of the two rows above: one and two wheels on each of two main gears.
AircraftTableModels small_print_models() {
  AircraftTableModels models;
  for (const int wheels : {1, 2}) {
    AircraftModel m;
    m.id = wheels == 1 ? "SP1" : "SP2";
    m.catalogue_name = wheels == 1 ? "SMALL-SINGLE" : "SMALL-DUAL";
    m.flexible = true;
    m.gross_load = 2000.0 * wheels;
    m.model_gears = 2;
    m.wheels_per_gear = wheels;
    m.gear_share = 0.95;
    m.tire_pressure = 1200.0;
    m.layout = wheels == 1 ? GearLayout::single : GearLayout::dual;
    m.dual_spacing = wheels == 1 ? 0.0 : 20.0;
    models.aircraft.push_back(m);
  }
  return models;
}

const CatalogueEntry& entry(const Catalogues& c, const std::string& name) {
  for (const CatalogueEntry& e : c.entries) {
    if (e.model.catalogue_name == name) return e;
  }
  throw std::runtime_error("no catalogue entry " + name);
}

// Deflection at depth z under a point load at horizontal distance r, in the units
// of the circular-area deflection per unit area: (1 / R)(1 + z^2 / R^2).
double point_load_deflection(double r, double z) {
  const double big_r = std::hypot(r, z);
  return (1.0 + z * z / (big_r * big_r)) / big_r;
}

TEST(SmallTirePrint, IsCataloguedWithTheValuesOfTheSmallPrintLimit) {
  std::istringstream csv(kSmallPrintRows);
  EXPECT_THROW(read_aircraft_models(CsvTable::read(csv, "small.csv")), CsvError);
  const AircraftTableModels models = small_print_models();
  ASSERT_EQ(models.aircraft.size(), 2u);
  const double radius = models.aircraft[0].contact_radius();
  EXPECT_NEAR(radius, std::sqrt(950.0 / 1200.0 / std::acos(-1.0)), 1e-12);
  EXPECT_LT(radius, 0.51);

  const Catalogues cat = build_catalogues(models, "small.csv", 2);
  const CatalogueEntry& single = entry(cat, "SMALL-SINGLE");
  const CatalogueEntry& dual = entry(cat, "SMALL-DUAL");
  EXPECT_DOUBLE_EQ(single.flexible.tire_contact_area, 0.79);
  EXPECT_DOUBLE_EQ(dual.flexible.tire_contact_area, 0.79);

  // One wheel per gear: the ESWL is the wheel load at every depth.
  for (double f : single.flexible.eswl_factor) EXPECT_DOUBLE_EQ(f, 1.0);

  // Two prints 20 in apart, small beside the spacing and the depth: the largest sum
  // of two point-load deflections on the line between the wheels, over twice the
  // deflection under one print's centre. The finite print differs from a point by
  // terms in (a / depth)^2, below 0.1 % from 10 in down.
  for (int k = 1; k < 10; ++k) {
    const double z = 10.0 * k;
    double largest = 0.0;
    for (int i = 0; i <= 2000; ++i) {
      const double v = -10.0 + 20.0 * i / 2000.0;
      largest = std::max(largest, point_load_deflection(std::abs(v + 10.0), z) +
                                      point_load_deflection(std::abs(v - 10.0), z));
    }
    const double expected = largest / (2.0 * point_load_deflection(0.0, z));
    EXPECT_NEAR(dual.flexible.eswl_factor[k], expected, 0.001) << "depth " << z << " in";
  }
  // At the surface the largest deflection is under a print's centre: 2 pi a from the
  // print itself and pi a^2 / 20 from the other, so the factor is 1/2 + a / 80.
  EXPECT_NEAR(dual.flexible.eswl_factor[0], 0.5 + radius / 80.0, 0.0002);

  // The rigid fit of the single wheel follows Westergaard's edge stress over the
  // whole range of radii of relative stiffness; the dual's fit is as close to its
  // own plate solution as the fits of the shipped catalogue.
  for (double l : fit_radii()) {
    EXPECT_NEAR(single.rigid.parallel.at(l) / westergaard_edge_factor(radius, l, kConcretePoisson),
                1.0, 0.001)
        << "l = " << l << " in";
  }
  EXPECT_LT(dual.fits.parallel.max_relative_residual, 0.02);
  EXPECT_GT(dual.rigid.parallel.at(40.0), 0.0);
}

}  // namespace
}  // namespace pave::catalogue
