// The style sheet of the HTML report, inline in its page: a plain report on screen,
// and on paper (A4 or Letter, whichever the printer holds) margins that suit both, a
// new page for each major section, and table headings repeated on every page.
#pragma once

#include <string_view>

namespace pave::html {

extern const std::string_view kReportStyle;

}  // namespace pave::html
