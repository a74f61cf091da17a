// rigidpave's sections of the HTML report of a design: the inputs used (foundation,
// concrete, steel, existing slab, frost data) and the results (the modulus on top of
// the bases that the design uses, the slab of each traffic area with its steel,
// joints and dowels, and the overlays), from the design's results document.
#pragma once

#include "common/files/json_results.hpp"
#include "common/html/html_report.hpp"

namespace pave::rigid {

html::ProgramSections rigid_html_sections(const Json& results);

}  // namespace pave::rigid
