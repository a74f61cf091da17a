// The JSON results of a design run. Reals are kept as float, so that every number
// is written in the shortest form that reads back as the same float; objects keep
// their keys in the order written.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/text_fields.hpp"

namespace pave {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// The JSON text of a result: two-space indents, a final line end. A string that is not
// UTF-8 is written with U+FFFD in place of each byte that is not, rather than failing
// the run; the texts that come from files (the catalogue path) are made UTF-8, their
// other bytes written as \xNN, before they are put in a result.
inline std::string json_text(const Json& json) {
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// A fixed-width text of the catalogue or of a report without its trailing blanks.
inline std::string trimmed(std::string_view text) {
  return trimmed_right(text);
}

}  // namespace pave
