#include "common/console/record.hpp"

#include <gtest/gtest.h>

namespace pave {
namespace {

struct RealCase {
  float value;
  int width;
  int decimals;
  const char* shown;
};

TEST(NumberFields, RealsFollowTheFieldRules) {
  const RealCase cases[] = {
      {400000.0f, 8, 0, " 400000."},  // six digits and the point in eight columns
      {1.0e9f, 8, 0, "********"},     // a thousand million does not fit
      {0.65f, 10, 2, "       .65"},   // no zero before the point
      {0.5f, 4, 1, "  .5"},           {0.0f, 5, 2, "  .00"},
      {0.3f, 4, 0, "  0."},  // d = 0: a value rounding to 0 keeps its digit
      {-2.5f, 6, 1, "  -2.5"},        {-0.25f, 5, 2, " -.25"},
      {173000.0f, 9, 0, "  173000."}, {6.0f, 8, 1, "     6.0"},
      {65.875f, 8, 2, "   65.88"},  // the binary value of 65.875 is exact: ties to even
      {12.345f, 6, 2, " 12.35"},    // 12.345f lies just above 12.345
      {99.96f, 4, 1, "****"},       // 100.0 needs five columns
      {-1.0f, 3, 1, "***"},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.shown)
        << c.value << " in " << c.width << "." << c.decimals;
  }
}

TEST(NumberFields, IntegersAndTexts) {
  EXPECT_EQ(int_field(-1, 1), "*");
  EXPECT_EQ(int_field(-1, 2), "-1");
  EXPECT_EQ(int_field(7, 3), "  7");
  EXPECT_EQ(int_field(1234, 3), "***");
  EXPECT_EQ(text_field("DC-3", 8), "    DC-3");
  EXPECT_EQ(text_field("B-727-200", 4), "B-72");
  EXPECT_EQ(text_field("CRITICAL", 8), "CRITICAL");
  EXPECT_EQ(padded("DC-3", 6), "DC-3  ");
  EXPECT_EQ(trimmed_right("FADOUT  "), "FADOUT");
  EXPECT_EQ(trimmed_right("   "), "");
}

// A UTF-8 text is padded or cut by its characters, never inside one.
TEST(NumberFields, TextsOfCharactersOfSeveralBytes) {
  EXPECT_EQ(character_count("GEN\xC3\x88VE \xE2\x80\x93 05"), 11u);
  EXPECT_EQ(padded_characters("GEN\xC3\x88VE", 8), "GEN\xC3\x88VE  ");
  EXPECT_EQ(padded_characters("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 2),
            "\xE2\x82\xAC\xE2\x82\xAC");
  EXPECT_EQ(padded_characters("DC-3", 6), padded("DC-3", 6));
  EXPECT_EQ(padded_characters("B-727-200", 4), padded("B-727-200", 4));
}

TEST(RecordBuilder, ReadsLikeTheLayout) {
  Record r = record().blanks(3).text("ID").integer(11, 4).text("B-747", 7).real(0.95f, 5, 2);
  EXPECT_EQ(r.str(), "   ID  11  B-747  .95");
  Lines lines = Lines().empty(2).line(r).line(" RAW");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines.records()[0], "");
  EXPECT_EQ(lines.records()[3], " RAW");
}

}  // namespace
}  // namespace pave
