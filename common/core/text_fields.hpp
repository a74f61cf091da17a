// Fixed-width fields of the screens and the reports, and the blank-padded texts of the
// catalogues and design inputs: integers and reals right-aligned in a width, texts cut
// or padded to a width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pave {

// Integer right-aligned in w columns; w asterisks when it does not fit.
std::string int_field(int32_t value, int width);

// Real of width w with d decimals: the nearest value with d decimals, always with a
// point, no digit before the point for magnitudes below 1 (except d = 0, where a
// value rounding to 0 is written "0."); w asterisks when it does not fit.
std::string real_field(float value, int width, int decimals);

// Text of width w: its first w characters, or preceded by blanks up to w.
std::string text_field(std::string_view value, int width);

// Text padded on the right with blanks (or cut) to exactly w characters: the
// fixed-length, blank-padded text values of the design inputs and catalogues.
std::string padded(std::string_view value, int width);

// Text with its trailing blanks removed.
std::string trimmed_right(std::string_view value);

}  // namespace pave
