// Miner's rule over the rigid mix on the slab relation.
#include "rigidpave/core/cumulative_damage.hpp"

#include <cmath>

namespace pave::rigid {

namespace {

constexpr float kCoverages5000 = 5000.0f;  // the coverages of the iterated thickness
constexpr float kLog5000 = 3.69897f;       // log10 5000, as the coverage factor has it

// Sums the total alone, for the search that tries many thicknesses; slab_damage also goes through
// mix_damage at a single thickness. Entries count from 1, so element 0 of the tables is never
// read.
float mix_cdf(const RigidCumulativeDamage& damage, float thickness) {
  float cdf = 0.0f;
  for (int32_t i = 1; i <= damage.mix_count; ++i) {
    const auto e = static_cast<std::size_t>(i);
    cdf += damage_share(damage.coverages[e],
                        slab_coverages_to_failure(damage.thickness_5000[e], thickness));
  }
  return cdf;
}

}  // namespace

float slab_coverages_to_failure(float thickness_5000, float thickness) {
  // The negated test also turns away a NaN, which would pass a plain "<= 0" check, and it keeps
  // the division below from seeing zero.
  if (!(thickness_5000 > 0.0f)) return 0.0f;
  // At h = h5000 the ratio term is zero, so both slopes give 5000 coverages and the curve has no
  // jump. With h5000 = 10, a 12 in slab gives 3.69897 + 0.2 / 0.15603 = 4.981, about 95,700
  // coverages; a 9 in slab gives 3.69897 - 0.1 / 0.07058 = 2.282, about 191.
  const float a = thickness > thickness_5000 ? 0.15603f : 0.07058f;
  const float log_coverages = kLog5000 + (thickness / thickness_5000 - 1.0f) / a;
  return float(std::pow(10.0, double(log_coverages)));
}

MixDamage slab_damage(const RigidCumulativeDamage& damage, float thickness) {
  return mix_damage(damage.mix_count, damage.coverages, thickness, [&](int32_t i) {
    return slab_coverages_to_failure(damage.thickness_5000[static_cast<std::size_t>(i)], thickness);
  });
}

RigidCumulativeDamage cumulative_damage(const Catalogue& catalogue, const RigidInputs& inputs,
                                        const RigidDesign& design) {
  RigidCumulativeDamage damage;
  const RigidControlling& controlling = design.controlling;
  damage.mix_count = controlling.mix_count;
  for (int32_t i = 1; i <= damage.mix_count; ++i) {
    const auto e = static_cast<std::size_t>(i);
    damage.coverages[e] = controlling.entry[i].mix_coverages;
    // Sized at 5000 coverages whatever the entry's own traffic, because the closed form is
    // anchored there; the entry's coverages enter only through the damage share.
    damage.thickness_5000[e] =
        slab_thickness_routine(catalogue.aircraft[inputs.traffic.mix[i].mix_type],
                               inputs.design_option, design.stiffness_factor, kCoverages5000,
                               inputs.new_concrete_strength,
                               controlling.entry[i].mix_design_load_copy)
            .last_iterate;
  }
  // Both tables must be filled before this call, and its CDF is handed to the search below along
  // with the design thickness.
  damage.at_design = slab_damage(damage, design.slab.thickness);
  damage.unit =
      unit_damage_thickness([&](float thickness) { return mix_cdf(damage, thickness); },
                            design.slab.thickness, damage.at_design.cdf, kSlabDamageSearchLimit);
  return damage;
}

}  // namespace pave::rigid
