// The text of a design file from its lines in order, with one value replaced: the
// cases of a test that each change one key of a good file.
#pragma once

#include <span>
#include <string>
#include <utility>

namespace pave::testing_support {

// One line of a design file: a key and its value as written, or a table header
// ("[steel]", "[[mix]]") with an empty value.
using DesignLine = std::pair<std::string, std::string>;

// The file of `lines`, one per line, the value of `key` replaced by `value`.
inline std::string design_text_with(std::span<const DesignLine> lines, const std::string& key,
                                    const std::string& value) {
  std::string text;
  for (const auto& [name, given] : lines) {
    if (name.starts_with("[")) {
      text += name + "\n";
    } else {
      text += name + " = " + (name == key ? value : given) + "\n";
    }
  }
  return text;
}

}  // namespace pave::testing_support
