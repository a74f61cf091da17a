// The design parameters that the review screen and the report heading both list:
// each parameter described once, with its label, its value and how each of the two
// layouts writes it. The review screen numbers the parameters for changing them and
// writes a label of 25 columns; the report numbers them one less and writes a label
// of 30 columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/record.hpp"
#include "flexpave/core/flex_inputs.hpp"

namespace pave::flex {

// How one layout writes a value after the "=" of its label.
struct ValueFormat {
  std::string_view prefix;  // text between the "=" and the number
  int width = 0;
  int decimals = -1;  // -1: an integer
};

struct DesignParameter {
  std::string label = {};         // the words, as the review screen shows them
  std::string report_label = {};  // the words in the report, when they differ
  float real = 0.0f;              // the value of a real parameter
  int32_t integer = 0;            // the value of an integer parameter (formats of decimals -1)
  int32_t review_item = 0;        // 0: shown without an item number
  int32_t report_item = 0;
  ValueFormat review;
  ValueFormat report;
  bool on_review = true;  // the layouts where the parameter appears
  bool on_report = true;
};

// The subgrade, subbase, base and frost parameters of `inputs` in their order; the
// subbases take two item numbers each and the base type follows them.
std::vector<DesignParameter> design_parameter_list(const FlexInputs& inputs);

// The line of a parameter on the review screen and in the report heading.
Record review_parameter_line(const DesignParameter& parameter);
Record report_parameter_line(const DesignParameter& parameter);

}  // namespace pave::flex
