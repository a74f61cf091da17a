// Texts and numbers as the HTML report writes them: every text escaped, every number
// rounded to the decimals of the printed report and written with a leading zero and
// thousands separators, as an engineer reads them.
#pragma once

#include <string>
#include <string_view>

#include "common/files/json_results.hpp"

namespace pave::html {

// `text` with & < > " and ' written as character references, so that no text of a
// design (a title, an aircraft name) can open markup, and each byte that is not part of
// well-formed UTF-8 (a catalogue written in another encoding) written as \xNN, so that
// the page stays UTF-8.
std::string escaped(std::string_view text);

// `value` rounded to `decimals` as the printed report rounds it (the nearest value
// with that many decimals), with a zero before the point and a comma between groups
// of three digits: 602,500 and 0.15. A value that is not finite is written "—".
std::string number(float value, int decimals);

// The number at `value` (a JSON number) as number() writes it, inside an element
// that names where it comes from: <span data-json="/results/x">1.5</span>. `pointer`
// is the JSON pointer of the value in the results document; a value that is not a
// number is written as its text, escaped.
std::string json_number(const Json& value, const std::string& pointer, int decimals);

// A JSON pointer one step further: `pointer` followed by the key or index `step`.
std::string pointer_to(const std::string& pointer, std::string_view step);
std::string pointer_to(const std::string& pointer, std::size_t index);

}  // namespace pave::html
