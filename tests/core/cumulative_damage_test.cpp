// Cumulative damage of a traffic mix on the design cores alone. The checks by
// construction: a one-aircraft mix reaches CDF 1 at the design's own unrounded
// thickness; an entry split in two halves does the same damage; a three-aircraft mix
// agrees with the damage worked out here in double precision from the published
// relations (the CBR thickness equation and load repetition curves, the edge-stress
// slab and its coverage factor), written out step by step rather than taken from the
// cores. The aircraft records are those of the shipped sample catalogues.
#include "common/core/cumulative_damage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "flexpave/core/cumulative_damage.hpp"
#include "rigidpave/core/cumulative_damage.hpp"

namespace pave {
namespace {

// ---------------------------------------------------------------------------------
// Flexible: aircraft records and the hand computation.

struct FlexRecord {
  const char* name;
  int32_t wheels, curve, wheels_per_gear;
  float fraction;
  int32_t gear;
  float area, gross, ratio;
  std::array<float, 10> eswl;
};

const FlexRecord kC212{"C-212", 2,       1,        1,     0.9f,
                       1,       143.49f, 17857.0f, 5.18f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
const FlexRecord kDc9{
    "DC-9-32",
    4,
    2,
    2,
    0.924f,
    2,
    160.95f,
    108000.0f,
    3.48f,
    {0.5703f, 0.6291f, 0.7484f, 0.8559f, 0.9099f, 0.9391f, 0.9564f, 0.9674f, 0.9747f, 0.9798f}};
const FlexRecord kB727{
    "B-727-200",
    4,
    2,
    2,
    0.9295f,
    2,
    281.40f,
    209500.0f,
    3.48f,
    {0.5711f, 0.6079f, 0.6887f, 0.7881f, 0.8604f, 0.9028f, 0.9291f, 0.9463f, 0.9580f, 0.9663f}};
const FlexRecord kDc10{
    "DC-10-10",
    8,
    3,
    4,
    0.9331f,
    3,
    263.18f,
    440000.0f,
    1.84f,
    {0.3030f, 0.3296f, 0.3839f, 0.4511f, 0.5302f, 0.6181f, 0.6923f, 0.7496f, 0.7939f, 0.8283f}};

flex::AircraftType flex_type(const FlexRecord& r) {
  flex::AircraftType t;
  t.aircraft_name = r.name;
  t.main_gear_wheels = r.wheels;
  t.alpha_curve = r.curve;
  t.wheels_per_gear = r.wheels_per_gear;
  t.main_gear_load_fraction = r.fraction;
  t.gear_type = r.gear;
  t.tire_contact_area = r.area;
  t.gross_load = r.gross;
  t.pass_to_coverage_ratio = r.ratio;
  t.pass_to_coverage_ratio_2 = r.ratio;
  t.min_surface_thickness = 4;
  t.min_base_class = 2;
  for (std::size_t k = 0; k < 10; ++k) t.eswl_factor[k + 1] = r.eswl[k];
  return t;
}

struct FlexMixEntry {
  const FlexRecord* aircraft;
  float load;
  float departures;
};

struct FlexCase {
  flex::Catalogue catalogue;
  flex::FlexInputs inputs;
};

// A design of `mix` on a subgrade of CBR `cbr`, subbases of the CBRs given.
FlexCase flex_case(const std::vector<FlexMixEntry>& mix, float cbr,
                   const std::vector<float>& subbases = {}) {
  FlexCase c;
  c.inputs.traffic.mix_count = static_cast<int32_t>(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const auto n = static_cast<int32_t>(i + 1);
    c.catalogue.aircraft[n] = flex_type(*mix[i].aircraft);
    c.inputs.traffic.mix[n] = MixEntry{n, mix[i].load, mix[i].departures};
  }
  c.catalogue.aircraft_type_count = c.inputs.traffic.mix_count;
  c.inputs.subgrade_frost_code = -1;
  c.inputs.subgrade_cbr = cbr;
  c.inputs.subbase_count = static_cast<int32_t>(subbases.size());
  for (std::size_t j = 0; j < subbases.size(); ++j) c.inputs.subbase[j + 1].cbr = subbases[j];
  c.inputs.base_item = 209;
  return c;
}

// Load repetition curves A1..A6 as published with the CBR method.
const double kCurves[9][6] = {{0, 0, 0, 0, 0, 0},
                              {0.405, 0.205, -0.0025, -0.0025, 0.17, 0.99},
                              {0.4, 0.19, -0.0125, -0.000833, 0.125, 0.89},
                              {0.395, 0.18, -0.0225, 0.0041667, 0.0875, 0.825},
                              {0.39, 0.175, -0.026, 0.004833, 0.08, 0.788},
                              {0.38, 0.175, -0.0375, 0.0141667, 0.07, 0.765},
                              {0.37, 0.175, -0.035, 0.006667, 0.05, 0.725},
                              {0.36, 0.175, -0.035, 0.005, 0.0375, 0.705},
                              {0.359, 0.171, -0.0355, 0.0035, 0.02, 0.68}};

double alpha_of(int curve, double log_c) {
  const double* a = kCurves[curve];
  if (log_c > 4) return a[4] * (log_c - 4) + a[5];
  if (log_c < 1) return a[0] + 0.2 * (log_c - 1);
  const double u = log_c - 1;
  return a[0] + u * (a[1] + (u - 1) * (a[2] + (u - 2) * a[3]));
}

// The root of an increasing g between lo and hi, by halving.
double increasing_root(const std::function<double(double)>& g, double lo, double hi) {
  for (int n = 0; n < 200; ++n) {
    const double mid = (lo + hi) / 2;
    (g(mid) > 0 ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

// ESWL factor at depth t: Newton forward differences through the four tabled factors
// of the 30-inch segment holding t; beyond 90 in a straight line to 1 at 190 in.
double eswl_factor(const FlexRecord& r, double t) {
  if (t > 90) return r.eswl[9] + (t - 90) * (1 - r.eswl[9]) / 100;
  const int first = t <= 30 ? 0 : t <= 60 ? 3 : 6;
  const double x = (t - 10.0 * first) / 10;
  const double p1 = r.eswl[first], p2 = r.eswl[first + 1], p3 = r.eswl[first + 2],
               p4 = r.eswl[first + 3];
  return p1 + (p2 - p1) * x + (p3 - 2 * p2 + p1) / 2 * x * (x - 1) +
         (p4 - 3 * p3 + 3 * p2 - p1) / 6 * x * (x - 1) * (x - 2);
}

// Coverages to failure at total t above a layer of CBR s: the thickness equation with
// alpha = 1 gives the thickness per unit factor, t over it is the factor the
// thickness needs, and the curve gives the coverages of that factor.
double flex_coverages_to_failure(const FlexRecord& r, double load, double s, double t) {
  const double p = r.wheels_per_gear * load * r.fraction * eswl_factor(r, t) / r.wheels / r.area;
  const double ratio = s / p;
  double per_unit = 0;
  if (ratio < 0.22) {
    per_unit = std::sqrt(r.area * (p / s / 8.1 - 1 / M_PI));
  } else {
    const double g = std::log10(ratio);
    per_unit =
        std::sqrt(r.area) * (g < 0 ? 0.05 - 0.35187 * g + 0.51492 * g * g : 0.05 - 0.005 * g);
  }
  const double alpha = t / per_unit;
  const double log_c =
      increasing_root([&](double l) { return alpha_of(r.curve, l) - alpha; }, -50, 50);
  return std::pow(10.0, log_c);
}

double flex_hand_cdf(const std::vector<FlexMixEntry>& mix, double s, double t) {
  double cdf = 0;
  for (const FlexMixEntry& e : mix) {
    const double n = e.departures * 20.0 / e.aircraft->ratio;
    cdf += n / flex_coverages_to_failure(*e.aircraft, e.load, s, t);
  }
  return cdf;
}

// ---------------------------------------------------------------------------------
// Flexible checks.

// The design's iteration closes once two trials are within 0.125 in, so its unrounded
// total lies that close to the thickness at which its relation holds exactly. That
// thickness (the design's iteration carried on until it settles to 0.0001 in) is where
// the one aircraft's CDF is 1, to 0.01 in.
TEST(FlexCumulativeDamage, OneAircraftReachesOneAtTheDesignsUnroundedTotal) {
  struct Row {
    const FlexRecord* aircraft;
    float departures, cbr;
  };
  for (const Row& row : {Row{&kDc9, 3000, 6}, Row{&kB727, 1200, 4}, Row{&kB727, 25000, 10},
                         Row{&kDc10, 6000, 8}, Row{&kC212, 500, 5}}) {
    SCOPED_TRACE(std::string(row.aircraft->name) + " " + std::to_string(row.departures));
    const FlexCase c = flex_case({{row.aircraft, row.aircraft->gross, row.departures}}, row.cbr);
    const flex::FlexDesign design = flex::design(c.catalogue, c.inputs);
    ASSERT_TRUE(design.above_subgrade.closed);
    const flex::FlexCumulativeDamage damage =
        flex::cumulative_damage(c.catalogue, c.inputs, design);
    const float unrounded = design.above_subgrade.unrounded_thickness;
    EXPECT_EQ(damage.subgrade.at_design.thickness, unrounded);
    ASSERT_EQ(damage.subgrade.unit.outcome, UnitDamage::found);
    EXPECT_NEAR(damage.subgrade.unit.thickness, unrounded, 0.125);

    const flex::AircraftType& type = c.catalogue.aircraft[1];
    const float alpha =
        flex::load_repetition_factor(type.alpha_curve, design.controlling.equivalent_coverages);
    float settled = unrounded;
    for (int n = 0; n < 200; ++n) {
      const float next =
          flex::thickness_equation(alpha, type.tire_contact_area,
                                   flex::eswl_pressure(type, type.gross_load, settled), row.cbr);
      const bool closed = std::fabs(next - settled) < 1e-4f;
      settled = next;
      if (closed) break;
    }
    EXPECT_NEAR(damage.subgrade.unit.thickness, settled, 0.01);
  }
}

TEST(FlexCumulativeDamage, AnEntrySplitInTwoHalvesDoesTheSameDamage) {
  const FlexCase whole = flex_case({{&kB727, 190000, 6000}, {&kDc9, 100000, 3000}}, 6, {15});
  const FlexCase split =
      flex_case({{&kB727, 190000, 3000}, {&kDc9, 100000, 3000}, {&kB727, 190000, 3000}}, 6, {15});
  const flex::FlexDesign whole_design = flex::design(whole.catalogue, whole.inputs);
  const flex::FlexDesign split_design = flex::design(split.catalogue, split.inputs);
  for (const float t : {12.0f, 25.0f, 31.3f, 48.0f}) {
    const MixDamage a = flex::layer_damage(whole.catalogue, whole.inputs, whole_design, 6, t);
    const MixDamage b = flex::layer_damage(split.catalogue, split.inputs, split_design, 6, t);
    EXPECT_NEAR(b.cdf, a.cdf, 1e-5 * a.cdf) << t;
    EXPECT_FLOAT_EQ(b.entry[1].cdf + b.entry[3].cdf, a.entry[1].cdf) << t;
  }
  const auto w = flex::cumulative_damage(whole.catalogue, whole.inputs, whole_design);
  const auto s = flex::cumulative_damage(split.catalogue, split.inputs, split_design);
  EXPECT_NEAR(s.subgrade.unit.thickness, w.subgrade.unit.thickness, 0.01);
  EXPECT_NEAR(s.subbase[1].unit.thickness, w.subbase[1].unit.thickness, 0.01);
}

TEST(FlexCumulativeDamage, ThreeAircraftAgreeWithTheHandComputation) {
  // Single, dual and wide-body dual-tandem gears on three load repetition curves.
  const std::vector<FlexMixEntry> mix = {
      {&kC212, 17000, 9000}, {&kDc9, 105000, 4000}, {&kDc10, 430000, 1500}};
  const FlexCase c = flex_case(mix, 5, {12});
  const flex::FlexDesign design = flex::design(c.catalogue, c.inputs);
  const flex::FlexCumulativeDamage damage = flex::cumulative_damage(c.catalogue, c.inputs, design);
  // Thicknesses in each segment of the ESWL table and beyond 90 in.
  for (const double t : {8.0, 24.0, 30.0, 41.5, 75.0, 96.0}) {
    const MixDamage core = flex::layer_damage(c.catalogue, c.inputs, design, 5, float(t));
    EXPECT_NEAR(core.cdf, flex_hand_cdf(mix, 5, t), 2e-4 * core.cdf) << t;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      EXPECT_NEAR(core.entry[i + 1].coverages_to_failure,
                  flex_coverages_to_failure(*mix[i].aircraft, mix[i].load, 5, t),
                  2e-4 * core.entry[i + 1].coverages_to_failure)
          << t << " entry " << i + 1;
    }
  }
  // The totals at CDF 1 on the subgrade and on the subbase.
  for (const auto& [strength, layer] :
       {std::pair{5.0, damage.subgrade}, std::pair{12.0, damage.subbase[1]}}) {
    const double hand = increasing_root(
        [&, s = strength](double t) { return 1 - flex_hand_cdf(mix, s, t); }, 1, 189);
    ASSERT_EQ(layer.unit.outcome, UnitDamage::found);
    EXPECT_NEAR(layer.unit.thickness, hand, 0.01) << strength;
    EXPECT_NEAR(layer.at_design.cdf, flex_hand_cdf(mix, strength, layer.at_design.thickness),
                2e-4 * layer.at_design.cdf);
  }
  EXPECT_EQ(damage.subbase_count, 1);
  EXPECT_EQ(damage.subgrade.strength, 5.0f);
  EXPECT_EQ(damage.subbase[1].strength, 12.0f);
}

TEST(FlexCumulativeDamage, AnAircraftDoingNoDamageAddsZero) {
  // The C-212 on a layer of CBR 80, stronger than its tire pressure: the thickness
  // equation asks for so little that its coverages to failure pass a float.
  const FlexCase c = flex_case({{&kC212, 17857, 20000}, {&kB727, 200000, 3000}}, 80);
  const flex::FlexDesign design = flex::design(c.catalogue, c.inputs);
  const MixDamage damage = flex::layer_damage(c.catalogue, c.inputs, design, 80, 8);
  EXPECT_TRUE(std::isinf(damage.entry[1].coverages_to_failure));
  EXPECT_EQ(damage.entry[1].cdf, 0.0f);
  EXPECT_GT(damage.entry[2].cdf, 0.0f);
  EXPECT_EQ(damage.cdf, damage.entry[2].cdf);
  EXPECT_EQ(damage.most_damaging_entry, 2);
}

TEST(FlexCumulativeDamage, CoveragesAtFactorInvertsEveryPieceOfEachCurve) {
  for (int32_t curve = 1; curve <= 8; ++curve) {
    for (const float coverages :
         {0.5f, 3.0f, 10.0f, 55.0f, 700.0f, 9999.0f, 10000.0f, 2.5e5f, 1e8f}) {
      const float alpha = flex::load_repetition_factor(curve, coverages);
      EXPECT_NEAR(flex::coverages_at_factor(curve, alpha), coverages, 1e-4 * coverages)
          << "curve " << curve << ", " << coverages;
    }
  }
}

TEST(FlexCumulativeDamage, TotalsBeyondTheSearchedRangeAreNotFound) {
  // A B-727 at five times its gross load on a CBR 1 subgrade needs more than 190 in.
  const FlexCase c = flex_case({{&kB727, 5 * 209500, 50000}}, 1);
  const flex::FlexDesign design = flex::design(c.catalogue, c.inputs);
  const flex::FlexCumulativeDamage damage = flex::cumulative_damage(c.catalogue, c.inputs, design);
  EXPECT_EQ(damage.subgrade.unit.outcome, UnitDamage::beyond);
  EXPECT_EQ(damage.subgrade.unit.thickness, flex::kDamageSearchLimit);
}

// ---------------------------------------------------------------------------------
// Rigid: aircraft records and the hand computation.

struct RigidRecord {
  const char* name;
  float gross, divisor, fraction, ratio;
  int32_t gear, wheels;
  float a, b, c;
};

const RigidRecord kRigidC212{"C-212", 17857, 2,          0.9f,      5.18f,
                             1,       2,     -1.524637f, 0.908739f, 0.052545f};
const RigidRecord kRigidDc9{"DC-9-32", 108000, 2,          0.924f,    3.48f,
                            2,         4,      -0.588378f, 0.083737f, 0.140620f};
const RigidRecord kRigidB727{"B-727-200", 209500, 2,          0.9295f,    3.48f,
                             2,           4,      -0.081546f, -0.273100f, 0.177882f};
const RigidRecord kRigidDc10{"DC-10-10", 440000, 2,         0.9331f,    3.68f,
                             3,          8,      2.848110f, -1.825612f, 0.323834f};

struct RigidMixEntry {
  const RigidRecord* aircraft;
  float load;
  float departures;
};

struct RigidCase {
  rigid::Catalogue catalogue;
  rigid::RigidInputs inputs;
};

RigidCase rigid_case(const std::vector<RigidMixEntry>& mix, float k, float strength) {
  RigidCase c;
  c.inputs.traffic.mix_count = static_cast<int32_t>(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const auto n = static_cast<int32_t>(i + 1);
    const RigidRecord& r = *mix[i].aircraft;
    rigid::AircraftType& t = c.catalogue.aircraft[n];
    t.aircraft_name = r.name;
    t.gross_load = r.gross;
    t.gear_divisor = r.divisor;
    t.main_gear_load_fraction = r.fraction;
    t.pass_to_coverage_ratio = r.ratio;
    t.gear_type = r.gear;
    t.main_gear_wheels = r.wheels;
    t.stress_coef_a = {0, r.a, r.a};
    t.stress_coef_b = {0, r.b, r.b};
    t.stress_coef_c = {0, r.c, r.c};
    c.inputs.traffic.mix[n] = MixEntry{n, mix[i].load, mix[i].departures};
  }
  c.catalogue.aircraft_type_count = c.inputs.traffic.mix_count;
  c.inputs.pavement_type = rigid::PavementType::new_pavement;
  c.inputs.design_option = rigid::GearOrientation::parallel;
  c.inputs.subgrade_k = k;
  c.inputs.new_concrete_strength = strength;
  return c;
}

// The edge-stress slab at 5000 coverages: the thickness h at which the edge stress
// (P / h^2)(a + b ln l + c ln^2 l) of the gear load P, with the radius of relative
// stiffness l = (E h^3 / (12 (1 - mu^2) k))^(1/4), is the allowable R / (0.75 x 1.3),
// iterated from 10 in until two thicknesses differ by less than 0.001 in, as the
// slab is defined.
double slab_at_5000(const RigidRecord& r, double load, double k, double strength) {
  const double q = load * r.fraction / r.divisor / (strength / (0.75 * 1.3));
  const double stiffness = 4e6 / (12 * (1 - 0.15 * 0.15) * k);
  double h = 10;
  for (int n = 0; n < 30; ++n) {
    const double ln_l = std::log(std::pow(h * h * h * stiffness, 0.25));
    const double next = std::sqrt(q * (r.a + r.b * ln_l + r.c * ln_l * ln_l));
    const bool closed = std::fabs(next - h) < 0.001;
    h = next;
    if (closed) break;
  }
  return h;
}

// The coverages at which h = h5000 (1 + A (log10 C - log10 5000)) gives the slab h.
double slab_coverages(double h5000, double h) {
  const double a = h > h5000 ? 0.15603 : 0.07058;
  return std::pow(10.0, std::log10(5000.0) + (h / h5000 - 1) / a);
}

double rigid_hand_cdf(const std::vector<RigidMixEntry>& mix, double k, double strength, double h) {
  double cdf = 0;
  for (const RigidMixEntry& e : mix) {
    const double n = e.departures * 20.0 / e.aircraft->ratio;
    cdf += n / slab_coverages(slab_at_5000(*e.aircraft, e.load, k, strength), h);
  }
  return cdf;
}

// ---------------------------------------------------------------------------------
// Rigid checks.

TEST(RigidCumulativeDamage, OneAircraftReachesOneAtTheDesignsSlab) {
  struct Row {
    const RigidRecord* aircraft;
    float departures, k, strength;
  };
  for (const Row& row : {Row{&kRigidDc9, 3000, 150, 650}, Row{&kRigidB727, 200, 100, 600},
                         Row{&kRigidB727, 40000, 300, 700}, Row{&kRigidDc10, 6000, 200, 650}}) {
    SCOPED_TRACE(std::string(row.aircraft->name) + " " + std::to_string(row.departures));
    const RigidCase c =
        rigid_case({{row.aircraft, row.aircraft->gross, row.departures}}, row.k, row.strength);
    const rigid::RigidDesign design = rigid::design(c.catalogue, c.inputs);
    const rigid::RigidCumulativeDamage damage =
        rigid::cumulative_damage(c.catalogue, c.inputs, design);
    EXPECT_EQ(damage.at_design.thickness, design.slab.thickness);
    EXPECT_NEAR(damage.at_design.cdf, 1.0, 1e-4);
    ASSERT_EQ(damage.unit.outcome, UnitDamage::found);
    EXPECT_NEAR(damage.unit.thickness, design.slab.thickness, 0.01);
  }
}

TEST(RigidCumulativeDamage, AnEntrySplitInTwoHalvesDoesTheSameDamage) {
  const RigidCase whole =
      rigid_case({{&kRigidB727, 190000, 6000}, {&kRigidDc9, 100000, 3000}}, 150, 650);
  const RigidCase split = rigid_case(
      {{&kRigidB727, 190000, 3000}, {&kRigidDc9, 100000, 3000}, {&kRigidB727, 190000, 3000}}, 150,
      650);
  const auto w = rigid::cumulative_damage(whole.catalogue, whole.inputs,
                                          rigid::design(whole.catalogue, whole.inputs));
  const auto s = rigid::cumulative_damage(split.catalogue, split.inputs,
                                          rigid::design(split.catalogue, split.inputs));
  for (const float h : {9.0f, 13.5f, 17.25f, 24.0f}) {
    const MixDamage a = rigid::slab_damage(w, h);
    const MixDamage b = rigid::slab_damage(s, h);
    EXPECT_NEAR(b.cdf, a.cdf, 1e-5 * a.cdf) << h;
    EXPECT_FLOAT_EQ(b.entry[1].cdf + b.entry[3].cdf, a.entry[1].cdf) << h;
  }
  EXPECT_NEAR(s.unit.thickness, w.unit.thickness, 0.01);
}

TEST(RigidCumulativeDamage, ThreeAircraftAgreeWithTheHandComputation) {
  const std::vector<RigidMixEntry> mix = {
      {&kRigidC212, 17000, 9000}, {&kRigidDc9, 105000, 4000}, {&kRigidDc10, 430000, 1500}};
  const RigidCase c = rigid_case(mix, 200, 650);
  const rigid::RigidDesign design = rigid::design(c.catalogue, c.inputs);
  const rigid::RigidCumulativeDamage damage =
      rigid::cumulative_damage(c.catalogue, c.inputs, design);
  for (const double h : {6.0, 11.0, 14.5, 19.0}) {
    const MixDamage core = rigid::slab_damage(damage, float(h));
    EXPECT_NEAR(core.cdf, rigid_hand_cdf(mix, 200, 650, h), 2e-4 * core.cdf) << h;
  }
  const double hand =
      increasing_root([&](double h) { return 1 - rigid_hand_cdf(mix, 200, 650, h); }, 1, 99);
  ASSERT_EQ(damage.unit.outcome, UnitDamage::found);
  EXPECT_NEAR(damage.unit.thickness, hand, 0.01);
  EXPECT_NEAR(damage.at_design.cdf, rigid_hand_cdf(mix, 200, 650, design.slab.thickness),
              2e-4 * damage.at_design.cdf);
  EXPECT_EQ(damage.at_design.most_damaging_entry, 3);
}

TEST(RigidCumulativeDamage, SlabCoveragesInvertTheCoverageFactor) {
  for (const float coverages : {1.0f, 80.0f, 5000.0f, 5001.0f, 60000.0f, 3e6f}) {
    const float h = 12.0f * rigid::coverage_factor(coverages);
    EXPECT_NEAR(rigid::slab_coverages_to_failure(12.0f, h), coverages, 1e-4 * coverages)
        << coverages;
  }
  // A slab far thicker than the aircraft needs never fails under it.
  EXPECT_TRUE(std::isinf(rigid::slab_coverages_to_failure(4.0f, 40.0f)));
}

// ---------------------------------------------------------------------------------
// The search for CDF = 1, on CDFs of known shape.

TEST(UnitDamageThickness, FindsOneWithinTheToleranceOrSaysWhereItIsNot) {
  struct Row {
    std::function<float(float)> cdf;
    float guess;
    UnitDamage outcome;
    float thickness;
  };
  const auto falling = [](float root) {
    return [root](float t) { return float(std::exp(double(root - t) / 3.0)); };
  };
  const Row rows[] = {
      {falling(23.456f), 20.0f, UnitDamage::found, 23.456f},   // from below
      {falling(23.456f), 80.0f, UnitDamage::found, 23.456f},   // from above
      {falling(0.3f), 40.0f, UnitDamage::found, 0.3f},         // near 0
      {falling(99.8f), 1.0f, UnitDamage::found, 99.8f},        // near the limit
      {falling(-2.0f), 10.0f, UnitDamage::none_needed, 0.0f},  // at most 1 at 0
      {falling(130.0f), 10.0f, UnitDamage::beyond, 100.0f},    // above 1 at the limit
      // An aircraft that stops doing damage: the CDF falls to 0 at 12 in.
      {[](float t) { return t < 12.0f ? 3.0f : 0.0f; }, 30.0f, UnitDamage::found, 12.0f},
  };
  for (const Row& row : rows) {
    const UnitDamageThickness found =
        unit_damage_thickness(row.cdf, row.guess, row.cdf(row.guess), 100.0f);
    EXPECT_EQ(found.outcome, row.outcome) << row.thickness;
    EXPECT_NEAR(found.thickness, row.thickness, 0.01) << row.thickness;
  }
}

}  // namespace
}  // namespace pave
