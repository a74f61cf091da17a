// Reading the command line against a program's option table, the --help text
// written from the table, and what the program prints and returns for --help,
// --version and a bad command line.
#include "common/frame/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/version.hpp"

namespace pave {
namespace {

// A table with two value options sharing a prefix, so that abbreviations can be
// ambiguous, and a help line that runs over two lines.
constexpr OptionSpec kTestOptions[] = {
    {"catalogue", 0, "FILE", "the aircraft catalogue"},
    {"chart", 0, "FILE", "a chart\nof the design"},
    {"force", 'f', "", "replace an existing file"},
    kHelpOption,
    kVersionOption,
};

// The table is built on first use and shared by reference, so a test that needs other fields
// copies it first. Its operands are left unset, which makes a stray argument an error under this
// usage.
const ProgramUsage& test_usage() {
  static const ProgramUsage usage{"testpave", "Designs test pavements.\n", kTestOptions,
                                  "  TEST.ZBX  a catalogue\n", kExitStatusHelp};
  return usage;
}

// Builds an argv like the one main receives: the program name first and a null pointer last, which
// the count leaves out. The strings die when this returns, so nothing a test reads from the
// CommandLine may point into them.
CommandLine parse(std::vector<std::string> arguments, const ProgramUsage& usage = test_usage()) {
  arguments.insert(arguments.begin(), "testpave");
  std::vector<char*> argv;
  // The pointers are taken only after the program name is in place, because inserting it can move
  // the strings.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return parse_command_line(static_cast<int>(arguments.size()), argv.data(), usage);
}

// A program that names operands takes its other arguments, in order, wherever they
// stand among the options; its usage line and the last line of --help say what they
// are and what its manual page describes.
TEST(CommandLine, OperandsOfAProgramThatTakesThem) {
  ProgramUsage usage = test_usage();
  usage.operands = "[AIRCRAFT]...";
  usage.manual_topic = "the method";
  // "A" is missing from the operands because --catalogue takes it as its value. After "--" even
  // "-x" is an operand, not an unknown option.
  const CommandLine line = parse({"B738", "--catalogue", "A", "A333", "--", "-x"}, usage);
  EXPECT_EQ(line.action, CommandLine::Action::run) << line.error;
  EXPECT_EQ(line.value("catalogue"), "A");
  EXPECT_EQ(line.operands, (std::vector<std::string>{"B738", "A333", "-x"}));
  const std::string help = help_text(usage);
  EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: testpave [OPTION]... [AIRCRAFT]...");
  EXPECT_NE(help.find("testpave(1) describes the method.\n"), std::string::npos);
  EXPECT_TRUE(parse({"B738"}).operands.empty());  // refused where none are named
  EXPECT_EQ(parse({"B738"}).action, CommandLine::Action::error);
}

using Action = CommandLine::Action;

// Each row is checked in full, so an option that was not given must read as an empty value and as
// absent. When the same option comes twice, the later value stands.
TEST(CommandLine, AcceptedForms) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string catalogue;
    bool force;
  };
  // "--cat" is enough because --chart shares no more than "--c" with --catalogue. A lone "-" is a
  // value like any other. The stray argument gives way to the --version after it, although on its
  // own it would be refused.
  const Case cases[] = {
      {{}, Action::run, "", false},
      {{"--catalogue", "A.ZBX"}, Action::run, "A.ZBX", false},
      {{"--catalogue=A.ZBX"}, Action::run, "A.ZBX", false},
      {{"--cat", "A.ZBX"}, Action::run, "A.ZBX", false},  // a unique abbreviation
      {{"--catalogue", "A", "--catalogue", "B"}, Action::run, "B", false},
      {{"-f", "--catalogue", "-"}, Action::run, "-", true},
      {{"--force"}, Action::run, "", true},
      {{"--help"}, Action::help, "", false},
      {{"-h"}, Action::help, "", false},
      {{"--version"}, Action::version, "", false},
      {{"-V"}, Action::version, "", false},
      {{"--help", "--bogus"}, Action::help, "", false},  // the first decides
      {{"stray", "--version"}, Action::version, "", false},
  };
  for (const Case& c : cases) {
    const std::string shown = ::testing::PrintToString(c.arguments);
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown << ": " << line.error;
    EXPECT_EQ(line.value("catalogue"), c.catalogue) << shown;
    EXPECT_EQ(line.has("force"), c.force) << shown;
  }
}

TEST(CommandLine, RefusedFormsNameTheProblem) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // An unknown long option is named without its "=3", and in the cluster "-fx" only the letter x
  // is named, since f is known. An empty value counts as a missing one, whether it follows "=" or
  // stands as its own argument. Unlike a stray argument, an unknown option is not overridden by a
  // later --help.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=3"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-fx"}, "unknown option '-x'"},
      {{"--catalogue=A", "-fx"}, "unknown option '-x'"},
      {{"--c", "A"}, "ambiguous option '--c' (--catalogue, --chart)"},
      {{"--catalogue"}, "option '--catalogue' needs a value (FILE)"},
      {{"--catalogue="}, "option '--catalogue' needs a value (FILE)"},
      {{"--catalogue", ""}, "option '--catalogue' needs a value (FILE)"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--force=1"}, "option '--force' takes no value"},
      {{"design.txt"}, "unexpected argument 'design.txt'"},
      {{"--catalogue", "A", "B"}, "unexpected argument 'B'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.action, Action::error) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.error, c.error) << ::testing::PrintToString(c.arguments);
  }
}

// The first parse stops at an error and the next two must not notice: a scanning position or an
// error kept between calls would make them skip arguments or fail.
TEST(CommandLine, EachParseStartsAfresh) {
  EXPECT_EQ(parse({"--bogus"}).action, Action::error);
  EXPECT_EQ(parse({"--catalogue", "A"}).value("catalogue"), "A");
  EXPECT_EQ(parse({}).action, Action::run);
}

// The descriptions start after 24 columns: "      --catalogue FILE" takes 22 and two blanks
// follow. Shorter options are padded to the same column, and the second line of a description is
// indented by 24 blanks.
TEST(CommandLine, HelpListsEveryOptionInAlignedColumns) {
  const std::string text = help_text(test_usage());
  // Searching backwards from position 0 can match only at the very start, so this pins how the
  // text begins.
  EXPECT_EQ(text.rfind("Usage: testpave [OPTION]...\n\nDesigns test pavements.\n", 0), 0u);
  EXPECT_NE(text.find("\n      --catalogue FILE  the aircraft catalogue\n"), std::string::npos);
  EXPECT_NE(text.find("\n      --chart FILE      a chart\n"
                      "                        of the design\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n  -f, --force           replace an existing file\n"), std::string::npos);
  EXPECT_NE(text.find("\n  -h, --help            print this help and exit\n"), std::string::npos);
  EXPECT_NE(text.find("\nFiles:\n  TEST.ZBX  a catalogue\n"), std::string::npos);
  EXPECT_NE(text.find("\nExit status:\n  0  normal end\n"), std::string::npos);
}

// An empty status means that the program should go on to its work, with nothing written; otherwise
// the status is the exit code. Answers go to the output stream and complaints to the error stream.
TEST(CommandLine, AnswersAndStatuses) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string out, errors;
  };
  const Case cases[] = {
      {{"--catalogue", "A"}, std::nullopt, "", ""},
      {{"--version"}, 0, std::string("testpave ") + kVersion + "\n", ""},
      {{"--help"}, 0, help_text(test_usage()), ""},
      {{"--bogus"},
       2,
       "",
       "testpave: unknown option '--bogus'\nTry 'testpave --help' for more information.\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, errors;
    EXPECT_EQ(answer_command_line(parse(c.arguments), test_usage(), out, errors), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(errors.str(), c.errors);
  }
}

TEST(CommandLine, HelpThatCannotBeWrittenEndsWithOutputLost) {
  std::ostringstream out, errors;
  // With badbit set, whatever is written to this stream fails, as on a closed or full standard
  // output. The status must then no longer be the 0 that --help normally gives.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(answer_command_line(parse({"--help"}), test_usage(), out, errors), kExitOutputLost);
  EXPECT_EQ(errors.str(), "testpave: cannot write standard output\n");
}

}  // namespace
}  // namespace pave
