// The key reference of the design files: one Markdown table per section, made from
// the key tables that the reading uses, so that the manual lists exactly the keys,
// units, accepted values and defaults that the programs apply.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/design_file_keys.hpp"

namespace pave::design_file {

struct SectionReference {
  std::string_view heading;  // "Top level", "[steel]", "[[mix]]"
  std::string_view doc;      // a paragraph on the section and its rules
  std::vector<KeyDescription> keys;
};

// For each section a heading line "#### <heading>", its paragraph and a table with
// the columns key, type, unit, accepted, default and meaning.
std::string reference_markdown(std::span<const SectionReference> sections);

}  // namespace pave::design_file
