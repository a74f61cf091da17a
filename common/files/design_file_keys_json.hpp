// The key tables of a design file as JSON, for a form built from the same tables the
// reading applies: per section its name, its kind (the top level, a [table] or an
// [[array]] of tables), its heading and paragraph, and per key its name, TOML type,
// unit, accepted values (as text and as bounds or choices), default and meaning.
#pragma once

#include <span>

#include "common/files/design_file_reference.hpp"
#include "common/files/json_results.hpp"

namespace pave::design_file {

// {"sections": [{"name": "mix", "kind": "array", "heading": "[[mix]]", "doc": ...,
//   "keys": [{"name", "type", "unit", "accepted", "requirement", "lower", "upper",
//   "lower_open", "upper_open", "max_length", "choices", "default": {"kind", "value",
//   "text"}, "doc"}]}]}. Bounds that are infinite, a max_length of 0 (no limit) and
// choices of a key that is not a choice key are left out; "value" is given for a
// default of kind "value" only (a number or a string by the key's type).
Json key_table_json(std::span<const SectionReference> sections);

}  // namespace pave::design_file
