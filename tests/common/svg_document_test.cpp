/*
 * Pins down the text that the drawing layer writes: first the small functions that format a
 * number, escape a text and estimate its width, then whole documents. Elements are Tag objects
 * that close when their scope ends, so each test puts its drawing calls in a block that ends
 * before finish is called. One document is compared character for character, the other is parsed
 * again by XmlReader and queried as a tree. The last step hands that same document to xmllint and
 * rsvg-convert, and is skipped where either is not installed.
 */
#include "common/drawing/svg_document.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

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
  // global() returns the locale it replaces, kept here for the restore at the end. The facet made
  // with new belongs to the new locale, so nothing here deletes it.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // Two cases turn on rounding before printing: -0.004 must lose its sign along with its digits,
  // and 2.675, stored slightly below that decimal, still gives 2.68 because 2.675 * 100 comes out
  // as 267.5.
  const struct {
    double value;
    const char* written;
  } cases[] = {
      {0.0, "0"},      {-0.0, "0"},      {12.0, "12"},
      {3.5, "3.5"},    {-0.25, "-0.25"}, {0.004, "0"},
      {-0.004, "0"},   {2.675, "2.68"},  {1234567.891, "1234567.89"},
      {99.999, "100"},
  };
  // EXPECT_EQ carries on after a mismatch, so the restore below is still reached and the comma
  // does not leak into later tests.
  for (const auto& c : cases) EXPECT_EQ(number(c.value), c.written) << c.value;
  std::locale::global(previous);
}

// The digits are those of the value rounded to 0.01 and printed with two decimals,
// trailing zeros dropped, from the smallest coordinates to values far beyond any canvas.
TEST(SvgNumbers, TheDigitsOfTheValueRoundedToAHundredth) {
  const auto printed = [](double value) {
    // Halves go away from zero, judged on the product as a double: 0.005 * 100 is 0.5 and gives
    // 0.01, while 1.005 * 100 falls just short of 100.5 and gives 1.
    double rounded = std::round(value * 100.0) / 100.0;
    // -0.0 compares equal to 0.0, so this swaps it for a plain zero; otherwise -0.004 would print
    // as -0.00.
    if (rounded == 0.0) rounded = 0.0;
    std::string s(400, '\0');
    s.resize(std::size_t(std::snprintf(s.data(), s.size(), "%.2f", rounded)));
    while (s.back() == '0') s.pop_back();
    // The point stops the loop above before it reaches the zeros of the whole part: 100.00 becomes
    // "100." and then "100".
    if (s.back() == '.') s.pop_back();
    return s;
  };
  std::vector<double> values = {
      0.005,    0.015, -0.005,           1.005, 2.345,   1e13 - 0.01, 1e13,  -1e13,
      9.99e12,  4e13,  123456789012.345, 1e15,  -3.2e17, 1e22,        1e300, -1.7e308,
      0.1 + 0.2};
  for (double v = -1000; v < 1000; v += 0.0731) values.push_back(v);
  // Growing by a factor visits each order of magnitude below 1e16. The first value, 1.125, is an
  // exact tie and must give 1.13.
  for (double v = 1; v < 1e16; v *= 1.37) values.push_back(v + 0.125);
  for (double v : values) EXPECT_EQ(number(v), printed(v)) << v;
}

TEST(SvgText, EscapesMarkupAndReplacesWhatXmlCannotHold) {
  const std::string fffd = "\xEF\xBF\xBD";
  // The number of replacement marks matters too: the three bytes of the surrogate give one mark,
  // while the overlong pair and the four bytes beyond U+10FFFF give one for each byte.
  const struct {
    // A std::string, since the nul case carries 7 bytes and a C string would end after "nul".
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
  // shown_text replaces the same bytes but leaves markup alone, which makes it the value to expect
  // from a parser that has resolved the entities.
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

// The forms of an element as it is written out: empty, with text only, with
// children (text first when it has both), each on its own line at its depth; an
// attribute or text given after the first child, or a document finished with an
// element open, is refused.
TEST(SvgWriter, WritesTheDocumentElementByElement) {
  Writer w(20.5, 10);
  {
    Tag outer = group(w, "outer");
    outer.set("id", "a");
    {
      Tag titled(w, "g");
      // Text does not yet fix the start tag, so an attribute may still follow it; the first child,
      // the circle below, does.
      titled.text("T<1>").set("class", "after-text");
      circle(w, {1, 2}, 3, "red");
      // The refused calls must also leave no trace: "late" does not occur in the expected
      // document.
      EXPECT_THROW(titled.set("late", "x"), std::logic_error);
      EXPECT_THROW(titled.text("late"), std::logic_error);
    }
    text(w, {4, 5}, "A & B", 12, Anchor::middle, Weight::bold).set("class", "label");
    { const Tag empty(w, "g"); }
    line(w, {0, 0}, {1, 1}, {"blue", 0.5, "2 1"});
  }
  EXPECT_EQ(w.finish(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20.5\" height=\"10\" "
            "viewBox=\"0 0 20.5 10\" font-family=\"sans-serif\">\n"
            "  <rect x=\"0\" y=\"0\" width=\"20.5\" height=\"10\" fill=\"white\" "
            "class=\"background\"/>\n"
            "  <g class=\"outer\" id=\"a\">\n"
            "    <g class=\"after-text\">T&lt;1&gt;\n"
            "      <circle cx=\"1\" cy=\"2\" r=\"3\" fill=\"red\"/>\n"
            "    </g>\n"
            "    <text x=\"4\" y=\"5\" font-size=\"12\" text-anchor=\"middle\" "
            "font-weight=\"bold\" class=\"label\">A &amp; B</text>\n"
            "    <g/>\n"
            "    <line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke=\"blue\" stroke-width=\"0.5\" "
            "stroke-dasharray=\"2 1\"/>\n"
            "  </g>\n"
            "</svg>\n");
  Writer unfinished(1, 1);
  // Still in scope when finish is called, which is what makes the document incomplete.
  const Tag open(unfinished, "g");
  EXPECT_THROW(unfinished.finish(), std::logic_error);
}

class SvgDocumentFiles : public testing_support::ScratchDirectoryTest {};

TEST_F(SvgDocumentFiles, HostileTextsGiveAWellFormedDocument) {
  Writer w(200, 100);
  // The s suffix keeps the bytes after the embedded nul; a plain literal would be cut there.
  const std::string hostile = "<&>\"' \x01\x02\xFF\xC3 ]]> <!-- --> \0 end"s;
  {
    Tag g = group(w, "labels");
    g.set("data-note", hostile);
    text(w, {10, 20}, hostile, 12);
    polyline(w, {{0, 0}, {10.005, -3.333}}, {"red", 1.5, "4 2"});
  }
  const std::string out = w.finish();

  const testing_support::XmlNode root = XmlReader::read(out);
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.at("viewBox"), "0 0 200 100");
  EXPECT_EQ(root.at("font-family"), "sans-serif");
  const auto texts =
      testing_support::find_all(root, [](const auto& n) { return n.name == "text"; });
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, shown_text(hostile));
  // Checked against a literal as well, so that a mistake inside shown_text cannot hide a lost
  // markup character.
  EXPECT_EQ(texts[0]->text.substr(0, 5), "<&>\"'");
  const auto lines = testing_support::with_class(root, "labels");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->children.size(), 2u);
  EXPECT_EQ(lines[0]->children[1].at("points"), "0,0 10.01,-3.33");
  EXPECT_EQ(lines[0]->children[1].at("stroke-dasharray"), "4 2");

  // Placed last because GTEST_SKIP leaves the test: the structural checks above have run by then,
  // with or without the tools.
  const std::string missing = testing_support::missing_svg_tools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  testing_support::expect_valid_and_renderable(out, "hostile.svg");
}

}  // namespace
}  // namespace pave::svg
