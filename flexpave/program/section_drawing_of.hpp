// The designed flexible section as a drawing to scale: one column per traffic area
// (CRITICAL, NONCRIT, EDGE), each with its surface, base and subbases from the top
// down, each subbase with the CBR (or frost index) it is designed on; when the design has a
// stabilized section, its three areas follow, with the stabilized base and subbases. Below them the
// subgrade with its CBR (or frost group and frost support index), and the depth of frost
// penetration, dashed, where frost is considered, with 65 % of it where the report lists that
// (frost code 0). A light-aircraft design is its fixed section in one column: surface, base and the
// one 20-CBR subbase on the subgrade.
#pragma once

#include <string>
#include <vector>

#include "common/drawing/section_drawing.hpp"
#include "flexpave/core/flex_design.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/core/light_design.hpp"
#include "flexpave/core/stabilization.hpp"

namespace pave::flex {

// `title_lines` head the drawing; `stabilization` names the stabilized materials
// when the design has a stabilized section.
section::SectionDrawing flex_section_drawing(const FlexInputs& inputs, const FlexDesign& design,
                                             std::vector<std::string> title_lines,
                                             const StabilizationAnswers* stabilization = nullptr);

// The section of a light-aircraft design on the subgrade of `inputs`.
section::SectionDrawing flex_light_section_drawing(const FlexInputs& inputs,
                                                   const LightDesign& light,
                                                   std::vector<std::string> title_lines);

}  // namespace pave::flex
