// rigidpave: design of rigid (portland cement concrete) airport pavements.
#include <unistd.h>

#include <iostream>

#include "common/console/console.hpp"
#include "common/frame/chart_run.hpp"
#include "rigidpave/dialogue/driver.hpp"
#include "rigidpave/program/chart_run.hpp"
#include "rigidpave/program/command_line.hpp"
#include "rigidpave/program/design_run.hpp"

int main(int argc, char* argv[]) {
  pave::CommandLine line = pave::parse_command_line(argc, argv, pave::rigid::rigidpave_usage());
  if (const auto problem = pave::chart_file::chart_options_problem(line)) {
    if (line.action == pave::CommandLine::Action::run) {
      line.action = pave::CommandLine::Action::error;
      line.error = *problem;
    }
  }
  if (const auto status =
          pave::answer_command_line(line, pave::rigid::rigidpave_usage(), std::cout, std::cerr)) {
    return *status;
  }
  const pave::DesignRunChoice design_run = pave::design_run_choice(line);
  if (!design_run.problem.empty()) {
    pave::CommandLine refused = line;
    refused.action = pave::CommandLine::Action::error;
    refused.error = design_run.problem;
    return *pave::answer_command_line(refused, pave::rigid::rigidpave_usage(), std::cout,
                                      std::cerr);
  }
  if (design_run.options) {
    return pave::rigid::run_rigid_design(*design_run.options, std::cout, std::cerr);
  }
  if (line.has("chart")) return pave::rigid::run_rigid_chart(line, std::cerr);
  pave::Console console(std::cin, std::cout, std::cerr, isatty(0) == 0);
  return pave::rigid::run_rigidpave(console, line.value("catalogue"));
}
