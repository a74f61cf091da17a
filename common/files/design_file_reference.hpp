// The key reference of the design files: one Markdown table per section, made from
// the key tables that the reading uses, so that the manual lists exactly the keys,
// units, accepted values and defaults that the programs apply.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/units.hpp"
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

// The table of the SI units of a design file with units = "SI": for each US unit of
// the key tables its SI unit, the factor, the JSON key suffixes and how the HTML
// report rounds it.
std::string units_reference_markdown();

}  // namespace pave::design_file
