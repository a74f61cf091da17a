// Free-format number answers and number fields: the first value of a line, ended by
// a blank, a comma, a slash or the line end. A lone comma or slash supplies no value.
// Shared by the dialogue and the readers of the aircraft data files.
#pragma once

#include <cstdint>
#include <string_view>

namespace pave {

// What a free-format number answer supplied.
enum class Answer {
  value,  // a number was read
  null,   // a lone comma or slash: no value, the variable is left as it was
  error,  // not a number of the required kind
};

// Parses the first value of one answer line into `value` (left as it was unless a
// value was read). Blank lines are not passed here.
Answer parse_int_answer(std::string_view line, int32_t& value);
Answer parse_real_answer(std::string_view line, float& value);

}  // namespace pave
