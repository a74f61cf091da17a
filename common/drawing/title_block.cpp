// Wrapping and placing title lines.
#include "common/drawing/title_block.hpp"

#include <algorithm>
#include <sstream>

namespace pave::svg {

namespace {

// Font sizes in canvas units; the spacing is a multiple of the font size, so a 16-unit line
// advances the block by 21.6 and a 12-unit line by 16.2.
constexpr double first_font = 16;
constexpr double other_font = 12;
constexpr double line_spacing = 1.35;

// Words of `text` gathered into lines no wider than `width` (a word wider than that
// stands on a line of its own).
std::vector<std::string> wrapped(const std::string& text, double width, double font_size,
                                 Weight weight) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string current;
  while (words >> word) {
    const std::string longer = current.empty() ? word : current + " " + word;
    // The test for an empty line lets an overlong first word through; without it an empty line
    // would be pushed ahead of that word.
    if (!current.empty() && text_width(longer, font_size, weight) > width) {
      lines.push_back(current);
      current = word;
    } else {
      current = longer;
    }
  }
  // A text of blanks alone still yields one empty line, which keeps its height in the block.
  if (!current.empty() || lines.empty()) lines.push_back(current);
  return lines;
}

}  // namespace

TitleBlock title_block(const std::vector<std::string>& lines, double max_width, double top) {
  TitleBlock block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double font = i == 0 ? first_font : other_font;
    const Weight weight = i == 0 ? Weight::bold : Weight::regular;
    for (const std::string& line : wrapped(lines[i], max_width, font, weight)) {
      // Height excludes `top`. With top 0, a first line has its baseline at 0.95 × 16 = 15.2; a
      // 12-unit line after it lands at 21.6 + 11.4 = 33.
      block.lines.push_back({line, font, weight, top + block.height + text_ascent * font});
      block.width = std::max(block.width, text_width(line, font, weight));
      block.height += line_spacing * font;
    }
  }
  return block;
}

void title_group(Writer& w, const TitleBlock& block, double centre_x, double shift) {
  // The named Tag keeps the group open until the function returns; each text's temporary Tag ends
  // with its statement, making the texts siblings.
  const Tag g = group(w, "title");
  for (const TitleLine& line : block.lines) {
    text(w, {centre_x, line.baseline + shift}, line.text, line.font_size, Anchor::middle,
         line.weight)
        .set("class", "title-line");
  }
}

}  // namespace pave::svg
