// The command line of the programs. Each program describes its options in one table
// (OptionSpec); the parser hands that table to getopt_long, the --help text is
// written from it, and the tests read it to check the manual page.
//
// Conventions: --help and --version print on standard output and end with status 0;
// an unknown option, a missing or empty option value or a stray argument prints one
// line naming the problem and the hint "Try 'PROGRAM --help' ..." on standard error
// and ends with status 2. With no arguments the program runs its dialogue.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pave {

// One option of a program.
struct OptionSpec {
  std::string_view name;        // long name, without the leading dashes (a string literal:
                                // getopt_long reads it as a C string)
  char short_name = 0;          // one-letter form, 0 for none
  std::string_view value_name;  // the option's value in the usage ("FILE"); empty for a switch
  std::string_view help;        // its description in --help; '\n' starts a further line
};

// The options every program has.
inline constexpr OptionSpec kHelpOption{"help", 'h', "", "print this help and exit"};
inline constexpr OptionSpec kVersionOption{"version", 'V', "", "print the version and exit"};

// What --help prints about a program, besides its options.
struct ProgramUsage {
  std::string_view program;  // "flexpave"
  std::string_view purpose;  // what the program does: lines ending in '\n'
  std::span<const OptionSpec> options;
  std::string files;          // the files it reads and writes: lines ending in '\n'
  std::string_view statuses;  // its exit statuses: lines ending in '\n'
  // What its manual page describes, named on the last line of --help.
  std::string_view manual_describes = "the dialogue";
};

// The exit statuses shared by the programs, as --help lists them.
inline constexpr std::string_view kExitStatusHelp =
    "  0  normal end\n"
    "  1  the input ended before the program did\n"
    "  2  the aircraft catalogue cannot be used, or a bad command line\n"
    "  3  a report or the printer file could not be written in full\n";

inline constexpr int kExitBadUsage = 2;
inline constexpr int kExitOutputLost = 3;

// The command line as read.
struct CommandLine {
  enum class Action { run, help, version, error };
  Action action = Action::run;
  std::map<std::string, std::string, std::less<>> values;  // options given, by long name
  std::string error;  // Action::error: the problem, without the program name

  bool has(std::string_view name) const { return values.find(name) != values.end(); }
  // The value of option `name`, or an empty string when it was not given.
  std::string value(std::string_view name) const;
};

// Reads argv[1..argc-1] with getopt_long against usage.options. The first --help or
// --version seen decides the action; a later repeat of a value option replaces
// the earlier value. getopt_long may reorder argv.
CommandLine parse_command_line(int argc, char* argv[], const ProgramUsage& usage);

// The whole --help text.
std::string help_text(const ProgramUsage& usage);

// Prints what --help, --version or a bad command line asks for and returns the exit
// status with which the program ends; an empty result means: run the program.
// Output that cannot be written to `out` ends with kExitOutputLost.
std::optional<int> answer_command_line(const CommandLine& line, const ProgramUsage& usage,
                                       std::ostream& out, std::ostream& errors);

}  // namespace pave
