// Miner's rule over a traffic mix, and the thickness at which its damage is 1.
#include "common/core/cumulative_damage.hpp"

#include <algorithm>
#include <cmath>

namespace pave {

namespace {

constexpr int kMaxSearchSteps = 200;    // a guard only: the bracket halves far sooner
constexpr float kFirstWidening = 1.0f;  // in, the first step away from the guess

// Natural logarithm of a CDF: -infinity for 0, +infinity for an infinite CDF.
float log_of(float cdf) {
  return float(std::log(double(cdf)));
}

// The thickness where the straight line through (a, fa) and (b, fb) crosses 0, or the
// midpoint when a value is not finite.
float crossing(float a, float fa, float b, float fb) {
  if (!std::isfinite(fa) || !std::isfinite(fb) || !(fa > fb)) return (a + b) / 2.0f;
  return b - fb * (b - a) / (fb - fa);
}

}  // namespace

float damage_share(float coverages, float coverages_to_failure) {
  if (std::isinf(coverages_to_failure)) return 0.0f;
  return coverages / coverages_to_failure;
}

MixDamage mix_damage(int32_t mix_count, const MixTable<float>& coverages, float thickness,
                     const std::function<float(int32_t)>& coverages_to_failure) {
  MixDamage damage;
  damage.thickness = thickness;
  damage.mix_count = mix_count;
  float largest = 0.0f;
  for (int32_t i = 1; i <= mix_count; ++i) {
    EntryDamage& entry = damage.entry[static_cast<std::size_t>(i)];
    entry.coverages = coverages[static_cast<std::size_t>(i)];
    entry.coverages_to_failure = coverages_to_failure(i);
    entry.cdf = damage_share(entry.coverages, entry.coverages_to_failure);
    damage.cdf += entry.cdf;
    if (entry.cdf > largest) {
      largest = entry.cdf;
      damage.most_damaging_entry = i;
    }
  }
  return damage;
}

UnitDamageThickness unit_damage_thickness(const std::function<float(float)>& cdf, float guess,
                                          float cdf_at_guess, float limit, float tolerance) {
  // A bracket [low, high] of the thickness: CDF above 1 at low, at most 1 at high,
  // log CDF kept as f_low > 0 >= f_high.
  float start = std::clamp(guess, 0.0f, limit);
  float f_start = start == guess ? log_of(cdf_at_guess) : log_of(cdf(start));
  float low = 0.0f;
  float high = 0.0f;
  float f_low = 0.0f;
  float f_high = 0.0f;
  float step = kFirstWidening;
  if (f_start > 0.0f) {
    low = start;
    f_low = f_start;
    for (;;) {
      if (low >= limit) return {UnitDamage::beyond, limit};
      const float t = std::min(low + step, limit);
      const float f = log_of(cdf(t));
      if (!(f > 0.0f)) {
        high = t;
        f_high = f;
        break;
      }
      low = t;
      f_low = f;
      step *= 2.0f;
    }
  } else {
    high = start;
    f_high = f_start;
    for (;;) {
      if (high <= 0.0f) return {UnitDamage::none_needed, 0.0f};
      const float t = std::max(high - step, 0.0f);
      const float f = log_of(cdf(t));
      if (f > 0.0f) {
        low = t;
        f_low = f;
        break;
      }
      high = t;
      f_high = f;
      step *= 2.0f;
    }
  }

  // Illinois: the end kept twice in a row has its value halved, so that both ends
  // move; each new point lies at least half the tolerance inside the bracket.
  float weighted_low = f_low;
  float weighted_high = f_high;
  int kept = 0;  // -1: the low end was just replaced, +1: the high end
  for (int n = 0; n < kMaxSearchSteps && high - low > tolerance; ++n) {
    const float margin = tolerance / 2.0f;
    const float t =
        std::clamp(crossing(low, weighted_low, high, weighted_high), low + margin, high - margin);
    const float f = log_of(cdf(t));
    if (f > 0.0f) {
      low = t;
      f_low = weighted_low = f;
      if (kept == -1) weighted_high /= 2.0f;
      kept = -1;
    } else {
      high = t;
      f_high = weighted_high = f;
      if (kept == 1) weighted_low /= 2.0f;
      kept = 1;
    }
  }
  return {UnitDamage::found, std::clamp(crossing(low, f_low, high, f_high), low, high)};
}

}  // namespace pave
