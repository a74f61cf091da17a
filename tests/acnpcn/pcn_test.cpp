// The PCN of a pavement: a pavement designed by flexpave or rigidpave for one
// aircraft at its gross load gives back that aircraft's ACN; the PCN of a mix is its
// largest allowable ACN, coded with the categories of the pavement.
#include <gtest/gtest.h>

#include <string>

#include "acnpcn/core/aircraft_acn.hpp"
#include "acnpcn/core/catalogue_types.hpp"
#include "acnpcn/core/pavement_pcn.hpp"
#include "acnpcn/files/aircraft_table.hpp"
#include "flexpave/core/cbr_thickness.hpp"
#include "flexpave/core/flex_design.hpp"
#include "rigidpave/core/rigid_design.hpp"
#include "shipped_table.hpp"

namespace pave::acn {
namespace {

const catalogue::AircraftModel& model(const char* id) {
  const TableAircraft* found = find_table_aircraft(shipped_table(), id);
  EXPECT_NE(found, nullptr) << id;
  return found->model;
}

TrafficMix one_aircraft(float load, float departures) {
  TrafficMix traffic;
  traffic.mix_count = 1;
  traffic.mix[1] = {1, load, departures};
  return traffic;
}

// flexpave designs the total thickness for the aircraft at its gross load on a
// subgrade of CBR 10, the standard subgrade B; that thickness, rounded by the design
// to 0.5 in, is the pavement. Its allowable load is where flexpave's own thickness
// is the pavement's, and its PCN the aircraft's ACN on B within what the half-inch
// rounding moves the load (a quarter inch in 25 in is about 2 % of the load).
TEST(PavementPcn, FlexpaveDesignGivesBackTheAircraftsAcn) {
  for (const char* id : {"B738", "B744"}) {
    const catalogue::AircraftModel& m = model(id);
    flex::Catalogue catalogue;
    catalogue.aircraft_type_count = 1;
    catalogue.aircraft[1] = flexible_type(m);
    flex::FlexInputs inputs;
    inputs.traffic = one_aircraft(catalogue.aircraft[1].gross_load, 3000.0f);
    inputs.subgrade_frost_code = -1;
    inputs.subgrade_cbr = 10.0f;
    inputs.subbase_count = 0;
    inputs.base_item = 209;
    const flex::FlexDesign design = flex::design(catalogue, inputs);
    ASSERT_TRUE(design.above_subgrade.closed);

    Pavement pavement;
    pavement.type = PavementType::flexible;
    pavement.thickness = design.above_subgrade.thickness;
    pavement.subgrade_cbr = 10.0;
    pavement.traffic = {{m, 3000.0, m.gross_load}};
    const PavementPcn pcn = pavement_pcn(pavement, AlphaSet::current);
    ASSERT_EQ(pcn.aircraft.size(), 1u);
    const AircraftRating& rating = pcn.aircraft[0];
    EXPECT_EQ(pcn.subgrade, Subgrade::B);
    // flexpave's design at the allowable load gives the pavement's thickness.
    const flex::CbrThickness again = flex::cbr_thickness(
        catalogue.aircraft[1], float(rating.coverages), 10.0f, float(rating.allowable_load));
    EXPECT_EQ(again.thickness, design.above_subgrade.thickness) << id;
    EXPECT_NEAR(rating.allowable_load, m.gross_load, 0.02 * m.gross_load) << id;
    const double acn = aircraft_acn(m, {}).flexible[1].acn;
    EXPECT_NEAR(pcn.pcn, acn, 0.02 * acn) << id;
    EXPECT_DOUBLE_EQ(rating.weight_acn, acn) << id;
  }
}

// rigidpave designs the slab for the aircraft at its gross load on k = 294.7 pci (the
// standard subgrade B) without bases; the slab thickness is not rounded, so the PCN
// is the aircraft's ACN on B.
TEST(PavementPcn, RigidpaveDesignGivesBackTheAircraftsAcn) {
  const catalogue::AircraftModel& m = model("A333");
  rigid::Catalogue catalogue;
  catalogue.aircraft_type_count = 1;
  catalogue.aircraft[1] = rigid_type(m);
  rigid::RigidInputs inputs;
  inputs.traffic = one_aircraft(catalogue.aircraft[1].gross_load, 2500.0f);
  inputs.subgrade_k = 294.7f;
  inputs.new_concrete_strength = 700.0f;
  const rigid::RigidDesign design = rigid::design(catalogue, inputs);
  ASSERT_TRUE(design.slab.closed);
  ASSERT_FLOAT_EQ(design.foundation.k_top_of_base, 294.7f);

  Pavement pavement;
  pavement.type = PavementType::rigid;
  pavement.thickness = design.slab.thickness;
  pavement.k = 294.7;
  pavement.flexural_strength = 700.0;
  pavement.traffic = {{m, 2500.0, m.gross_load}};
  const PavementPcn pcn = pavement_pcn(pavement, AlphaSet::current);
  EXPECT_EQ(pcn.subgrade, Subgrade::B);
  EXPECT_NEAR(pcn.aircraft[0].allowable_load, m.gross_load, 0.0005 * m.gross_load);
  const double acn = aircraft_acn(m, {}).rigid[1].acn;
  EXPECT_NEAR(pcn.pcn, acn, 0.001 * acn);
  EXPECT_EQ(pcn.code(), "PCN " + std::to_string(std::lround(acn)) + "/R/B/X/T");
}

// A mix: the PCN is the largest allowable ACN, the tire category that of the highest
// pressure, and an aircraft operating above its allowable load exceeds the PCN.
TEST(PavementPcn, MixTakesTheLargestAllowableAcnAndFlagsTheAircraftAboveIt) {
  Pavement pavement;
  pavement.type = PavementType::flexible;
  pavement.thickness = 24.0;
  pavement.subgrade_cbr = 5.0;  // category C
  const catalogue::AircraftModel& light = model("C212");
  const catalogue::AircraftModel& heavy = model("B738");
  pavement.traffic = {{heavy, 1000.0, heavy.gross_load}, {light, 1000.0, light.gross_load}};
  const PavementPcn pcn = pavement_pcn(pavement, AlphaSet::current);
  ASSERT_EQ(pcn.aircraft.size(), 2u);
  EXPECT_EQ(pcn.subgrade, Subgrade::C);
  double largest = 0.0;
  for (const AircraftRating& r : pcn.aircraft) largest = std::max(largest, r.allowable_acn);
  EXPECT_DOUBLE_EQ(pcn.pcn, largest);
  // The B-737-800 needs more than 24 in on CBR 5 at its gross load: it is allowed less
  // and exceeds; the C-212 is allowed far more than its weight.
  EXPECT_LT(pcn.aircraft[0].allowable_load, heavy.gross_load);
  EXPECT_TRUE(pcn.aircraft[0].exceeds_pcn);
  EXPECT_GT(pcn.aircraft[1].allowable_load, light.gross_load);
  EXPECT_FALSE(pcn.aircraft[1].exceeds_pcn);
  EXPECT_GT(pcn.aircraft[0].allowable_acn, pcn.aircraft[1].allowable_acn);
  EXPECT_EQ(pcn.tire_category, 'X');  // 205 psi, 1.41 MPa
  EXPECT_EQ(pcn.code(), "PCN " + std::to_string(pcn.reported_pcn) + "/F/C/X/T");
}

}  // namespace
}  // namespace pave::acn
