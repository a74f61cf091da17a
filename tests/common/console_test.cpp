/*
 * Feeds a console typed lines from a string and checks what comes out on the screen, the error
 * stream, the disk file and the printer file. The first tests call the two answer parsers
 * directly; the next ones go through the questions, which repeat until an answer can be read and
 * is accepted. The screen text holds the typed lines too, so it shows the whole dialogue in order.
 * The file tests run in a scratch directory, open a channel before writing to it and compare the
 * bytes that arrive, carriage control and line ends included.
 */
#include "common/console/console.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_directory.hpp"
#include "support/string_console.hpp"

namespace pave {
namespace {

namespace fs = std::filesystem;

using StringConsole = testing_support::StringConsole;

// Only the first item of a line counts; a blank, tab, comma or slash ends it. A comma or slash
// where the number should be makes a null answer. One past the largest int32_t is an error and
// does not wrap round.
TEST(AnswerParsing, IntegerAnswers) {
  struct Case {
    const char* line;
    Answer answer;
    int32_t value;
  } cases[] = {
      {"7 8", Answer::value, 7},
      {"  -12", Answer::value, -12},
      {"+3", Answer::value, 3},
      {"7,", Answer::value, 7},
      {"7/", Answer::value, 7},
      {"\t9\t", Answer::value, 9},
      {"2.5", Answer::error, 0},
      {"7x", Answer::error, 0},
      {"X", Answer::error, 0},
      {"-", Answer::error, 0},
      {",", Answer::null, 0},
      {" / 5", Answer::null, 0},
      {"2147483647", Answer::value, 2147483647},
      {"2147483648", Answer::error, 0},
      {"-2147483648", Answer::value, INT32_MIN},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(parse_int_answer(c.line, value), c.answer) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

// Digits on one side of the point are enough, but a lone "." or an exponent without digits is an
// error. 1E39 exceeds the largest float, about 3.4E38, and is refused, while 1E-60 is too small
// for a float and is taken as 0.
TEST(AnswerParsing, RealAnswers) {
  struct Case {
    const char* line;
    Answer answer;
    float value;
  } cases[] = {
      {"5", Answer::value, 5.0f},         {"6.5", Answer::value, 6.5f},
      {".5", Answer::value, 0.5f},        {"5.", Answer::value, 5.0f},
      {"1.5E2", Answer::value, 150.0f},   {"1e-2", Answer::value, 0.01f},
      {"-2.5E+1", Answer::value, -25.0f}, {"3000 4000", Answer::value, 3000.0f},
      {"1E", Answer::error, 0.0f},        {".", Answer::error, 0.0f},
      {"1.2.3", Answer::error, 0.0f},     {"abc", Answer::error, 0.0f},
      {"1E39", Answer::error, 0.0f},      {"1E-60", Answer::value, 0.0f},
      {",", Answer::null, 0.0f},
  };
  for (const Case& c : cases) {
    float value = 0.0f;
    EXPECT_EQ(parse_real_answer(c.line, value), c.answer) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

TEST(Console, QuestionRepeatsItsScreenOnBadAnswers) {
  // An unreadable answer, a refused one, an empty line, then an accepted one.
  StringConsole s("2.5\n12\n\n7 8\n");
  int32_t choice = 0;
  Lines screen = Lines().empty(1).line(" CHOICE ==> ");
  // The empty third line is not an answer: reading goes on without showing the question again, so
  // four typed lines meet three prompts. Of "7 8" the 7 is taken and the rest dropped.
  s.console.ask_int(
      screen, choice, [](int32_t v) { return v >= 1 && v <= 9; }, OnNull::ask_again);
  EXPECT_EQ(choice, 7);
  EXPECT_EQ(s.screen.str(), "\nCHOICE ==> 2.5\n\nCHOICE ==> 12\n\nCHOICE ==> \n7 8\n");
}

TEST(Console, NullAnswerKeepsAFieldOrAsksAgain) {
  StringConsole keep(",\n");
  float cbr = 6.0f;
  // With no OnNull argument, a null answer keeps the field's value.
  keep.console.ask_real(Lines().line(" CBR ==> "), cbr);
  EXPECT_EQ(cbr, 6.0f);

  // The kept value is checked like a typed one: 0 is refused, then 4 is taken.
  StringConsole check("/\n4\n");
  float days = 0.0f;
  check.console.ask_real(Lines().line(" DAYS ==> "), days, [](float v) { return v > 0.0f; });
  EXPECT_EQ(days, 4.0f);
  EXPECT_EQ(check.screen.str(), "DAYS ==> /\nDAYS ==> 4\n");

  StringConsole again(",\n3\n");
  int32_t item = 0;
  // The null function means that no value is refused, so it is ask_again alone that turns the
  // comma away.
  again.console.ask_int(Lines().line(" ITEM ==> "), item, nullptr, OnNull::ask_again);
  EXPECT_EQ(item, 3);
}

TEST(Console, RefusedAnswerLeavesTheFieldAsItWas) {
  // Refused, then a null answer: the value accepted before is judged and taken.
  StringConsole count("4\n,\n");
  int32_t subbases = 0;
  // The refused 4 must not reach the field. If it did, the null answer would have 4 judged again
  // instead of 0, and the question would run on to the end of the input.
  count.console.ask_int(Lines().line(" N ==> "), subbases,
                        [](int32_t v) { return v >= 0 && v <= 3; });
  EXPECT_EQ(subbases, 0);
  EXPECT_EQ(count.screen.str(), "N ==> 4\nN ==> ,\n");

  // A refusal with a message of its own writes it before the question comes again.
  StringConsole departures("0\n-2\n/\n");
  float annual = 300.0f;
  // The check itself writes the message, so it stands between the refused answer and the repeated
  // question. -2 is refused without one, and "/" then has the untouched 300 judged.
  departures.console.ask_real(Lines().line(" D ==> "), annual, [&](float v) {
    if (v == 0.0f) departures.console.write_lines(kScreen, Lines().line(" ZERO"));
    return v > 0.0f;
  });
  EXPECT_EQ(annual, 300.0f);
  EXPECT_EQ(departures.screen.str(), "D ==> 0\nZERO\nD ==> -2\nD ==> /\n");
}

TEST(Console, TextAnswersAndPauses) {
  StringConsole s("A VERY LONG PROJECT TITLE THAT RUNS PAST FORTY COLUMNS\nDAT\n\n");
  // The answer is brought to exactly the width asked for: the title is cut at 40 characters, and
  // "DAT" below is filled with blanks to 8. The screen still shows the line as typed.
  EXPECT_EQ(s.console.ask_text(Lines().line(" TITLE? "), 40),
            "A VERY LONG PROJECT TITLE THAT RUNS PAST");
  EXPECT_EQ(s.console.ask_text(Lines().line(" NAME? "), 8), "DAT     ");
  s.console.pause();
  EXPECT_EQ(s.screen.str(),
            "TITLE? A VERY LONG PROJECT TITLE THAT RUNS PAST FORTY COLUMNS\n"
            "NAME? DAT\n\nPress < ENTER > to continue. \n");
}

TEST(Console, EndOfInputIsThrownAndEndsTheLine) {
  StringConsole s("");
  int32_t v = 0;
  EXPECT_THROW(s.console.ask_int(Lines().line(" Q ==> "), v), EndOfInput);
  // The prompt's line is still open when the input ends, so it has to be finished before the
  // message.
  s.console.write_end_of_input_line();
  EXPECT_EQ(s.screen.str(), "Q ==> \nStop - End of input, program terminated.\n");
}

TEST(Console, CarriageControlOnTheScreen) {
  StringConsole s("");
  // The first character of a line is carriage control and is not shown: a blank starts a new line,
  // "0" puts an empty line before it, and "+" returns to the start of the line with a carriage
  // return.
  s.console.write_lines(kScreen, Lines().line(" A").empty(1).line("0B").line("+C"));
  EXPECT_EQ(s.screen.str(), "A\n\n\nB\n\rC\n");
}

using ChannelFiles = testing_support::ScratchDirectoryTest;

TEST_F(ChannelFiles, ReportRangeReachesDiskAndPrinterWithTheirOwnRules) {
  {
    StringConsole s("");
    s.console.open_printer();
    std::string open_name;
    // The trailing blanks stay in open_name but not in the name of the file, which is REPORT.
    ASSERT_TRUE(s.console.open_disk_file("REPORT  ", open_name, DiskMode::create_new).ok);
    EXPECT_EQ(open_name, "REPORT  ");
    Lines report = Lines().empty(1).line("     HEADING").line(" X");
    // The body runs once for the disk and once for the printer, hence two form feeds in LPT1. The
    // disk file keeps the carriage control character and ends lines with CR LF; the printer file
    // drops it and ends them with LF.
    s.console.for_each_channel(kDisk, kPrinter, [&](int channel) {
      s.console.page_eject();  // whatever the channel, it reaches the printer alone
      s.console.write_lines(channel, report);
    });
    s.console.close_disk();
    s.console.close_printer();
  }
  EXPECT_EQ(file_text("REPORT"), "\r\n     HEADING\r\n X\r\n");
  EXPECT_EQ(file_text("LPT1"), "\f\f\n    HEADING\nX\n");
}

TEST_F(ChannelFiles, PrinterIsAppendedAcrossRuns) {
  std::ofstream("LPT1") << "EARLIER\n";
  StringConsole s("");
  s.console.open_printer();
  s.console.write_lines(kPrinter, Lines().line(" NEW"));
  s.console.close_printer();
  EXPECT_EQ(file_text("LPT1"), "EARLIER\nNEW\n");
}

TEST_F(ChannelFiles, PrinterThatCannotBeOpenedIsLostOutputOnlyOnceSomethingIsPrinted) {
  std::filesystem::create_directory("LPT1");  // a directory cannot be opened for writing
  StringConsole s("");
  s.console.open_printer("LPT1", "flexpave");
  s.console.write_lines(kScreen, Lines().line(" SHOWN"));
  EXPECT_EQ(s.errors.str(), "");  // nothing printed yet: nothing lost
  EXPECT_FALSE(s.console.output_lost());
  s.console.write_lines(kPrinter, Lines().line(" LOST"));
  // This fails as well, yet the error stream must still hold a single line.
  s.console.page_eject();
  EXPECT_EQ(s.errors.str(), "flexpave: cannot write LPT1: Is a directory\n");
  EXPECT_TRUE(s.console.output_lost());
  // Once the printer can be opened, the next printed report reaches it.
  std::filesystem::remove("LPT1");
  s.console.write_lines(kPrinter, Lines().line(" PRINTED"));
  s.console.close_printer();
  EXPECT_EQ(file_text("LPT1"), "PRINTED\n");
}

TEST_F(ChannelFiles, PrinterFileIsMadeWhenOpenedAndKeptWhenNothingIsPrinted) {
  StringConsole s("");
  s.console.open_printer("LPT1", "flexpave");
  s.console.close_printer();
  EXPECT_EQ(file_text("LPT1"), "");
  EXPECT_FALSE(s.console.output_lost());
}

TEST_F(ChannelFiles, SameNameAppendsOtherNameOpensAnotherFile) {
  StringConsole s("");
  std::string open_name;
  ASSERT_TRUE(s.console.open_disk_file("ONE", open_name, DiskMode::create_new).ok);
  s.console.write_lines(kDisk, Lines().line(" FIRST"));
  // Trailing blanks do not count in the comparison, so this is the file already open. Writing goes
  // on at its end, and create_new does not refuse it for existing.
  ASSERT_TRUE(s.console.open_disk_file("ONE     ", open_name, DiskMode::create_new).ok);
  s.console.write_lines(kDisk, Lines().line(" SECOND"));
  ASSERT_TRUE(s.console.open_disk_file("TWO", open_name, DiskMode::create_new).ok);
  s.console.write_lines(kDisk, Lines().line(" THIRD"));
  s.console.close_disk();
  EXPECT_EQ(file_text("ONE"), " FIRST\r\n SECOND\r\n");
  EXPECT_EQ(file_text("TWO"), " THIRD\r\n");
}

TEST_F(ChannelFiles, ExistingFileIsRefusedOrOverwrittenByMode) {
  std::ofstream("OLD") << "KEEP";
  StringConsole s("");
  std::string open_name;
  ASSERT_TRUE(s.console.open_disk_file("A", open_name, DiskMode::create_new).ok);
  // The refusal has to come before the open file is given up, since the next report lines still go
  // to A.
  DiskOpenResult refused = s.console.open_disk_file("OLD", open_name, DiskMode::create_new);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.reason, "IT ALREADY EXISTS");
  // The earlier report file stays open and usable.
  EXPECT_EQ(open_name, "A");
  s.console.write_lines(kDisk, Lines().line(" STILL A"));
  EXPECT_EQ(file_text("OLD"), "KEEP");
  ASSERT_TRUE(s.console.open_disk_file("OLD", open_name, DiskMode::overwrite).ok);
  s.console.write_lines(kDisk, Lines().line(" NEW"));
  s.console.close_disk();
  EXPECT_EQ(file_text("A"), " STILL A\r\n");
  EXPECT_EQ(file_text("OLD"), " NEW\r\n");

  // Here the reason is the system's own error text in capitals, as the directory NO does not
  // exist.
  DiskOpenResult bad = s.console.open_disk_file("NO/SUCH", open_name, DiskMode::create_new);
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.reason, "NO SUCH FILE OR DIRECTORY");
}

TEST_F(ChannelFiles, BlankNameAsksForTheFileName) {
  StringConsole s("   \nBLANKREP\n");
  std::string open_name;
  // The first typed line is blank too, so the question comes twice.
  DiskOpenResult r = s.console.open_disk_file("        ", open_name, DiskMode::create_new);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.file_name, "BLANKREP");
  EXPECT_EQ(s.screen.str(),
            "File name missing or blank - please enter file name\nUNIT 3?    \n"
            "File name missing or blank - please enter file name\nUNIT 3? BLANKREP\n");
  // The name remembered as open is the blank answer: a second blank appends.
  ASSERT_TRUE(s.console.open_disk_file("", open_name, DiskMode::create_new).ok);
  EXPECT_TRUE(fs::exists("BLANKREP"));
}

TEST_F(ChannelFiles, NulBytesReachEveryChannelAndCannotNameAFile) {
  using namespace std::string_literals;
  {
    // The s suffix keeps the whole length of the literal; as a plain C string it would stop at the
    // first NUL.
    StringConsole s("TITLE\0WITH NUL\n5\0\n"s);
    s.console.open_printer();
    std::string open_name;
    ASSERT_TRUE(s.console.open_disk_file("REPORT", open_name, DiskMode::create_new).ok);
    const std::string title = s.console.ask_text(Lines().line(" TITLE? "), 20);
    // The NUL takes up one of the 20 columns: 14 typed characters and 6 blanks.
    EXPECT_EQ(title, "TITLE\0WITH NUL      "s);
    s.console.for_each_channel(kScreen, kPrinter, [&](int channel) {
      // The screen and the printer use up the first blank as carriage control and show one; the
      // disk file keeps both.
      s.console.write_lines(channel, Lines().line(record().blanks(2).text(title)));
    });
    const DiskOpenResult nul = s.console.open_disk_file(
        s.console.ask_text(Lines().line(" NAME? "), 8), open_name, DiskMode::create_new);
    EXPECT_FALSE(nul.ok);
    EXPECT_EQ(nul.file_name, "5\0"s);
    EXPECT_EQ(nul.reason, "INVALID ARGUMENT");
    EXPECT_EQ(open_name, "REPORT");
    EXPECT_EQ(s.screen.str(), "TITLE? TITLE\0WITH NUL\n TITLE\0WITH NUL      \nNAME? 5\0\n"s);
  }
  EXPECT_EQ(file_text("REPORT"), "  TITLE\0WITH NUL      \r\n"s);
  EXPECT_EQ(file_text("LPT1"), " TITLE\0WITH NUL      \n"s);
  // Passed on as a C string, the name would have been cut at the NUL and a file "5" made.
  EXPECT_FALSE(fs::exists("5"));
}

// A report file and a printer that cannot take a byte (both lead to /dev/full): one
// line on the error stream for each, the dialogue goes on, a later report file works.
TEST_F(ChannelFiles, WriteFailuresAreReportedOncePerFile) {
  // Opening /dev/full succeeds and writing to it fails for lack of space, so no output counts as
  // lost until the reports are written.
  fs::create_symlink("/dev/full", "LPT1");
  fs::create_symlink("/dev/full", "REPORT");
  StringConsole s("");
  s.console.open_printer("LPT1", "rigidpave");
  std::string open_name;
  ASSERT_TRUE(s.console.open_disk_file("REPORT", open_name, DiskMode::overwrite).ok);
  EXPECT_FALSE(s.console.output_lost());
  // The second round would repeat both messages if the console did not remember which files had
  // failed. REPORT is named first because the printer's text is held back until the pass ends.
  for (int report = 0; report < 2; ++report) {
    const OutputPass pass(s.console);
    s.console.for_each_channel(kDisk, kPrinter, [&](int channel) {
      s.console.page_eject();
      s.console.write_lines(channel, Lines().line(" FIRST").line(" SECOND"));
    });
  }
  EXPECT_TRUE(s.console.output_lost());
  ASSERT_TRUE(s.console.open_disk_file("GOOD", open_name, DiskMode::overwrite).ok);
  s.console.write_lines(kDisk, Lines().line(" KEPT"));
  s.console.close_disk();
  s.console.close_printer();
  EXPECT_EQ(s.errors.str(),
            "rigidpave: cannot write REPORT: No space left on device\n"
            "rigidpave: cannot write LPT1: No space left on device\n");
  EXPECT_EQ(s.screen.str(), "");
  EXPECT_EQ(file_text("GOOD"), " KEPT\r\n");
}

TEST_F(ChannelFiles, OutputPassReachesThePrinterWhenItEnds) {
  std::ofstream("LPT1") << "EARLIER\n";
  StringConsole s("\n");
  s.console.open_printer();
  {
    const OutputPass pass(s.console);
    s.console.page_eject();
    s.console.write_lines(kPrinter, Lines().line(" ONE"));
    s.console.pause();  // a pause on the screen inside a pass does not split the report
    s.console.write_lines(kPrinter, Lines().line(" TWO"));
    // Still inside the pass, so the printer file must not have grown yet; the closing brace ends
    // the pass and sends the report in one piece.
    EXPECT_EQ(file_text("LPT1"), "EARLIER\n");
  }
  EXPECT_EQ(file_text("LPT1"), "EARLIER\n\fONE\nTWO\n");
  s.console.write_lines(kPrinter, Lines().line(" THREE"));  // outside a pass: at once
  EXPECT_EQ(file_text("LPT1"), "EARLIER\n\fONE\nTWO\nTHREE\n");
  EXPECT_FALSE(s.console.output_lost());
}

// A report that the file system takes only in part (here a file size limit) is taken
// back whole: the printer file keeps what it held and never a piece of a report.
TEST_F(ChannelFiles, ReportThatDoesNotFitLeavesThePrinterFileAsItWas) {
  std::ofstream("LPT1") << "EARLIER\n";
  StringConsole s("");
  s.console.open_printer("LPT1", "flexpave");
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  // The file holds 8 bytes and the report needs 23 more, so a limit of 20 lets only 12 of them in.
  // Only the soft limit is lowered, which allows it to be raised again afterwards.
  small.rlim_cur = 20;
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  {
    const OutputPass pass(s.console);
    s.console.write_lines(kPrinter, Lines().line(" FIRST LINE").line(" SECOND LINE"));
  }
  // The limit holds for the whole process, so it is lifted before anything else is written, and
  // the signal stays ignored until then.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(file_text("LPT1"), "EARLIER\n");
  EXPECT_EQ(s.errors.str(), "flexpave: cannot write LPT1: File too large\n");
  EXPECT_TRUE(s.console.output_lost());
}

}  // namespace
}  // namespace pave
