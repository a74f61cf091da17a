/*
 * Checks the three layers of CSV text: a field is quoted only if it holds a comma, a quote or a
 * line break, with inner quotes doubled; a row joins fields with commas and ends in CR LF, even
 * when it has none; a number is a float in its shortest exact form.
 */
#include "common/files/csv_writer.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace pave::csv {
namespace {

TEST(CsvFields, QuotedOnlyWhenNeeded) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"B-737-800", "B-737-800"},         {"", ""},
      {" blanks kept ", " blanks kept "}, {"1,200", "\"1,200\""},
      {"12\" slab", "\"12\"\" slab\""},   {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},   {"\"", "\"\"\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(field(c.text), c.written) << c.text;
  EXPECT_EQ(row({"cbr", "thickness", "reason"}), "cbr,thickness,reason\r\n");
  EXPECT_EQ(row({"3", "", "frost lookup failed, above 4500 degree days"}),
            "3,,\"frost lookup failed, above 4500 degree days\"\r\n");
  EXPECT_EQ(row({}), "\r\n");
}

TEST(CsvNumbers, ShortestTextThatReadsBackAsTheSameFloat) {
  EXPECT_EQ(number(6.0f), "6");
  EXPECT_EQ(number(12.5f), "12.5");
  EXPECT_EQ(number(0.1f), "0.1");
  EXPECT_EQ(number(-0.25f), "-0.25");
  EXPECT_EQ(number(1e20f), "1e+20");
  float v = 17.3f;
  // Walks through 200 neighbouring floats. They lie about 0.0000019 apart here, so six decimals
  // tell them apart: two digits, the point and six more make the 9 characters allowed.
  for (int i = 0; i < 200; ++i, v = std::nextafter(v, 100.0f)) {
    const std::string text = number(v);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
    EXPECT_LE(text.size(), 9u) << text;
  }
}

}  // namespace
}  // namespace pave::csv
