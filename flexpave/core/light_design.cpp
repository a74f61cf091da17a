// Light-aircraft flexible design: thickness lookup and fixed section.
#include "flexpave/core/light_design.hpp"

#include "common/core/log_table_lookup.hpp"

namespace pave::flex {

namespace {

constexpr float kLightMaximumStrength = 20.0f;
constexpr float kLightMaximumThickness = 25.0f;

// Total pavement thickness (in) by subgrade strength (rows: CBR 3.5, 6, 9,
// 14, 20.1) and aircraft load (columns: 30000 down to 4000 lb). The table is
// held in logarithms from its first use in the run on.
const LogTable& light_thickness_table() {
  static const LogTable table({3.5f, 6.0f, 9.0f, 14.0f, 20.1f},
                              {30000.0f, 24000.0f, 20000.0f, 16000.0f, 12000.0f, 8000.0f, 4000.0f},
                              true,
                              {
                                  {23.0f, 19.0f, 17.0f, 16.0f, 14.5f, 14.0f, 13.0f},
                                  {15.5f, 14.0f, 13.0f, 12.0f, 11.0f, 10.4f, 9.6f},
                                  {12.2f, 11.0f, 10.1f, 9.2f, 8.2f, 7.8f, 7.1f},
                                  {9.6f, 8.2f, 7.3f, 6.6f, 5.8f, 5.2f, 5.0f},
                                  {7.8f, 6.7f, 5.8f, 5.0f, 5.0f, 5.0f, 5.0f},
                              });
  return table;
}

}  // namespace

std::optional<float> light_thickness_lookup(float strength, float load) {
  if (!(strength > 0.0f)) return 0.0f;
  if (strength > kLightMaximumStrength) strength = kLightMaximumStrength;
  const std::optional<float> thickness = light_thickness_table().lookup(strength, load);
  if (!thickness) return std::nullopt;
  if (*thickness > kLightMaximumThickness) return kLightMaximumThickness;
  return thickness;
}

LightLookup light_lookup(float strength, float load, float previous) {
  const std::optional<float> result = light_thickness_lookup(strength, load);
  if (result) return {true, *result};
  return {false, previous};
}

LightDesign light_design(const FlexInputs& inputs, const LightDesign& previous) {
  LightDesign light;
  const float load = inputs.traffic.mix[1].mix_design_load;
  light.above_subgrade =
      light_lookup(subgrade_strength(inputs), load, previous.above_subgrade.thickness);
  light.above_subbase = light_lookup(kLightSubbaseCbr, load, previous.above_subbase.thickness);
  SubbaseTable<float> above_subbase{};
  above_subbase[1] = light.above_subbase.thickness;
  light.section = distribute_layers(light.above_subgrade.thickness, above_subbase,
                                    kLightSubbaseCount, {kLightMinimumBase, kLightSurface});
  return light;
}

StabilizedSection stabilized_section(const LightDesign& light,
                                     const StabilizationAnswers& answers) {
  // The light-aircraft section is not printed through the design table: its critical
  // area is the section as distributed.
  AreaThicknesses critical;
  critical.traffic_area_name = "CRITICAL";
  critical.surface_thickness = light.section.surface_thickness;
  critical.layer_thickness[1] = light.section.base_thickness;
  critical.layer_thickness[2] = light.section.subbase_thickness[1];
  return stabilize({light.above_subbase.thickness, 0.0f, true}, critical, kLightSubbaseCount, true,
                   answers);
}

}  // namespace pave::flex
