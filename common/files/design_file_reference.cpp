/*
 * Builds Markdown tables as plain text: one function walks the sections and their key
 * descriptions, the other the unit conversions. Nothing is kept between calls, and both send their
 * free-text columns through the same escaping helper, so that a bar in them cannot shift the
 * columns.
 */
#include "common/files/design_file_reference.hpp"

#include <cstdio>

namespace pave::design_file {

namespace {

// A table cell: a "|" would end the cell.
std::string cell(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::string reference_markdown(std::span<const SectionReference> sections) {
  std::string out;
  for (const SectionReference& section : sections) {
    // The previous table ended its last row with a line end, so this one more leaves the blank
    // line that separates it from the next heading.
    if (!out.empty()) out += "\n";
    out += "#### " + std::string(section.heading) + "\n\n";
    if (!section.doc.empty()) out += std::string(section.doc) + "\n\n";
    out += "| key | type | unit | accepted | default | meaning |\n";
    out += "|---|---|---|---|---|---|\n";
    for (const KeyDescription& key : section.keys) {
      out += "| `" + std::string(key.name) + "` | " + std::string(type_name(key.kind)) + " | " +
             cell(key.unit) + " | " + cell(accepted_text(key)) + " | " + cell(default_text(key)) +
             " | " + cell(key.doc) + " |\n";
    }
  }
  return out;
}

std::string units_reference_markdown() {
  std::string out =
      "| US unit | SI unit | 1 US unit in SI | JSON keys | HTML report shows | quantity |\n"
      "|---|---|---|---|---|---|\n";
  for (const units::Conversion& c : units::conversions()) {
    char factor[32];
    // Ten significant digits with sign, point and exponent take at most 17 characters, which fits
    // the buffer with its terminator.
    std::snprintf(factor, sizeof factor, "%.10g", c.factor);
    out += "| " + cell(c.us_unit) + " | " + cell(c.si_unit) + " | " + factor + " | `_" +
           std::string(c.us_suffix) + "` → `_" + std::string(c.si_suffix) + "` | " +
           cell(c.si_label) + ", " + std::to_string(c.si_decimals) +
           (c.si_decimals == 1 ? " decimal | " : " decimals | ") + cell(c.quantity) + " |\n";
  }
  return out;
}

}  // namespace pave::design_file
