#include "common/drawing/svg_document.hpp"

#include <gtest/gtest.h>

#include <locale>

#include "common/svg_reading.hpp"
#include "support/scratch_directory.hpp"

namespace pave::svg {
namespace {

using testing_support::XmlReader;
using namespace std::string_literals;

// A locale that writes a decimal comma, as several European ones do.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(SvgNumbers, CompactAndTheSameInEveryLocale) {
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  const struct {
    double value;
    const char* written;
  } cases[] = {
      {0.0, "0"},      {-0.0, "0"},      {12.0, "12"},
      {3.5, "3.5"},    {-0.25, "-0.25"}, {0.004, "0"},
      {-0.004, "0"},   {2.675, "2.68"},  {1234567.891, "1234567.89"},
      {99.999, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(number(c.value), c.written) << c.value;
  std::locale::global(previous);
}

TEST(SvgText, EscapesMarkupAndReplacesWhatXmlCannotHold) {
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"A&B <C> \"D\" 'E'", "A&amp;B &lt;C&gt; &quot;D&quot; &apos;E&apos;"},
      {"tab\tline\ncr\r", "tab&#9;line&#10;cr&#13;"},
      {std::string("nul\0end", 7), "nul" + fffd + "end"},
      {"bell\x07 esc\x1B del\x7F c1\xC2\x85",
       "bell" + fffd + " esc" + fffd + " del" + fffd + " c1" + fffd},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},              // well-formed UTF-8 is kept
      {"gothic \xF0\x90\x8D\x88", "gothic \xF0\x90\x8D\x88"},  // so is a four-byte one
      {"latin-1 \xE9t\xE9", "latin-1 " + fffd + "t" + fffd},   // a stray byte
      {"cut \xC3", "cut " + fffd},                             // a sequence cut short
      {"overlong \xC0\xAF", "overlong " + fffd + fffd},
      {"surrogate \xED\xA0\x80", "surrogate " + fffd},
      {"noncharacter \xEF\xBF\xBE", "noncharacter " + fffd},
      {"beyond \xF4\x90\x80\x80", "beyond " + fffd + fffd + fffd + fffd},
  };
  for (const auto& c : cases) EXPECT_EQ(escaped(c.text), c.written) << c.text;
  EXPECT_EQ(shown_text("a<b\x01"), "a<b" + fffd);
}

TEST(SvgText, WidthEstimateByCharacter) {
  EXPECT_GT(text_width("WWW", 12), text_width("iii", 12));
  EXPECT_DOUBLE_EQ(text_width("25,000", 24), 2 * text_width("25,000", 12));
  EXPECT_GT(text_width("CRITICAL", 12, Weight::bold), text_width("CRITICAL", 12));
  // A letter of two bytes counts once, not once per byte.
  EXPECT_DOUBLE_EQ(text_width("\xC3\xA9", 12), text_width("\xE2\x82\xAC", 12));
  EXPECT_LT(text_width("\xC3\xA9", 12), 2 * text_width("e", 12));
  EXPECT_EQ(text_width("", 12), 0);
}

class SvgDocumentFiles : public testing_support::ScratchDirectoryTest {};

TEST_F(SvgDocumentFiles, HostileTextsGiveAWellFormedDocument) {
  Document doc(200, 100);
  const std::string hostile = "<&>\"' \x01\x02\xFF\xC3 ]]> <!-- --> \0 end"s;
  Element g = group("labels");
  g.set("data-note", hostile);
  g.add(text({10, 20}, hostile, 12));
  g.add(polyline({{0, 0}, {10.005, -3.333}}, {"red", 1.5, "4 2"}));
  doc.add(std::move(g));
  const std::string out = doc.str();

  const testing_support::XmlNode root = XmlReader::read(out);
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.at("viewBox"), "0 0 200 100");
  EXPECT_EQ(root.at("font-family"), "sans-serif");
  const auto texts =
      testing_support::find_all(root, [](const auto& n) { return n.name == "text"; });
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, shown_text(hostile));
  EXPECT_EQ(texts[0]->text.substr(0, 5), "<&>\"'");
  const auto lines = testing_support::with_class(root, "labels");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->children.size(), 2u);
  EXPECT_EQ(lines[0]->children[1].at("points"), "0,0 10.01,-3.33");
  EXPECT_EQ(lines[0]->children[1].at("stroke-dasharray"), "4 2");

  const std::string missing = testing_support::missing_svg_tools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(out, "hostile.svg");
}

}  // namespace
}  // namespace pave::svg
