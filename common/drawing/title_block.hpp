// The title lines above a chart or a drawing: the first line larger and bold, the
// others below it, each wrapped at blanks to the width available and centred.
#pragma once

#include <string>
#include <vector>

#include "common/drawing/svg_document.hpp"

namespace pave::svg {

struct TitleLine {
  std::string text;
  double font_size = 0;
  Weight weight = Weight::regular;
  double baseline = 0;
};

struct TitleBlock {
  std::vector<TitleLine> lines;
  double height = 0;  // from the top of the first line to the bottom of the last
  double width = 0;   // of the widest line; beyond max_width only for a word wider than it
};

// The lines wrapped to `max_width`, their baselines counted from `top`. An empty line
// stays as an empty line.
TitleBlock title_block(const std::vector<std::string>& lines, double max_width, double top);

// Writes the lines centred on `centre_x`, moved down by `shift`, as one group.
void title_group(Writer& w, const TitleBlock& block, double centre_x, double shift = 0);

}  // namespace pave::svg
