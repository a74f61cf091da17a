/*
 * Turns argv into a CommandLine and answers it, with one option table driving the getopt_long
 * arrays, the error messages and the help text. parse_command_line prints nothing: it records an
 * action, the values or a problem, and stops at the first error, --help or --version.
 * answer_command_line then does the printing and picks the exit status, or returns nothing when
 * the program should run. The parser works through the global state of getopt_long, so two parses
 * must not run at the same time.
 */
#include "common/frame/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/version.hpp"

namespace pave {

namespace {

// getopt_long reports an option by its `val`: the short name where there is one,
// otherwise kLongOnly + the option's index in the table.
constexpr int kLongOnly = 256;

// Undoes the numbering of parse_command_line: 259 is options[3], while a value below 256 is looked
// up as a short name. An option with a short name is therefore never reported by its index.
const OptionSpec* option_for(int val, std::span<const OptionSpec> options) {
  if (val >= kLongOnly) {
    const std::size_t index = static_cast<std::size_t>(val - kLongOnly);
    return index < options.size() ? &options[index] : nullptr;
  }
  for (const OptionSpec& option : options) {
    if (option.short_name != 0 && option.short_name == val) return &option;
  }
  return nullptr;
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// The message for an argument that getopt_long did not take. `optopt_value` is 0
// for an unknown or ambiguous long option (then `argument` is that argument), the
// `val` of one of the options for a switch given a value (--help=x), and otherwise
// the unknown letter of a short option.
std::string refused_option(std::string_view argument, int optopt_value,
                           std::span<const OptionSpec> options) {
  // Zero has to be ruled out first, since it marks an unknown or ambiguous long option and matches
  // no table entry.
  if (const OptionSpec* option = optopt_value != 0 ? option_for(optopt_value, options) : nullptr) {
    return "option " + quoted("--" + std::string(option->name)) + " takes no value";
  }
  if (optopt_value != 0) {
    return "unknown option " + quoted(std::string("-") + static_cast<char>(optopt_value));
  }
  // For "--ca=x" the typed part is "--ca" and the prefix "ca", which is compared with the start of
  // each long name. The min keeps substr from throwing on an argument shorter than two characters.
  const std::string_view typed = argument.substr(0, argument.find('='));
  const std::string_view prefix = typed.substr(std::min<std::size_t>(2, typed.size()));
  std::string candidates;
  int count = 0;
  for (const OptionSpec& option : options) {
    if (option.name.rfind(prefix, 0) != 0) continue;
    candidates += (count++ == 0 ? "--" : ", --") + std::string(option.name);
  }
  // Two or more matches mean the abbreviation was ambiguous, and the message lists them, as in
  // "--chart, --csv" for "--c".
  if (count > 1) return "ambiguous option " + quoted(typed) + " (" + candidates + ")";
  return "unknown option " + quoted(typed);
}

std::string needs_value(const OptionSpec& option) {
  return "option " + quoted("--" + std::string(option.name)) + " needs a value (" +
         std::string(option.value_name) + ")";
}

// The left column of an option in --help: "  -h, --help" or "      --catalogue FILE".
std::string option_column(const OptionSpec& option) {
  // Six blanks are as wide as "  -h, ", so the long names line up whether or not there is a short
  // one.
  std::string column =
      option.short_name != 0 ? std::string("  -") + option.short_name + ", " : std::string(6, ' ');
  column += "--" + std::string(option.name);
  if (!option.value_name.empty()) column += " " + std::string(option.value_name);
  return column;
}

}  // namespace

std::string CommandLine::value(std::string_view name) const {
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

CommandLine parse_command_line(int argc, char* argv[], const ProgramUsage& usage) {
  const std::span<const OptionSpec> options = usage.options;
  std::vector<struct option> long_options;
  std::string short_options = ":";  // ':' first: a missing value is reported as ':'
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionSpec& entry = options[i];
    const bool takes_value = !entry.value_name.empty();
    const int val = entry.short_name != 0 ? entry.short_name : kLongOnly + static_cast<int>(i);
    // The pointer goes into the caller's table without a copy, so each name must end in a NUL and
    // outlive the scan. With a null flag pointer, getopt_long returns val itself.
    long_options.push_back(
        {entry.name.data(), takes_value ? required_argument : no_argument, nullptr, val});
    // A switch adds just its letter and an option with a value adds a colon too, so h, V and a
    // valued c would give ":hVc:".
    if (entry.short_name != 0) {
      short_options += entry.short_name;
      if (takes_value) short_options += ':';
    }
  }
  // getopt_long finds the end of the table by this all-zero entry; without it the search would run
  // past the array.
  long_options.push_back({nullptr, 0, nullptr, 0});

  CommandLine line;
  // Returns a copy of the line, which still holds the values read before the problem; callers must
  // look at the action first.
  const auto fail = [&line](std::string problem) {
    line.action = CommandLine::Action::error;
    line.error = std::move(problem);
    return line;
  };
  optind = 0;  // a fresh scan, also when the parser ran before
  opterr = 0;  // the messages are written here
  for (;;) {
    const int val = getopt_long(argc, argv, short_options.c_str(), long_options.data(), nullptr);
    if (val == -1) break;
    // After a refused long option optind has already moved past it, so the argument is at optind -
    // 1. For a short option optopt is set and the argument goes unused.
    if (val == '?') return fail(refused_option(argv[optind - 1], optopt, options));
    if (val == ':') {
      const OptionSpec* option = option_for(optopt, options);
      return fail(option != nullptr ? needs_value(*option) : "an option needs a value");
    }
    const OptionSpec* option = option_for(val, options);
    if (option == nullptr) return fail("unknown option");
    // Returning here leaves the rest of argv unread, so a mistake after --help is not reported,
    // but one before it is.
    if (option->name == kHelpOption.name || option->name == kVersionOption.name) {
      line.action = option->name == kHelpOption.name ? CommandLine::Action::help
                                                     : CommandLine::Action::version;
      return line;
    }
    const std::string value = optarg != nullptr ? optarg : "";
    // getopt_long accepts "--chart=" and an empty argument as values, so emptiness is caught here.
    // A switch is stored with an empty string, which makes has() the way to ask for it.
    if (!option->value_name.empty() && value.empty()) return fail(needs_value(*option));
    line.values[std::string(option->name)] = value;
  }
  // Once the scan ends, optind is at the first argument that is not an option, and the programs
  // take none.
  if (optind < argc) return fail("unexpected argument " + quoted(argv[optind]));
  return line;
}

std::string help_text(const ProgramUsage& usage) {
  std::string text = "Usage: " + std::string(usage.program) + " [OPTION]...\n\n";
  text += usage.purpose;
  text += "\nOptions:\n";
  // The widest column has to be known before any line is written, hence two passes over the
  // options.
  std::size_t width = 0;
  for (const OptionSpec& option : usage.options) {
    width = std::max(width, option_column(option).size());
  }
  for (const OptionSpec& option : usage.options) {
    std::string column = option_column(option);
    // With "      --catalogue FILE" as the widest at 22 characters, every description starts after
    // 24.
    column.resize(width + 2, ' ');
    std::string_view help = option.help;
    for (;;) {
      const std::size_t end = help.find('\n');
      text += column + std::string(help.substr(0, end)) + "\n";
      // The last piece has no newline, and substr with npos has already taken all of it; earlier
      // pieces are cut off and the next gets a blank left column.
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
      column.assign(width + 2, ' ');
    }
  }
  text += "\nFiles:\n" + usage.files;
  text += "\nExit status:\n" + std::string(usage.statuses);
  text += "\nThe manual page ";
  text += usage.program;
  text += "(1) describes ";
  text += usage.manual_describes;
  text += ".\n";
  return text;
}

std::optional<int> answer_command_line(const CommandLine& line, const ProgramUsage& usage,
                                       std::ostream& out, std::ostream& errors) {
  const std::string program(usage.program);
  switch (line.action) {
    case CommandLine::Action::run:
      return std::nullopt;
    case CommandLine::Action::error:
      errors << program << ": " << line.error << '\n'
             << "Try '" << program << " --help' for more information.\n";
      errors.flush();
      return kExitBadUsage;
    case CommandLine::Action::help:
      out << help_text(usage);
      break;
    case CommandLine::Action::version:
      out << program << ' ' << kVersion << '\n';
      break;
  }
  // Buffered text may fail only when it is flushed, so the stream is tested after the flush;
  // otherwise a full disk could still end with status 0.
  out.flush();
  if (!out) {
    errors << program << ": cannot write standard output\n";
    return kExitOutputLost;
  }
  return 0;
}

}  // namespace pave
