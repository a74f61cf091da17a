#include "common/files/design_file_reference.hpp"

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

}  // namespace pave::design_file
