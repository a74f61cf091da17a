// Rows of a comma-separated table as RFC 4180 describes it: fields separated by
// commas, a field that holds a comma, a double quote or a line break enclosed in
// double quotes with its quotes doubled, every row ended by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pave::csv {

// One field, quoted when it needs to be.
std::string field(std::string_view text);

// One row, its line end included.
std::string row(const std::vector<std::string>& fields);

// The shortest decimal text that reads back as the same float ("6", "12.5",
// "0.1", "1e+20"), the same in every locale, so a table keeps a value exactly.
std::string number(float value);

}  // namespace pave::csv
