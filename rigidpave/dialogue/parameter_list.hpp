// The design parameters that the review screen and the report heading both list:
// each parameter described once, with its labels, its value and how each of the two
// layouts writes it. The two layouts list the parameters in orders of their own and
// number them each in their own way: the review screen by the item that changes the
// input, the report by its place in the report. The review screen writes a label of
// 25 columns three blanks after the item tag; the report writes a label of 31
// columns two blanks after it, and its frost lines in the review screen's columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/console/record.hpp"
#include "rigidpave/core/rigid_inputs.hpp"

namespace pave::rigid {

// An item number as the layouts write it: "< 11 >", or "< 11A>" with a letter.
struct ItemNumber {
  int32_t number = 0;  // 0: no item number, the tag is blank
  char letter = ' ';
};

enum class ValueKind { integer, real, text };

// How one layout writes a value after the label.
struct ValueFormat {
  std::string_view prefix = {};  // the "=" and the blanks before the value
  int width = 0;
  int decimals = 0;            // of a real value
  std::string_view unit = {};  // the text after the value
};

struct DesignParameter {
  std::string_view label = {};         // the words, as the review screen shows them
  std::string_view report_label = {};  // the words in the report, when they differ
  ValueKind kind = ValueKind::real;
  float real = 0.0f;
  int32_t integer = 0;
  std::string text = {};         // the value of a text parameter
  std::string report_text = {};  // its value in the report, when it differs
  ItemNumber review_item = {};
  ItemNumber report_item = {};
  ValueFormat review = {};
  ValueFormat report = {};
  // Whether each layout shows the parameter for these inputs; a layout lists only
  // the parameters of its order.
  bool on_review = true;
  bool on_report = true;
  bool report_in_review_columns = false;  // the report writes the label as the review does
};

enum class Parameter {
  pavement_type,
  frost_code,
  subgrade_modulus,
  nonfrost_base,
  granular_base,
  granular_base_type,
  stabilized_base,
  design_type,
  new_concrete_strength,
  slab_length,
  steel_area,
  steel_working_stress,
  elastic_modulus,
  poissons_ratio,
  base_slab_thickness,
  base_slab_strength,
  condition_index_rigid,
  condition_index_flexible,
  degree_days,
  dry_density,
  frost_penetration,
  frost_penetration_65,
};

// The parameters each layout lists, in its order. The review screen shows the slab
// length or, when none is entered, the steel area under one item, before the
// working stress; the report lists the area, the working stress and the slab
// length. The pavement type is on the review screen only.
inline constexpr std::array kReviewOrder = {
    Parameter::pavement_type,
    Parameter::frost_code,
    Parameter::subgrade_modulus,
    Parameter::nonfrost_base,
    Parameter::granular_base,
    Parameter::granular_base_type,
    Parameter::stabilized_base,
    Parameter::design_type,
    Parameter::new_concrete_strength,
    Parameter::slab_length,
    Parameter::steel_area,
    Parameter::steel_working_stress,
    Parameter::elastic_modulus,
    Parameter::poissons_ratio,
    Parameter::base_slab_thickness,
    Parameter::base_slab_strength,
    Parameter::condition_index_rigid,
    Parameter::condition_index_flexible,
    Parameter::degree_days,
    Parameter::dry_density,
    Parameter::frost_penetration,
    Parameter::frost_penetration_65,
};
inline constexpr std::array kReportOrder = {
    Parameter::frost_code,
    Parameter::subgrade_modulus,
    Parameter::new_concrete_strength,
    Parameter::elastic_modulus,
    Parameter::poissons_ratio,
    Parameter::steel_area,
    Parameter::steel_working_stress,
    Parameter::slab_length,
    Parameter::nonfrost_base,
    Parameter::granular_base,
    Parameter::granular_base_type,
    Parameter::stabilized_base,
    Parameter::design_type,
    Parameter::base_slab_thickness,
    Parameter::base_slab_strength,
    Parameter::condition_index_rigid,
    Parameter::condition_index_flexible,
    Parameter::degree_days,
    Parameter::dry_density,
    Parameter::frost_penetration,
    Parameter::frost_penetration_65,
};

// The parameter of `inputs` with its labels, value, item numbers and formats.
DesignParameter design_parameter(const RigidInputs& inputs, Parameter parameter);

// The line of a parameter on the review screen and in the report heading.
Record review_parameter_line(const DesignParameter& parameter);
Record report_parameter_line(const DesignParameter& parameter);

}  // namespace pave::rigid
