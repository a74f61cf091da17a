/*
 * Carries one run from the command line to the exit status. The table is read, narrowed to the
 * selected rows and turned into records; both files are then composed in memory, put into the
 * folder together, and only after that reported on. A failure at any of these stages becomes one
 * message and a status, with bad input kept apart from a failed run.
 */
#include "tools/catalogue_tool.hpp"

#include <algorithm>
#include <exception>
#include <sstream>
#include <thread>
#include <vector>

#include "common/core/printable_text.hpp"
#include "common/gear/csv_table.hpp"
#include "common/gear/gear_model.hpp"
#include "common/files/table_file.hpp"
#include "common/version.hpp"
#include "tools/catalogue_files.hpp"
#include "tools/catalogue_selection.hpp"
#include "tools/catalogue_writer.hpp"
#include "tools/command_line.hpp"

namespace pave::catalogue {
namespace {

constexpr const char* kProgram = "make_catalogues";

// Hands the status back so that a caller can write its message and leave in one statement.
int report(std::ostream& errors, int status, const std::string& message) {
  errors << kProgram << ": " << printable(message) << '\n';
  errors.flush();
  return status;
}

// Output on standard output is checked too: a report that was lost is a failure.
int finish_output(std::ostream& out, std::ostream& errors) {
  // A buffered write may fail only when it is pushed out, so the stream state is tested after the
  // flush.
  out.flush();
  if (!out) return report(errors, kExitFailed, "cannot write standard output");
  return kExitDone;
}

}  // namespace

int run_catalogue_tool(int argc, char* argv[], std::ostream& out, std::ostream& errors,
                       const std::string& installed_table) {
  const ToolCommandLine line = parse_tool_command_line(argc, argv);
  switch (line.action) {
    case ToolCommandLine::Action::error:
      report(errors, kExitBadInput, line.error);
      errors << "Try '" << kProgram << " --help' for more information.\n";
      errors.flush();
      return kExitBadInput;
    case ToolCommandLine::Action::help:
      out << tool_help_text();
      return finish_output(out, errors);
    case ToolCommandLine::Action::version:
      out << kProgram << ' ' << kVersion << '\n';
      return finish_output(out, errors);
    case ToolCommandLine::Action::run:
      break;
  }
  const ToolOptions& options = line.options;
  const std::string csv_path =
      options.csv.empty() ? default_table_path(installed_table) : options.csv;
  // Zero stands for "not given". hardware_concurrency may itself return 0 when the count is
  // unknown, hence the floor of 1.
  const unsigned threads =
      options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());

  // The order counts: names[0] is paired with the flexible text below and names[1] with the rigid
  // one.
  const std::vector<std::string> names = {"FCRAFT.ZBX", "RCRAFT.ZBX"};
  Catalogues cat;
  try {
    std::istringstream in(read_table_file(csv_path));
    const AircraftTableModels models =
        select_rows(read_aircraft_models(CsvTable::read(in, csv_path)), options.rows, csv_path);
    // The plate solutions take seconds: a folder that cannot take the files is
    // reported before them.
    check_files_replaceable(options.out_dir, names);
    // Only --all lifts the limits; a fleet chosen with --only must still fit the dialogue.
    cat = build_catalogues(models, csv_path, threads, options.rows.kind != RowSelection::Kind::all);
  } catch (const WriteError& e) {
    return report(errors, kExitFailed, e.what());
  } catch (const TableFileError& e) {
    std::string message = e.what();
    // The hint is added only when the default search ended at the working directory's table. With
    // --csv the user named the file, and the plain message is enough.
    if (options.csv.empty() && csv_path == kSourceTreeTable && !installed_table.empty()) {
      message += "; nor is there an installed table " + installed_table + "; name one with --csv";
    }
    return report(errors, kExitBadInput, message);
  } catch (const CsvError& e) {
    return report(errors, kExitBadInput, e.what());
  } catch (const std::exception& e) {
    // This handler must stay last, since WriteError also derives from std::exception. What arrives
    // here, such as a lack of memory, is a failed run and not bad input.
    return report(errors, kExitFailed, e.what());
  }

  std::ostringstream flexible_text;
  std::ostringstream rigid_text;
  write_flexible_file(flexible_text, cat);
  write_rigid_file(rigid_text, cat);
  try {
    replace_files_together(options.out_dir,
                           {{names[0], flexible_text.str()}, {names[1], rigid_text.str()}});
  } catch (const WriteError& e) {
    return report(errors, kExitFailed, e.what());
  }

  // --quiet takes precedence over --markdown, and the output stream is still checked at the end.
  if (!options.quiet) {
    if (options.markdown) {
      write_markdown_report(out, cat);
    } else {
      write_report(out, cat);
      out << "\nWrote " << options.out_dir << "/FCRAFT.ZBX and " << options.out_dir
          << "/RCRAFT.ZBX from " << csv_path << "\n";
    }
  }
  return finish_output(out, errors);
}

}  // namespace pave::catalogue
