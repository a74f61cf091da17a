// The command line of make_catalogues, read with getopt_long, and its --help text.
//
// --help and --version print on standard output; an unknown option, a missing or
// empty option value, a --threads value that is not a whole number from 1 to 1024,
// an --only list with an empty id, --only together with --all and a stray argument
// are reported as one line and the hint "Try 'make_catalogues
// --help' ..." on standard error (exit status 2).
#pragma once

#include <string>

#include "tools/catalogue_selection.hpp"

namespace pave::catalogue {

struct ToolOptions {
  std::string csv;  // empty: the default table (common/files/table_file.hpp)
  std::string out_dir = ".";
  unsigned threads = 0;  // 0: one per processor
  bool markdown = false;
  bool quiet = false;
  RowSelection rows;  // --only, --all
};

struct ToolCommandLine {
  enum class Action { run, help, version, error };
  Action action = Action::run;
  ToolOptions options;
  std::string error;  // Action::error: the problem, without the program name
};

// Reads argv[1..argc-1]; the first --help, --version or error decides the action, a
// repeated option replaces the earlier value. getopt_long may reorder argv.
ToolCommandLine parse_tool_command_line(int argc, char* argv[]);

std::string tool_help_text();

inline constexpr int kMaxThreads = 1024;

}  // namespace pave::catalogue
