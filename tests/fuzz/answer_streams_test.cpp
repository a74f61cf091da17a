/*
 * Checks the building of answer streams on a small corpus held in memory, so no session files are
 * read. Fixed examples pin down splitting, the two line tests, the guard and the escaping. Two
 * further tests make many streams, to show that they can be repeated and that the guard holds
 * after whatever the mutations did.
 */
#include "answer_streams.hpp"

#include <gtest/gtest.h>

#include <set>

namespace fuzz {
namespace {

Corpus small_corpus() {
  Corpus corpus;
  corpus.names = {"first", "second"};
  corpus.sessions.push_back(split_lines("\n3\n0\n500\n0\n2\n9\n1\n"));
  corpus.sessions.push_back(split_lines("\n1\n4\n0\nTITLE\nNAME\n1\n"));
  return corpus;
}

TEST(AnswerStreams, LinesSplitAndJoinBackUnchanged) {
  for (const char* bytes : {"", "\n", "a\nb\n", "a\nb", "\n\nx"}) {
    EXPECT_EQ(join_lines(split_lines(bytes)), bytes);
  }
  // The length is given because the text holds a NUL, where a plain literal would end.
  const std::string with_nul("a\0b\r\nc", 6);
  EXPECT_EQ(join_lines(split_lines(with_nul)), with_nul);
  EXPECT_FALSE(split_lines("a\nb").final_line_end);
}

TEST(AnswerStreams, SameSeedAndNumberGiveTheSameStream) {
  const Corpus corpus = small_corpus();
  std::set<std::string> different;
  for (uint64_t i = 0; i < 200; ++i) {
    const Stream a = make_stream(corpus, 1989, i, {4});
    const Stream b = make_stream(corpus, 1989, i, {4});
    EXPECT_EQ(a.bytes, b.bytes) << i;
    EXPECT_EQ(a.recipe, b.recipe) << i;
    different.insert(a.bytes);
  }
  // Some streams may coincide, such as very short ones, so fewer than 200 are asked for.
  EXPECT_GT(different.size(), 150u);
  // Two streams are joined for each seed, so one chance match does not fail the test.
  EXPECT_NE(make_stream(corpus, 1989, 7, {}).bytes + make_stream(corpus, 1989, 8, {}).bytes,
            make_stream(corpus, 1990, 7, {}).bytes + make_stream(corpus, 1990, 8, {}).bytes);
}

TEST(AnswerStreams, FileNamesOutsideTheWorkingFolderAreRecognised) {
  for (const char* line : {"/etc/x", "/,", "/ x", "../x", "a/../b", "/tmp", "//x", "x/.."}) {
    EXPECT_TRUE(may_leave_working_folder(line)) << line;
  }
  // "/" alone names the root folder, ".." has no slash, and " /x" starts with a blank.
  for (const char* line : {"/", "/  ", "//", "/\r", "7/", " /x", "a/b", "..", "...x", ",", "5"}) {
    EXPECT_FALSE(may_leave_working_folder(line)) << line;
  }
}

TEST(AnswerStreams, GuardKeepsFileNamesInTheWorkingFolder) {
  // Only the first and last lines change; "7/" and "/" keep their slash.
  EXPECT_EQ(guard_stream("/etc/passwd\n7/\n/\n../up\n", {}), ",etc,passwd\n7/\n/\n..,up\n");
}

TEST(AnswerStreams, NumbersThatMayBeReadAsAnAnswer) {
  for (const char* line : {"4", " 4", "\t+4", "-4", "004", "4,", "4/", "4 7", "4x", "4.5", "4\r"}) {
    EXPECT_TRUE(may_read_as(line, {4})) << line;
  }
  // The 20-digit number reaches the cap in may_read_as instead of overflowing.
  for (const char* line : {"", "14", "40", "x4", ",4", "+", "99999999999999999999"}) {
    EXPECT_FALSE(may_read_as(line, {4})) << line;
  }
  EXPECT_FALSE(may_read_as("4", {}));
}

TEST(AnswerStreams, GuardAnswersEveryPossibleShellPauseWithAnEmptyLine) {
  EXPECT_EQ(guard_stream("3\n4\nrm -rf x\n", {4}), "3\n4\n\nrm -rf x\n");
  EXPECT_EQ(guard_stream("4\n4\nx", {4}), "4\n\n4\n\nx");
  // The last answer has no line end, so the guard supplies that as well as the empty line.
  EXPECT_EQ(guard_stream("1\n4", {4}), "1\n4\n\n");
  EXPECT_EQ(guard_stream("4\nrm -rf x\n", {}), "4\nrm -rf x\n");
}

// Whatever the mutations did, no stream names a file outside the working folder and every
// line that may choose the aircraft of the shell pause is followed by an empty line.
TEST(AnswerStreams, EveryStreamIsGuarded) {
  const Corpus corpus = small_corpus();
  for (uint64_t i = 0; i < 3000; ++i) {
    const Lines s = split_lines(make_stream(corpus, 77, i, {4}).bytes);
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
      ASSERT_FALSE(may_leave_working_folder(s.lines[k])) << "stream " << i << " line " << k;
      if (may_read_as(s.lines[k], {4})) {
        // An empty line must exist even after the last answer of a stream.
        ASSERT_LT(k + 1, s.lines.size()) << "stream " << i << " line " << k;
        ASSERT_EQ(s.lines[k + 1], "") << "stream " << i << " line " << k;
        ++k;  // the empty line itself is no answer to check
      }
    }
  }
}

TEST(AnswerStreams, EscapedShowsControlBytesAndShortensRuns) {
  EXPECT_EQ(escaped(std::string("a\0\t\r\x7f\\", 6), 100), "a\\0\\t\\r\\x7F\\\\");
  EXPECT_EQ(escaped(std::string(1000, '9'), 100), "9{1000 times}");
  // A line feed is shown as an escape and also breaks the report line.
  EXPECT_EQ(escaped("1\n2", 100), "1\\n\n2");
}

}  // namespace
}  // namespace fuzz
