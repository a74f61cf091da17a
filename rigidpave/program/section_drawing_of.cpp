#include "rigidpave/program/section_drawing_of.hpp"

#include <cstdio>

#include "common/console/record.hpp"
#include "rigidpave/core/foundation_modulus.hpp"

namespace pave::rigid {

namespace {

using section::Column;
using section::Layer;
using section::Material;

std::string whole(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

// The layers under the slab, from the top down, in the order the modulus on top of
// the bases is built up from the bottom: the granular base raises the modulus of the
// subgrade (or the frost index of reaction of the non-frost base), and the stabilized
// subbase raises the modulus on top of the granular base. So the slab rests on the
// stabilized subbase, the stabilized subbase on the granular base, and the granular
// base on the non-frost base or the subgrade.
std::vector<Layer> bases(const RigidInputs& inputs) {
  std::vector<Layer> layers;
  if (inputs.stabilized_base_thickness > 0.0f) {
    layers.push_back(
        {"STABILIZED SUBBASE", inputs.stabilized_base_thickness, Material::stabilized});
  }
  if (inputs.granular_base_thickness > 0.0f) {
    layers.push_back({inputs.granular_base_type == GranularBaseType::crushed
                          ? "GRANULAR BASE, CRUSHED"
                          : "GRANULAR BASE, UNCRUSHED",
                      inputs.granular_base_thickness, Material::base});
  }
  if (inputs.frost_code >= 1 && inputs.frost_code <= 4 && inputs.nonfrost_base_thickness > 0.0f) {
    layers.push_back({"NON-FROST BASE", inputs.nonfrost_base_thickness, Material::subbase});
  }
  return layers;
}

Column column(std::string heading, Layer top, const std::vector<Layer>& below) {
  Column c;
  c.heading = std::move(heading);
  c.layers.push_back(std::move(top));
  c.layers.insert(c.layers.end(), below.begin(), below.end());
  return c;
}

// A modulus k (pci) as the label writes it: whole pci, or MN/m³ to one decimal.
std::string modulus(float k, units::UnitSystem system) {
  if (system == units::UnitSystem::us) return whole(k) + " pci";
  const units::Conversion& si = *units::conversion_of_unit("pci");
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(k) * si.factor);
  return std::string(text) + " " + std::string(si.si_label);
}

std::string subgrade_label(const RigidInputs& inputs, units::UnitSystem system) {
  if (inputs.frost_index_in_force) {
    return "SUBGRADE FG-" + std::to_string(inputs.frost_code) +
           ", FROST INDEX k = " + modulus(inputs.frost_index_of_reaction, system);
  }
  return "SUBGRADE k = " + modulus(inputs.subgrade_k, system);
}

}  // namespace

section::SectionDrawing rigid_section_drawing(const RigidInputs& inputs, const RigidDesign& design,
                                              std::vector<std::string> title_lines,
                                              units::UnitSystem system) {
  section::SectionDrawing drawing;
  drawing.title_lines = std::move(title_lines);
  const std::vector<Layer> under_slab = bases(inputs);
  if (design.new_pavement) {
    for (const NewPavementRow& row : *design.new_pavement) {
      drawing.columns.push_back(column(trimmed_right(row.area_label),
                                       {"PCC SLAB", row.shown_thickness, Material::concrete_slab},
                                       under_slab));
    }
  } else if (design.overlay) {
    std::vector<Layer> below = under_slab;
    below.insert(below.begin(),
                 {"EXISTING SLAB", inputs.base_slab_thickness, Material::existing_slab});
    const OverlayArea& critical = design.overlay->areas[0];
    if (critical.partially_bonded_shown) {
      drawing.columns.push_back(column(
          "PARTIALLY BONDED",
          {"PCC OVERLAY", critical.partially_bonded.thickness.shown, Material::concrete_slab},
          below));
    }
    drawing.columns.push_back(
        column("UNBONDED",
               {"PCC OVERLAY", critical.unbonded.thickness.shown, Material::concrete_slab}, below));
    drawing.columns.push_back(
        column("FLEXIBLE", {"ASPHALT OVERLAY", critical.flexible.shown, Material::surface}, below));
  }
  drawing.subgrade_label = subgrade_label(inputs, system);
  if (inputs.frost_considered && inputs.frost_penetration > 0.0f) {
    drawing.frost_depth = inputs.frost_penetration;
  }
  return drawing;
}

section::SectionDrawing rigid_light_section_drawing(const LightInputs& inputs,
                                                    const LightDesign& light,
                                                    std::vector<std::string> title_lines) {
  section::SectionDrawing drawing;
  drawing.title_lines = std::move(title_lines);
  Column c;
  c.layers.push_back({"PCC SLAB", light.concrete_thickness, Material::concrete_slab});
  if (light.subbase_required) {
    c.layers.push_back({"SUBBASE, MINIMUM", light.minimum_subbase_thickness, Material::subbase});
  }
  drawing.columns.push_back(std::move(c));
  const LightSoil soil = light_soil(inputs.light_soil_condition);
  const std::size_t first = soil.soil_class.find_first_not_of(' ');
  const std::string soil_class = first == std::string::npos ? "" : soil.soil_class.substr(first);
  drawing.subgrade_label = "SUBGRADE " + soil_class + ", " + soil.drainage + " DRAINAGE, " +
                           (soil.frost == "YES" ? "FROST" : "NO FROST");
  return drawing;
}

}  // namespace pave::rigid
