/*
 * Parses the tool's arguments into a ToolCommandLine and composes the help text, both from the
 * table kOptions. The parser derives the getopt_long tables from it and maps each returned value
 * back to its row, so a new option needs a row there and its handling in the loop. The first
 * problem, or --help or --version, ends the scan, and errors go back as text for the caller to
 * print. getopt_long keeps its state in global variables, so two parses must not run at the same
 * time.
 */
#include "tools/command_line.hpp"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "common/gear/gear_model.hpp"
#include "common/gear/input_ranges.hpp"
#include "common/files/table_file.hpp"
#include "common/version.hpp"

namespace pave::catalogue {
namespace {

// One option: its getopt_long entry and its line in --help.
struct OptionSpec {
  const char* name;
  char short_name;         // 0: long form only
  const char* value_name;  // nullptr for a switch
  const char* help;        // '\n' continues on the next line of --help
};

// Joined at run time from the shared path constants, which is why the constexpr table holds a null
// help text for --csv and tool_help_text calls this function instead.
std::string csv_help() {
  return std::string("the aircraft table (default: ") + kSourceTreeTable +
         " below the\n"
         "working directory, else the aircraft.csv installed with\n"
         "the program, in ../share/" +
         kDataFolder + "/ beside\nthe folder of the program)";
}

constexpr OptionSpec kOptions[] = {
    {"csv", 0, "FILE", nullptr},  // its help names the installed table: csv_help()
    {"out-dir", 0, "DIR", "where FCRAFT.ZBX and RCRAFT.ZBX are written (default: .)"},
    {"threads", 0, "N",
     "worker threads for the plate solutions, 1 to 1024\n(default: one per processor)"},
    {"only", 0, "ID,...",
     "write only the rows of these ids (a project's fleet),\nin both files, \"LIGHT AC\" first: "
     "at most 29 more\ntypes, for the dialogue"},
    {"all", 0, nullptr,
     "write every catalogued row into both files, without\nthe dialogue's limits of 30 and 50 "
     "types (a catalogue\nfor design and chart files)"},
    {"markdown", 0, nullptr, "print the fit residuals as a Markdown table instead of\nthe report"},
    {"quiet", 0, nullptr, "print nothing but errors"},
    {"help", 'h', nullptr, "print this help and exit"},
    {"version", 'V', nullptr, "print the version and exit"},
};

// 256 lies above the character codes used as short names, so the two kinds of value cannot
// collide. --threads, at index 2, is returned as 258, while --help is returned as 'h'.
constexpr int kLongOnly = 256;  // getopt_long value of kOptions[i] without a short name

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

const OptionSpec* option_for(int value) {
  // The upper bound keeps a value that belongs to no row from indexing past the table.
  if (value >= kLongOnly && value - kLongOnly < int(std::size(kOptions))) {
    return &kOptions[value - kLongOnly];
  }
  for (const OptionSpec& o : kOptions) {
    if (o.short_name != 0 && o.short_name == value) return &o;
  }
  return nullptr;
}

// Tells apart the cases behind a '?' from getopt_long. For "--quiet=1" optopt holds the value of a
// known switch; for "-x" it holds the unknown letter; for an unknown long name it is 0, and the
// typed word is quoted up to its '=', so "--colour=red" is reported as "--colour".
std::string refused(const char* argument, int optopt_value) {
  if (const OptionSpec* o = optopt_value != 0 ? option_for(optopt_value) : nullptr) {
    return "option " + quoted(std::string("--") + o->name) + " takes no value";
  }
  if (optopt_value != 0) return "unknown option " + quoted(std::string("-") + char(optopt_value));
  const std::string typed(argument);
  return "unknown option " + quoted(typed.substr(0, typed.find('=')));
}

std::string needs_value(const OptionSpec& o) {
  return "option " + quoted(std::string("--") + o.name) + " needs a value (" + o.value_name + ")";
}

bool read_threads(const std::string& text, unsigned& threads) {
  // Accepting digits only keeps out the signs, blanks and trailing text that atoi would let pass.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // Four digits keep atoi within the range of int. The limit is on length, not value, so "0016" is
  // read as 16 and "00016" is refused.
  if (text.size() > 4) return false;
  const int n = std::atoi(text.c_str());
  if (n < 1 || n > kMaxThreads) return false;
  threads = unsigned(n);
  return true;
}

}  // namespace

ToolCommandLine parse_tool_command_line(int argc, char* argv[]) {
  std::vector<option> long_options;
  std::string short_options = ":";  // a missing value is reported as ':'
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    const OptionSpec& o = kOptions[i];
    const int value = o.short_name != 0 ? o.short_name : kLongOnly + int(i);
    long_options.push_back(
        {o.name, o.value_name ? required_argument : no_argument, nullptr, value});
    // The short names in the table belong to switches. One that takes a value would also need a
    // ':' appended after its letter.
    if (o.short_name != 0) short_options += o.short_name;
  }
  // getopt_long finds the end of the array by this entry of zeros.
  long_options.push_back({nullptr, 0, nullptr, 0});

  ToolCommandLine line;
  auto fail = [&line](const std::string& problem) {
    line.action = ToolCommandLine::Action::error;
    line.error = problem;
    return line;
  };
  bool saw_all = false;
  bool saw_only = false;
  // Zero rather than 1 makes the GNU getopt_long reset its internal state as well, which matters
  // when one process parses several command lines.
  optind = 0;  // a fresh scan, also after an earlier one
  opterr = 0;  // the messages are written by the caller
  for (;;) {
    const int value = getopt_long(argc, argv, short_options.c_str(), long_options.data(), nullptr);
    if (value == -1) break;
    if (value == '?') return fail(refused(argv[optind - 1], optopt));
    // For a missing value getopt_long returns ':' itself, and the option concerned is found in
    // optopt.
    const OptionSpec* o = option_for(value == ':' ? optopt : value);
    if (o == nullptr) return fail("unknown option " + quoted(argv[optind - 1]));
    if (value == ':') return fail(needs_value(*o));
    const std::string name = o->name;
    // optarg is null for a switch, and a std::string must not be built from a null pointer.
    const std::string arg = optarg ? optarg : "";
    // "--csv=" reaches this point with an empty value, which getopt_long accepts; it is refused
    // like a missing one.
    if (o->value_name && arg.empty()) return fail(needs_value(*o));
    // Takes effect at once, so what follows is not examined: "--help --bogus" prints the help,
    // while "--bogus --help" is an error.
    if (name == "help") {
      line.action = ToolCommandLine::Action::help;
      return line;
    }
    if (name == "version") {
      line.action = ToolCommandLine::Action::version;
      return line;
    }
    // A repeated option replaces its earlier value: "--csv a --csv b" reads b. The same holds for
    // --only, because read_row_ids clears the list first.
    if (name == "csv") line.options.csv = arg;
    if (name == "out-dir") line.options.out_dir = arg;
    if (name == "markdown") line.options.markdown = true;
    if (name == "quiet") line.options.quiet = true;
    // rows.kind keeps only the later of --all and --only, so both sightings are recorded to detect
    // the conflict in either order.
    saw_all = saw_all || name == "all";
    saw_only = saw_only || name == "only";
    if (name == "all") line.options.rows.kind = RowSelection::Kind::all;
    if (name == "only") {
      if (!read_row_ids(arg, line.options.rows.ids)) {
        return fail("option '--only' needs row ids separated by commas, found \"" + arg + "\"");
      }
      line.options.rows.kind = RowSelection::Kind::only;
    }
    if (name == "threads" && !read_threads(arg, line.options.threads)) {
      return fail("option '--threads' needs a whole number from 1 to " +
                  std::to_string(kMaxThreads) + ", found \"" + arg + "\"");
    }
  }
  // When the scan ends, optind points at the first argument that is not an option; the tool takes
  // none.
  if (optind < argc) return fail("unexpected argument " + quoted(argv[optind]));
  if (saw_all && saw_only) return fail("options '--only' and '--all' exclude each other");
  return line;
}

std::string tool_help_text() {
  std::string text =
      "Usage: make_catalogues [OPTION]...\n"
      "\n"
      "Reads a table of aircraft gear data and writes the aircraft data files\n"
      "FCRAFT.ZBX (flexpave) and RCRAFT.ZBX (rigidpave) in the formats the programs\n"
      "read, with a \"LIGHT AC\" entry first. The columns of the table are described\n"
      "in the README beside the shipped aircraft.csv (data/README.md).\n"
      "\n"
      "Flexible records: ESWL factors at depths 0..90 in by equal Boussinesq\n"
      "deflection (Poisson's ratio 0.5), load-repetition curve from the wheels of one\n"
      "gear, contact area = wheel load / tire pressure, pass-to-coverage ratios,\n"
      "minimum surface and base class by gear type and weight.\n"
      "Rigid records: stress coefficients a, b, c of sigma h^2 / P = a + b ln l +\n"
      "c (ln l)^2, fitted over l = 20..80 in to the free-edge stress of a plate on a\n"
      "dense-liquid foundation (gear parallel to the edge, and rotated for\n"
      "dual-tandem gears).\n"
      "\n"
      "The method, the records and the fit residuals are printed on standard output.\n"
      "\n"
      "Options:\n";
  for (const OptionSpec& o : kOptions) {
    // The six blanks are as wide as "  -h, ", so the long names line up with or without a short
    // one.
    std::string column = o.short_name ? std::string("  -") + o.short_name + ", " : "      ";
    column += std::string("--") + o.name + (o.value_name ? std::string(" ") + o.value_name : "");
    // An option with its value name must stay below 22 characters: resize would cut a longer one,
    // and one of exactly 22 would touch its help text.
    column.resize(22, ' ');
    const std::string help = o.help ? o.help : csv_help();
    // Each '\n' in the help starts a new line under 22 blanks, so the three in csv_help give four
    // lines. The loop ends after the piece that has no '\n' behind it.
    for (std::size_t start = 0;;) {
      const std::size_t end = help.find('\n', start);
      text += column + help.substr(start, end - start) + "\n";
      if (end == std::string::npos) break;
      start = end + 1;
      column.assign(22, ' ');
    }
  }
  text +=
      "\n"
      "Accepted values of a catalogued row (a row outside them is refused):\n";
  // The limits are taken from input_ranges() rather than typed here, so the help follows a change
  // made there.
  for (const InputRange& r : input_ranges()) {
    std::string column = std::string("  ") + r.column;
    column.resize(26, ' ');  // the width of "  model_wheels_per_gear"
    text += column + range_text(r) + "\n";
  }
  text += "  model_wheels_per_gear   1, 2, 4 or 6\n";
  char print[320];
  // The largest area is computed from the largest radius, so the two figures cannot disagree. The
  // text must fit in 319 characters, beyond which snprintf cuts it.
  std::snprintf(print, sizeof print,
                "  tire print              %.0f sq in to a radius of %.0f in (%.0f sq in), the\n"
                "                          wheel load (gross weight x share on the gears /\n"
                "                          main-gear wheels) over the tire pressure\n",
                kMinContactArea, kMaxContactRadius,
                std::numbers::pi * kMaxContactRadius * kMaxContactRadius);
  text += print;
  text +=
      "\n"
      "Files:\n"
      "  DIR/FCRAFT.ZBX, DIR/RCRAFT.ZBX\n"
      "      written together: each is first written in full to a temporary file,\n"
      "      DIR/.FCRAFT.ZBX.new-XXXXXX and DIR/.RCRAFT.ZBX.new-XXXXXX, then both\n"
      "      are renamed into place. After a failure, an interrupt or a termination\n"
      "      signal DIR holds both earlier files and no temporary file (the message\n"
      "      says so should a file fail to be put back); only an uncatchable kill\n"
      "      can leave a temporary file, or, in the instant between the two\n"
      "      renames, a new FCRAFT.ZBX beside an old RCRAFT.ZBX.\n"
      "\n"
      "Exit status:\n"
      "  0  both files written (or --help, --version printed)\n"
      "  1  the files could not be written (DIR keeps its earlier files), or the\n"
      "     report could not be written to standard output\n"
      "  2  bad command line; or the table cannot be read, is malformed, or has a\n"
      "     catalogued row that is refused (the message names its file and line)\n";
  return text;
}

}  // namespace pave::catalogue
