#include "common/frame/program_main.hpp"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "common/files/installed_data.hpp"
#include "common/frame/chart_run.hpp"
#include "common/version.hpp"

namespace pave::frame {

namespace {

// The lines of --help after "the illustrative sample installed with the program":
// where the program looks for it, and, where there is no file (a program run from
// its build folder has no installed data beside it), that it is not there and where
// the source tree keeps it, so that help never names a missing file as the sample.
std::string installed_sample_lines(const std::string& catalogue) {
  const std::string indent = "              ";
  const std::string sample = installed_data_file(catalogue);
  if (sample.empty()) {
    return ",\n" + indent + "../share/" + kDataFolder + "/" + catalogue +
           " beside the folder of the program,\n" + indent +
           "not looked for as the program's own location cannot be read\n";
  }
  std::error_code error;
  if (std::filesystem::is_regular_file(sample, error)) return ":\n" + indent + sample + "\n";
  return ", looked for at\n" + indent + sample + "\n" + indent +
         "and not there (a program run from its build folder has none;\n" + indent +
         "the source tree's sample is data/" + catalogue + ")\n";
}

}  // namespace

ProgramUsage program_usage(const Program& program) {
  const std::string catalogue(program.catalogue_file);
  return ProgramUsage{
      program.name,
      program.purpose,
      kProgramOptions,
      "  " + catalogue +
          "  the aircraft catalogue: the file named by --catalogue, otherwise\n"
          "              " +
          catalogue +
          " in the working directory, otherwise the illustrative\n"
          "              sample installed with the program" +
          installed_sample_lines(catalogue) +
          "  LPT1        the printer file in the working directory; printed reports are\n"
          "              appended to it (print it with lp LPT1)\n" +
          std::string(program.report_files),
      kDesignRunExitStatusHelp,
  };
}

int run(const Program& program, int argc, char* argv[]) {
  const ProgramUsage usage = program_usage(program);
  CommandLine line = parse_command_line(argc, argv, usage);
  if (const auto problem = chart_file::chart_options_problem(line)) {
    if (line.action == CommandLine::Action::run) {
      line.action = CommandLine::Action::error;
      line.error = *problem;
    }
  }
  if (const auto status = answer_command_line(line, usage, std::cout, std::cerr)) {
    return *status;
  }
  const DesignRunChoice design_run = design_run_choice(line);
  if (!design_run.problem.empty()) {
    CommandLine refused = line;
    refused.action = CommandLine::Action::error;
    refused.error = design_run.problem;
    return *answer_command_line(refused, usage, std::cout, std::cerr);
  }
  if (design_run.options) return run_design(program, *design_run.options, std::cout, std::cerr);
  if (line.has("chart")) return chart_file::run_chart(program, line, std::cerr);
  return program.dialogue(line.value("catalogue"));
}

}  // namespace pave::frame
