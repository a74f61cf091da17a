// flexpave's sections of the HTML report of a design: the inputs used (soil, layers,
// frost data, stabilization factors, optional sections asked for) and the results
// (thicknesses above the subgrade and each subbase, the layers of each traffic area
// with their total, and the optional sections), from the design's results document.
#pragma once

#include "common/files/json_results.hpp"
#include "common/html/html_report.hpp"

namespace pave::flex {

html::ProgramSections flex_html_sections(const Json& results);

}  // namespace pave::flex
