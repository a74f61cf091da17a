// Fixed-width fields of the screens and the reports, and the blank-padded texts of the
// catalogues and design inputs: integers and reals right-aligned in a width, texts cut
// or padded to a width.
#pragma once

#include <cstddef>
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

// The number of characters of a UTF-8 text: its code points, each counted once
// however many bytes it takes (the bytes that do not continue a character).
std::size_t character_count(std::string_view value);

// Text padded on the right with blanks (or cut) to exactly w characters of its UTF-8
// form, never cut inside a character: the title field of a design run's report,
// which holds a title of w characters whole. For an ASCII text it is padded().
std::string padded_characters(std::string_view value, int width);

// Text with its trailing blanks removed.
std::string trimmed_right(std::string_view value);

}  // namespace pave
