#include "flexpave/program/section_drawing_of.hpp"

#include <cstdio>

#include "common/console/record.hpp"

namespace pave::flex {

namespace {

using section::Column;
using section::Layer;
using section::Material;

std::string one_decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// The names of a column's base and subbases: in full, and short for a drawing on rows
// ("STAB. BASE P-304"); `subbase_item` follows the subbase's number.
struct LayerNames {
  std::string base;
  std::string subbase;
  std::string subbase_item;
  std::string short_base;
  std::string short_subbase;
};

// The layers of one traffic area from the surface down: surface, base, then the
// subbases from the top one (subbase_count) to subbase 1 on the subgrade.
Column area_column(const AreaThicknesses& area, int32_t subbase_count, const LayerNames& names,
                   Material base_material, Material subbase_material, const std::string& suffix) {
  Column column;
  column.heading = trimmed_right(area.traffic_area_name) + suffix;
  column.layers.push_back({"SURFACE", area.surface_thickness, Material::surface});
  column.layers.push_back(
      {names.base, area.layer_thickness[1], base_material, "", names.short_base});
  for (int32_t j = subbase_count; j >= 1; --j) {
    std::string number = " ";
    number += std::to_string(j);
    number += names.subbase_item;
    column.layers.push_back(
        {names.subbase + number, area.layer_thickness[static_cast<std::size_t>(j) + 1],
         subbase_material, "", names.short_subbase.empty() ? "" : names.short_subbase + number});
  }
  return column;
}

// The item of a stabilized material ("P-304" of "P-304, CEMENT TREATED BASE").
std::string item_of(const std::string& material) {
  return trimmed_right(material.substr(0, material.find(',')));
}

std::string subgrade_label(const FlexInputs& inputs) {
  const int32_t code = inputs.subgrade_frost_code;
  if (code >= 1 && code <= 4) {
    return "SUBGRADE FG-" + std::to_string(code) + ", FROST SUPPORT INDEX " +
           one_decimal(subgrade_strength(inputs));
  }
  return "SUBGRADE CBR " + one_decimal(inputs.subgrade_cbr);
}

// The strength subbase j is designed on: its CBR, or the frost index of its frost group.
std::string subbase_note(const FlexInputs& inputs, int32_t j) {
  return (inputs.subbase[j].frost_code > 0 ? "FROST INDEX " : "CBR ") +
         one_decimal(subbase_strength(inputs, j));
}

// 65 % of the frost penetration, as the report computes it.
double reduced_frost_depth(const FlexInputs& inputs) {
  return 0.65f * inputs.frost_penetration;
}

}  // namespace

section::SectionDrawing flex_section_drawing(const FlexInputs& inputs, const FlexDesign& design,
                                             std::vector<std::string> title_lines,
                                             const StabilizationAnswers* stabilization) {
  section::SectionDrawing drawing;
  drawing.title_lines = std::move(title_lines);
  const LayerNames names{"BASE P-" + std::to_string(inputs.base_item), "SUBBASE", "", "", ""};
  const AreaTable& areas = design.areas;
  for (int32_t a = 0; a < areas.area_count; ++a) {
    Column column = area_column(areas.areas[static_cast<std::size_t>(a)], areas.subbase_count,
                                names, Material::base, Material::subbase, "");
    // Subbase j stands at layer 2 + subbase_count - j, from the surface down.
    for (int32_t j = 1; j <= areas.subbase_count; ++j) {
      column.layers[static_cast<std::size_t>(2 + areas.subbase_count - j)].note =
          subbase_note(inputs, j);
    }
    drawing.columns.push_back(std::move(column));
  }
  if (design.sections.stabilized) {
    const AreaTable& stabilized = design.sections.stabilized->table;
    const std::string base_name = stabilization ? item_of(stabilization->base_material) : "";
    const std::string subbase_name = stabilization ? item_of(stabilization->subbase_material) : "";
    const std::string base_item = base_name.empty() ? "" : " " + base_name;
    const LayerNames stabilized_names{"STABILIZED BASE" + base_item, "STABILIZED SUBBASE",
                                      subbase_name.empty() ? "" : " " + subbase_name,
                                      "STAB. BASE" + base_item, "STAB. SUBBASE"};
    for (int32_t a = 0; a < stabilized.area_count; ++a) {
      drawing.columns.push_back(area_column(
          stabilized.areas[static_cast<std::size_t>(a)], stabilized.subbase_count, stabilized_names,
          Material::stabilized, Material::stabilized, ", STABILIZED"));
    }
  }
  drawing.subgrade_label = subgrade_label(inputs);
  if (inputs.subgrade_frost_code >= 0 && inputs.frost_penetration > 0.0f) {
    drawing.frost_depth = inputs.frost_penetration;
    // The report lists 65 % of the frost penetration for the frost depth code alone.
    if (inputs.subgrade_frost_code == 0) drawing.reduced_frost_depth = reduced_frost_depth(inputs);
  }
  return drawing;
}

section::SectionDrawing flex_light_section_drawing(const FlexInputs& inputs,
                                                   const LightDesign& light,
                                                   std::vector<std::string> title_lines) {
  section::SectionDrawing drawing;
  drawing.title_lines = std::move(title_lines);
  const LayerSection& s = light.section;
  drawing.columns.push_back({"",
                             {{"SURFACE", s.surface_thickness, Material::surface},
                              {"BASE", s.base_thickness, Material::base},
                              {"SUBBASE", s.subbase_thickness[1], Material::subbase,
                               "CBR " + one_decimal(kLightSubbaseCbr)}}});
  drawing.subgrade_label = subgrade_label(inputs);
  // The light-aircraft report lists 65 % of the frost penetration at every frost code.
  if (inputs.subgrade_frost_code >= 0 && inputs.frost_penetration > 0.0f) {
    drawing.frost_depth = inputs.frost_penetration;
    drawing.reduced_frost_depth = reduced_frost_depth(inputs);
  }
  return drawing;
}

}  // namespace pave::flex
