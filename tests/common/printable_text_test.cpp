// Texts made fit for a message or a JSON string: control bytes written \xNN, and bytes
// that are not well-formed UTF-8 written \xNN while every well-formed sequence stays.
#include "common/core/printable_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pave {
namespace {

TEST(PrintableText, ControlBytesAreWrittenAsHex) {
  EXPECT_EQ(printable("a\tb\nc\x7f"), "a\\x09b\\x0ac\\x7f");
  EXPECT_EQ(printable("caf\xc3\xa9"), "caf\xc3\xa9");
}

TEST(PrintableText, Utf8IsKeptAndOtherBytesAreWrittenAsHex) {
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"ascii", "data/FCRAFT.ZBX", "data/FCRAFT.ZBX"},
      {"two, three and four bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x90\x8d\x88",
       "\xc3\xa9 \xe2\x82\xac \xf0\x90\x8d\x88"},
      {"highest code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      {"a latin-1 byte", "odd\xff/X", "odd\\xff/X"},
      {"a lone continuation byte",
       "\x80"
       "a",
       "\\x80a"},
      {"overlong two bytes", "\xc0\xaf", "\\xc0\\xaf"},
      {"overlong three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"cut at the end", "ab\xe2\x82", "ab\\xe2\\x82"},
      {"cut before a good byte", "\xe2\x82x", "\\xe2\\x82x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_or_escaped(c.text), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace pave
