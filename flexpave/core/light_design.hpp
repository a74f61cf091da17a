// Flexible pavements for light aircraft: a table lookup of the total thickness by
// load and subgrade strength, and a fixed section of a 2-inch surface, a base of at
// least 3 inches on a base CBR of 80, and one 20-CBR subbase.
#pragma once

#include <cstdint>
#include <optional>

#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/layer_thickness.hpp"
#include "flexpave/core/stabilization.hpp"

namespace pave::flex {

// Fixed values of the light-aircraft section.
inline constexpr float kLightSurface = 2.0f;      // in
inline constexpr float kLightMinimumBase = 3.0f;  // in
inline constexpr float kLightBaseCbr = 80.0f;
inline constexpr float kLightSubbaseCbr = 20.0f;
inline constexpr int32_t kLightSubbaseCount = 1;
// The loads of the light-aircraft thickness table, lb.
inline constexpr float kLightTableLightestLoad = 4000.0f;
inline constexpr float kLightTableHeaviestLoad = 30000.0f;

// Total thickness (in) of the light-aircraft table for a subgrade strength and a
// load (lb): interpolated linearly in log10(strength) and in load on log10(thickness),
// the strength cut to 20, loads above 30000 lb extrapolated, the result cut to
// 25 in. Nothing for a load below 4000 lb. A strength of 0 or less gives 0.
std::optional<float> light_thickness_lookup(float strength, float load);

// One total of the light-aircraft section.
struct LightLookup {
  bool found = true;       // false: outside the table; the thickness kept is the previous one
  float thickness = 0.0f;  // in
};

// The table lookup for `strength` and `load` (lb); on failure the thickness is
// `previous` (in).
LightLookup light_lookup(float strength, float load, float previous);

// The light-aircraft section.
struct LightDesign {
  LightLookup above_subgrade;  // total above the subgrade
  LightLookup above_subbase;   // total above the 20-CBR subbase
  LayerSection section;        // surface, base and the subbase
};

// The section for the light-aircraft load (mix entry 1) on the subgrade strength of
// `inputs`. A total whose lookup fails keeps its value of `previous`, the section as
// last computed, and the section is distributed from it.
LightDesign light_design(const FlexInputs& inputs, const LightDesign& previous);

// The stabilized section of the light-aircraft design: its minimum total thickness
// is the total on a 20-CBR subgrade, the total above its 20-CBR subbase.
StabilizedSection stabilized_section(const LightDesign& light, const StabilizationAnswers& answers);

}  // namespace pave::flex
