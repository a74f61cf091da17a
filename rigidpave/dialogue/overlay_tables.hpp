// The overlay results: one table per traffic area with the partially bonded and the
// unbonded rigid overlay (steel, joints, dowels) and the flexible overlay.
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"
#include "rigidpave/core/overlay_design.hpp"

namespace pave::rigid {

// "(", the computed value in 4 columns with 1 decimal and ")" for a thickness
// raised to its minimum; six blanks otherwise.
std::string thickness_marker(const ShownThickness& t);

// The results table of one traffic area.
Lines overlay_area_table(const OverlayArea& area);

// The non-closure message of the existing slab's thickness when it did not close,
// then the three area tables on every channel of the range (with a pause after each
// on the screen).
void write_overlay_results(const OverlayDesign& overlay, OutputRange range, Console& console);

}  // namespace pave::rigid
