/*
 * Runs the acnpcn command from its arguments to its exit status. run_acnpcn checks the options
 * first, then loads the aircraft table and adds the aircraft of --aircraft, and then either
 * evaluates a pavement file or computes the ACNs of the aircraft named. Both branches check and
 * prepare the outputs before computing, and end in write_results. Errors go to the error stream,
 * and the first step that fails ends the run with its status.
 */
#include "acnpcn/program/acnpcn_program.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "acnpcn/program/acn_json.hpp"
#include "acnpcn/program/acn_selection.hpp"
#include "common/core/printable_text.hpp"
#include "common/files/installed_data.hpp"
#include "common/files/table_file.hpp"
#include "common/frame/run_outputs.hpp"
#include "common/gear/csv_table.hpp"
#include "common/gear/input_ranges.hpp"
#include "common/version.hpp"

namespace pave::acn {

namespace {

// The long names here are the ones that run_acnpcn passes to line.has and line.value, so renaming
// an option means changing both. The line breaks inside the descriptions are part of the help
// text.
constexpr std::array<OptionSpec, 11> kOptions = {{
    {"table", 't', "FILE",
     "the aircraft table (default: data/aircraft.csv in the working\n"
     "directory, else the table installed with the program)"},
    {"aircraft", 'a', "FILE",
     "also the aircraft that FILE (a design file, say) defines by\n"
     "their gear in [[aircraft]] tables, after those of the table"},
    {"weight", 'w', "LB", "the gross weight of each aircraft, in place of the table's"},
    {"pct-main", 0, "PCT", "the percentage of the gross weight on the main gears"},
    {"tire-pressure", 0, "PSI", "the tire pressure, in place of the table's"},
    {"alpha-set", 0, "SET",
     "the load repetition factors of the flexible ACN: current (the\n"
     "default) or 1983"},
    {"pcn", 'p', "FILE", "evaluate the pavement described in FILE and print its PCN"},
    {"json", 'j', "FILE",
     "write the results as JSON to FILE; - writes them on standard\noutput in place of the text"},
    {"force", 'f', "", "replace an existing JSON file"},
    kHelpOption,
    kVersionOption,
}};

constexpr std::string_view kStatuses =
    "  0  normal end\n"
    "  2  a bad command line, aircraft table, aircraft or pavement file\n"
    "  3  an output could not be written in full\n";

// A number option within the range of its column of the aircraft table, or the
// problem line (without the program name).
struct NumberOption {
  std::optional<double> value;
  std::string problem;
};

// The range is checked in the unit of the table's column and the scale is applied afterwards. For
// --pct-main 95 the check sees 95 percent and the result is 0.95.
NumberOption number_option(const CommandLine& line, std::string_view option, const char* column,
                           double scale) {
  NumberOption result;
  // An option left out gives neither a value nor a problem, which the caller takes as no override.
  if (!line.has(option)) return result;
  const std::string text = line.value(option);
  // The result can be null for a column without a range; then any finite number is accepted and
  // the message names no limits.
  const catalogue::InputRange* range = catalogue::find_input_range(column);
  // A decimal number, as from_chars reads one (no hexadecimal form, no sign "+"),
  // finite and within the column's range.
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing stop with end refuses trailing characters: 170000lb stops at the l. The finite test
  // is needed because from_chars also reads inf and nan. It stands before the range test, since
  // comparisons with nan are false and would let it through.
  if (error != std::errc() || stop != end || !std::isfinite(value) ||
      (range && (value < range->low || value > range->high))) {
    result.problem = "--" + std::string(option) + ": " + printable(text) + " is not a number" +
                     (range ? " from " + catalogue::range_text(*range) : std::string());
    return result;
  }
  result.value = value * scale;
  return result;
}

int fail(std::ostream& errors, const std::string& problem, int status) {
  errors << "acnpcn: " << problem << '\n';
  errors.flush();
  return status;
}

// Writes the text on standard output, or the JSON there for --json -, and the JSON
// file; the exit status.
int write_results(const std::string& text, const Json& json, bool json_on_output,
                  frame::RunOutputs& outputs, std::ostream& out, std::ostream& errors) {
  out << (json_on_output ? json_text(json) : text);
  // Flushing before the test brings out a write error that would otherwise still sit in the
  // buffer.
  out.flush();
  int status = kExitDone;
  if (!out) {
    errors << "acnpcn: cannot write standard output\n";
    status = kExitOutputLost;
  }
  // The JSON file is still written after standard output has failed, so one lost output does not
  // cost the other. Either failure gives the same status.
  if (!outputs.write("--json", json_text(json))) status = kExitOutputLost;
  return status;
}

}  // namespace

const ProgramUsage& acnpcn_usage() {
  // The object is static because callers get a reference to it; it is built once, at the first
  // call.
  static const ProgramUsage usage{
      "acnpcn",
      "Computes the ACN (aircraft classification number) of aircraft on the four\n"
      "standard flexible and rigid subgrades, and the PCN (pavement classification\n"
      "number) of an existing pavement by technical evaluation, by the ICAO ACN-PCN\n"
      "method. AIRCRAFT is an id or a name of the aircraft table, or the name of an\n"
      "aircraft of --aircraft FILE; with no aircraft every one of them is listed with\n"
      "its ACNs.\n",
      kOptions,
      "  aircraft.csv  the aircraft table: the file named by --table, otherwise\n"
      "                data/aircraft.csv in the working directory, otherwise\n"
      "                ../share/" +
          std::string(kDataFolder) +
          "/aircraft.csv beside the folder of the program\n"
          "  FILE          with --pcn, a pavement file (TOML; see the manual page)\n",
      kStatuses,
      "[AIRCRAFT]...",
      "the method, the outputs and the pavement file",
  };
  return usage;
}

int run_acnpcn(int argc, char* argv[], std::ostream& out, std::ostream& errors) {
  const ProgramUsage& usage = acnpcn_usage();
  const CommandLine line = parse_command_line(argc, argv, usage);
  // A status here means the command line has been answered already, and the run ends with it;
  // without one the run goes on.
  if (const std::optional<int> status = answer_command_line(line, usage, out, errors)) {
    return *status;
  }
  // Unlike fail, this adds the hint about --help, for mistakes in the command line itself.
  auto bad_usage = [&](const std::string& problem) {
    errors << "acnpcn: " << problem << '\n' << "Try 'acnpcn --help' for more information.\n";
    errors.flush();
    return kExitBadInput;
  };

  AcnConditions conditions;
  // The order matters: the entries are read by index below. The percentage is the one that is
  // scaled, to a fraction.
  const std::array<NumberOption, 3> numbers = {
      number_option(line, "weight", "max_gross_weight_lb", 1.0),
      number_option(line, "pct-main", "model_pct_on_gears", 0.01),
      number_option(line, "tire-pressure", "tire_pressure_psi", 1.0),
  };
  for (const NumberOption& n : numbers) {
    if (!n.problem.empty()) return bad_usage(n.problem);
  }
  // An empty value leaves the aircraft's own figure from the table in force.
  conditions.weight = numbers[0].value;
  conditions.main_share = numbers[1].value;
  conditions.tire_pressure = numbers[2].value;
  if (line.has("alpha-set")) {
    const std::string set = line.value("alpha-set");
    const std::optional<AlphaSet> named = alpha_set_named(set);
    if (!named) {
      return bad_usage("--alpha-set: " + printable(set) + " is not a set: current or 1983");
    }
    conditions.alpha_set = *named;
  }
  const bool pcn_run = line.has("pcn");
  if (pcn_run) {
    if (!line.operands.empty()) return bad_usage("--pcn takes its aircraft from the pavement file");
    // These options would have no effect in a PCN run, so they are refused and not silently
    // ignored. --alpha-set is not in the list, because the PCN evaluation uses it.
    for (const char* option : {"weight", "pct-main", "tire-pressure"}) {
      if (line.has(option)) {
        return bad_usage("--" + std::string(option) +
                         " is not used with --pcn: the pavement file gives the weights");
      }
    }
  }

  const std::string table_path =
      line.has("table") ? line.value("table")
                        : catalogue::default_table_path(installed_data_file("aircraft.csv"));
  AircraftTable table;
  try {
    table = load_aircraft_table(table_path);
  } catch (const std::exception& e) {
    return fail(errors, printable(e.what()), kExitBadInput);
  }

  // The aircraft a design file defines by their gear, after those of the table.
  if (line.has("aircraft")) {
    const std::string path = line.value("aircraft");
    // This has to happen before select_aircraft, which keeps pointers into the table: adding
    // aircraft later could move the vector and leave them dangling.
    const design_file::ProblemList problems = add_aircraft_of_file(path, table);
    if (!problems.empty()) {
      // Every problem of the file is printed before the run ends, so the user can correct them in
      // one pass.
      for (const design_file::Problem& problem : problems) {
        errors << "acnpcn: " << design_file::format_problem(path, problem) << '\n';
      }
      errors.flush();
      return kExitBadInput;
    }
  }

  const std::string json_path = line.value("json");
  // A dash means standard output, so no file is registered for it and the JSON takes the place of
  // the text.
  const bool json_on_output = json_path == "-";
  frame::RunOutputs outputs("acnpcn", line.has("force"), errors);
  if (!json_on_output) outputs.add("--json", json_path);
  // Collects the files this run reads, each with a name for messages; check_clashes gets the list
  // before any output is written.
  std::vector<RunFile> inputs = {{"the aircraft table", table_path}};
  if (line.has("aircraft")) inputs.push_back({"the aircraft file", line.value("aircraft")});

  if (pcn_run) {
    const std::string path = line.value("pcn");
    const PavementFileResult file = read_pavement_file(path, table);
    if (!file.inputs) {
      for (const design_file::Problem& problem : file.problems) {
        errors << "acnpcn: " << design_file::format_problem(path, problem) << '\n';
      }
      errors.flush();
      return kExitBadInput;
    }
    inputs.push_back({"the pavement file", path});
    // A nonzero status ends the run here, so trouble with an output shows before the evaluation is
    // computed.
    if (const int status = outputs.check_clashes(inputs)) return status;
    if (const int status = outputs.prepare()) return status;
    // The alpha set is the one condition that counts here; the other three were refused with --pcn
    // above.
    const PavementPcn pcn = pavement_pcn(file.inputs->pavement, conditions.alpha_set);
    return write_results(pcn_text(file.inputs->title, file.inputs->pavement, pcn),
                         pcn_json(*file.inputs, pcn, conditions.alpha_set, table_path),
                         json_on_output, outputs, out, errors);
  }

  const AcnSelection selection = select_aircraft(table, line.operands, conditions);
  // This comes before the test of problem, because an unknown key stops the selection before any
  // aircraft is checked. The index points into the operands, so the message quotes the word as
  // typed.
  if (selection.unknown) {
    return fail(errors,
                "unknown aircraft \"" + printable(line.operands[*selection.unknown]) + "\" in " +
                    printable(table_path) + " (acnpcn with no aircraft lists them)",
                kExitBadInput);
  }
  if (!selection.problem.empty()) return fail(errors, printable(selection.problem), kExitBadInput);
  if (const int status = outputs.check_clashes(inputs)) return status;
  if (const int status = outputs.prepare()) return status;

  const std::vector<AcnRow> rows = acn_rows(selection, conditions);
  // The form follows from how the aircraft were chosen, not from their number: one or more names
  // give details, and no name gives the list. The JSON is the same in both cases.
  const std::string text = selection.listing ? acn_list_text(rows, conditions.alpha_set)
                                             : acn_details_text(rows, conditions.alpha_set);
  return write_results(text, acn_json(rows, conditions.alpha_set, table_path), json_on_output,
                       outputs, out, errors);
}

}  // namespace pave::acn
