// The line reading shared by both aircraft-file loaders: the longest line allowed,
// and reading that stops at the limit.
#include "common/files/aircraft_file_reader.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace pave {
namespace {

// The message of reading every line of `text`, or the lines' lengths joined by
// blanks when all of them read.
std::string read_all_lines(const std::string& text, std::string_view file_name = "X.ZBX") {
  std::istringstream in(text);
  NumberGroupReader reader(in, "prog", file_name);
  std::string line, lengths;
  try {
    while (reader.next_line(line)) lengths += std::to_string(line.size()) + " ";
  } catch (const AircraftFileError& e) {
    return e.what();
  }
  return lengths;
}

TEST(AircraftFileLines, LongestLineAllowedIs4096BytesWithoutItsLineEnd) {
  const std::string full(kMaxAircraftFileLine, 'a');
  const std::string too_long = "prog: X.ZBX line 2: the line is longer than 4096 bytes";
  struct Case {
    std::string text;
    std::string result;
  } cases[] = {
      {"h\n" + full + "\n" + full + "\r\n" + full, "1 4096 4096 4096 "},
      {"h\n" + full + "\r", "1 4096 "},
      {"h\n" + full + "a\n", too_long},
      {"h\n" + full + "a", too_long},
      // A carriage return inside the line counts as one of its bytes.
      {"h\n" + full + "\rx\n", too_long},
      {"h\n" + full + "a\r\n", too_long},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all_lines(c.text), c.result) << c.text.size();
}

// One header line, then a line of `x` that goes on until `limit` bytes have been
// given; counts the bytes the reader took.
class EndlessLine : public std::streambuf {
 public:
  std::size_t given = 0;

 protected:
  int_type underflow() override {
    if (given >= kLimit) return traits_type::eof();
    chunk_.assign(1024, 'x');
    if (given == 0) chunk_.replace(0, 2, "h\n");
    given += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  static constexpr std::size_t kLimit = std::size_t(1) << 26;
  std::string chunk_;
};

TEST(AircraftFileLines, ReadingStopsAtTheLimit) {
  EndlessLine endless;
  std::istream in(&endless);
  NumberGroupReader reader(in, "prog", "X.ZBX");
  try {
    reader.skip_header_lines();
    FAIL() << "an endless line was read";
  } catch (const AircraftFileError& e) {
    EXPECT_STREQ(e.what(), "prog: X.ZBX line 2: the line is longer than 4096 bytes");
  }
  // The header line and 4098 bytes of the second, in the stream's chunks of 1024.
  EXPECT_LE(endless.given, std::size_t(6 * 1024));
}

TEST(AircraftFileLines, ControlBytesOfTheFileNameAreShownEscaped) {
  EXPECT_EQ(read_all_lines(std::string(4097, 'a'), "CAT\x1b[1m\t.ZBX"),
            "prog: CAT\\x1b[1m\\x09.ZBX line 1: the line is longer than 4096 bytes");
}

}  // namespace
}  // namespace pave
