#include "common/files/design_file_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace pave::design_file {
namespace {

// The initial values differ from the defaults in kSampleFields (0 against 2.5, 0 against 1, empty
// against "none"), so a default that was not applied shows up.
struct Sample {
  float length = 0.0f;
  int32_t count = 0;
  std::string name;
};

constexpr std::array<Field<Sample>, 3> kSampleFields = {{
    real_key("length", &Sample::length, "in", any_number(), value(2.5), "a length"),
    integer_key("count", &Sample::count, from_to(1, 9), value(1), "a count"),
    text_key("name", &Sample::name, 0, value("none"), "a name"),
}};

struct Read {
  std::vector<Sample> entries;
  Sample sample;  // the first entry
  std::vector<std::string> problems;
};

Read read(std::string_view text) {
  Document document(text);
  Read result;
  if (document.parsed()) {
    const Section root = document.root();
    for (const Section& entry : root.array("entry")) {
      // The entry is added before its fields are read, so one with problems still counts in
      // entries.
      read_fields(entry, kSampleFields, result.entries.emplace_back());
    }
    root.check_known(std::array<std::string_view, 1>{"entry"});
  }
  if (!result.entries.empty()) result.sample = result.entries.front();
  for (const Problem& p : document.problems()) result.problems.push_back(format_problem("f", p));
  return result;
}

// A number goes to the nearest float of its text, as strtof converts it, not through
// the parser's double: the last text lies just above a midpoint between two floats,
// which its nearest double hits exactly, so rounding that double would give 1.
TEST(DesignFileReader, NumbersBecomeTheNearestFloatOfTheirText) {
  const char* double_rounding = "1.0000000596046447753906251";
  // Guards the premise: if both conversions agreed, this text could not tell them apart.
  ASSERT_NE(static_cast<float>(std::strtod(double_rounding, nullptr)),
            std::strtof(double_rounding, nullptr));
  for (const char* text : {"0.1", "173000", "6.5", "1e-30", "3.4028234e38", "-0.0", "1e-46",
                           "0.30000001192092896", double_rounding}) {
    const Read r = read(std::string("[[entry]]\nlength = ") + text + "\n");
    EXPECT_TRUE(r.problems.empty()) << text;
    EXPECT_EQ(r.sample.length, std::strtof(text, nullptr)) << text;
  }
  EXPECT_EQ(read("[[entry]]\nlength = 173_000.5\n").sample.length, 173000.5f);
  // 16777217 is 2^24 + 1, midway between the floats 16777216 and 16777218; the tie goes to the
  // even one.
  EXPECT_EQ(read("[[entry]]\nlength = 16777217\n").sample.length, 16777216.0f);
  EXPECT_EQ(read("[[entry]]\nlength = 0x10\n").sample.length, 16.0f);
}

// Columns of the parser count characters; a number after letters of more than one
// byte is still read from its own text, and lines count across CRLF line ends.
TEST(DesignFileReader, ValuesAfterWideCharactersAndCrlfLines) {
  const Read r = read(
      "# commentaire \xC3\xA9t\xC3\xA9\r\n"
      "entry = [\r\n"
      "  { name = \"\xC3\x9C\xC3\x9C\", length = 1.0000000596046447753906251 },\r\n"
      "  { count = 10 },\r\n"
      "]\r\n");
  EXPECT_EQ(r.sample.name, "\xC3\x9C\xC3\x9C");
  // The name before this number has two letters of two bytes each, so its column is two less than
  // its byte position. Text cut at the wrong place would not give this value, the float just above
  // 1.
  EXPECT_EQ(r.sample.length, 1.00000012f);
  ASSERT_EQ(r.problems,
            std::vector<std::string>{"f:4: entry[2].count: must be from 1 to 9, found 10"});
}

// The parser skips a byte order mark at the start of the file without counting it as
// a column: the numbers of the first line are still read from their own text.
TEST(DesignFileReader, NumbersOnTheLineOfAByteOrderMark) {
  const Read r = read(
      "\xEF\xBB\xBF"
      "entry = [{ length = 6.5 }, { length = 1.0000000596046447753906251, count = 10 }]\n");
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[0].length, 6.5f);
  EXPECT_EQ(r.entries[1].length, 1.00000012f);
  EXPECT_EQ(r.problems,
            std::vector<std::string>{"f:1: entry[2].count: must be from 1 to 9, found 10"});
}

// Every value of a long line with wide characters is read from its own text: the
// last number of each entry needs its exact text (the parser's double rounds to 1).
TEST(DesignFileReader, ValuesAlongALongLineOfWideCharacters) {
  std::string line = "entry = [";
  for (int i = 0; i < 600; ++i) {
    line +=
        "{ name = \"\xC3\x9C" + std::to_string(i) + "\", length = 1.0000000596046447753906251 }, ";
  }
  const Read r = read(line + "{ count = 10 }]\n");
  ASSERT_EQ(r.entries.size(), 601u);
  for (int i = 0; i < 600; ++i) {
    EXPECT_EQ(r.entries[i].name, "\xC3\x9C" + std::to_string(i));
    EXPECT_EQ(r.entries[i].length, 1.00000012f) << i;
  }
  EXPECT_EQ(r.problems,
            std::vector<std::string>{"f:1: entry[601].count: must be from 1 to 9, found 10"});
}

TEST(DesignFileReader, DefaultsOfKeysLeftOut) {
  const Read r = read("[[entry]]\n");
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(r.sample.length, 2.5f);
  EXPECT_EQ(r.sample.count, 1);
  EXPECT_EQ(r.sample.name, "none");
}

TEST(DesignFileReader, ProblemsInLineOrderWithTheirKeys) {
  const Read r = read(
      "[[entry]]\n"
      "count = 2147483648\n"
      "lenght = 1\n"
      "entry2 = 1\n");
  // 2147483648 is 2^31, one more than an int32_t holds, and is reported as such rather than
  // against the range 1 to 9. The key entry2 follows the table header, so it belongs to entry[1]
  // and not to the root.
  EXPECT_EQ(r.problems,
            (std::vector<std::string>{
                "f:2: entry[1].count: is out of the 32-bit integer range, found 2147483648",
                "f:3: entry[1].lenght: unknown key; did you mean \"length\"?",
                "f:4: entry[1].entry2: unknown key"}));
  EXPECT_EQ(read("[[entry]]\ncount = true\n").problems,
            std::vector<std::string>{"f:2: entry[1].count: expected an integer, found true"});
  EXPECT_EQ(read("[[entry]]\nname = 1979-05-27\n").problems,
            std::vector<std::string>{"f:2: entry[1].name: expected a string, found a date"});
  EXPECT_EQ(read("entry = [1]\n").problems,
            std::vector<std::string>{"f:1: entry[1]: expected a table, found 1"});
}

// A key the file gives that is not a bare key (letters, digits, "_" and "-") is named
// in double quotes and escaped as a string value is, so that a key holding a line
// break or a terminal escape sequence still gives one plain line with its place, and
// a quoted key holding a dot is not taken for a table and its key. Control characters
// of two bytes (U+0080 to U+009F, which a terminal may obey) are escaped byte by byte,
// in keys, in string values and in what the parser says of a syntax error.
// What the TOML parser could not hold is refused before it is parsed, as one problem
// with its line: a key thousands of dotted parts deep (the parser's stack would
// overflow), arrays nested as deep, a line of a key that starts with a letter other
// than ASCII and a control byte in a table header (both reach faults of the parser),
// bytes that are not UTF-8, and a line longer than 1 MiB. Text other than ASCII stays
// free in strings and comments.
TEST(DesignFileReader, InputTheParserCannotHoldIsRefusedBeforeParsing) {
  std::string deep_key = "a";
  for (int i = 0; i < 250000; ++i) deep_key += ".a";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"length = 1\n" + deep_key + " = 1", "f:2: a key of more than 32 dotted parts"},
      {"[" + deep_key + "]", "f:1: a key of more than 32 dotted parts"},
      {"x = { " + deep_key + " = 1 }", "f:1: a key of more than 32 dotted parts"},
      {"x = " + std::string(100000, '[') + std::string(100000, ']'),
       "f:1: arrays or inline tables nested more than 32 deep"},
      {"\xC3\xA9", "f:1: a key must be ASCII letters, digits, _ or -, or be quoted"},
      {"length = 1\n[\x1bx]", "f:2: a control byte (\\x1b) where TOML allows none"},
      {"name = \"a\x01"
       "b\"",
       "f:1: a control byte (\\x01) where TOML allows none"},
      {"length = 1\nname = \"\xff\"", "f:2: the file is not UTF-8 text (byte \\xff)"},
      {"# " + std::string((1 << 20) + 1, 'x'), "f:1: the line is longer than 1048576 bytes"},
      // Allowed: the limits themselves, and text other than ASCII where TOML allows it.
      {"x.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a = 1",
       "f:1: x: unknown key"},
      {"# \xC3\x89"
       "cole\n[[entry]]\nname = \"\xC3\x89"
       "cole\"\nlength = 1.5 # \xC3\xA9",
       ""},
      {"[[entry]]\nname = \"\"\"\n\xC3\x89"
       "cole\"\"\"",
       ""},
      {"\"\xC3\xA9\" = 1", "f:1: \"\xC3\xA9\": unknown key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const Read r = read(c.text + "\n");
    if (c.problem.empty()) {
      EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    } else {
      EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
    }
  }
}

TEST(DesignFileReader, KeysFromTheFileAreNamedPrintablyOnOneLine) {
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {R"("ti\ntle" = 1)", R"(f:1: "ti\x0atle": unknown key)"},
      {"[[entry]]\n"
       R"("\u001b]0;X\u0007\u001b[2J" = 1)",
       R"(f:2: entry[1]."\x1b]0;X\x07\x1b[2J": unknown key)"},
      {"[[entry]]\n"
       R"("\u009b2J" = 1)",
       R"(f:2: entry[1]."\xc2\x9b2J": unknown key)"},
      {"entry = [{ \"c\\tount\" = 1 }]",
       R"(f:1: entry[1]."c\x09ount": unknown key; did you mean "count"?)"},
      {"[[entry]]\n"
       R"("len.gth" = 1)",
       R"(f:2: entry[1]."len.gth": unknown key; did you mean "length"?)"},
      {"[[entry]]\n"
       R"("say \"hi\" \\" = 1)",
       R"(f:2: entry[1]."say \"hi\" \\": unknown key)"},
      {R"("" = 1)", R"(f:1: "": unknown key)"},
      {"[[entry]]\n"
       R"(name = "\u009b2J")",
       ""},
      {"[[entry]]\n"
       R"(count = "\u009b2J")",
       R"(f:2: entry[1].count: expected an integer, found "\xc2\x9b2J")"},
      {"length = 1 \xC2\x9B", "f:1: text other than ASCII outside a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Read r = read(c.text + "\n");
    if (c.problem.empty()) {
      EXPECT_TRUE(r.problems.empty());
      EXPECT_EQ(r.sample.name,
                "\xC2\x9B"
                "2J");  // the value itself is kept as given
    } else {
      EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
    }
  }
}

TEST(DesignFileReader, FormatOfAProblemLine) {
  EXPECT_EQ(format_problem("d.toml", {3, "mix[2].load", "must be at least 0, found -1"}),
            "d.toml:3: mix[2].load: must be at least 0, found -1");
  EXPECT_EQ(format_problem("d.toml", {7, "", "syntax error: x"}), "d.toml:7: syntax error: x");
  EXPECT_EQ(format_problem("d.toml", {0, "", "cannot be read: Permission denied"}),
            "d.toml: cannot be read: Permission denied");
}

}  // namespace
}  // namespace pave::design_file
