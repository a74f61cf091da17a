// flexpave: design of flexible airport pavements by the CBR method.
#include <unistd.h>

#include <iostream>

#include "common/frame/chart_run.hpp"
#include "flexpave/dialogue/compaction.hpp"
#include "flexpave/dialogue/driver.hpp"
#include "flexpave/dialogue/light_aircraft.hpp"
#include "flexpave/dialogue/stabilized_layers.hpp"
#include "flexpave/dialogue/swelling_subgrade.hpp"
#include "flexpave/program/chart_run.hpp"
#include "flexpave/program/command_line.hpp"
#include "flexpave/program/design_run.hpp"

int main(int argc, char* argv[]) {
  using namespace pave::flex;
  pave::CommandLine line = pave::parse_command_line(argc, argv, flexpave_usage());
  if (const auto problem = pave::chart_file::chart_options_problem(line)) {
    if (line.action == pave::CommandLine::Action::run) {
      line.action = pave::CommandLine::Action::error;
      line.error = *problem;
    }
  }
  if (const auto status = pave::answer_command_line(line, flexpave_usage(), std::cout, std::cerr)) {
    return *status;
  }
  const pave::DesignRunChoice design_run = pave::design_run_choice(line);
  if (!design_run.problem.empty()) {
    pave::CommandLine refused = line;
    refused.action = pave::CommandLine::Action::error;
    refused.error = design_run.problem;
    return *pave::answer_command_line(refused, flexpave_usage(), std::cout, std::cerr);
  }
  if (design_run.options) return run_flex_design(*design_run.options, std::cout, std::cerr);
  if (line.has("chart")) return run_flex_chart(line, std::cerr);
  OptionalResults optional;
  optional.stabilized_layers = stabilized_layers;
  optional.compaction_requirements = compaction_requirements;
  optional.swelling_subgrade_treatment = swelling_subgrade_treatment;
  optional.run_light_design = run_light_design;
  optional.repeat_light_design = repeat_light_design;
  return run_flexpave(std::cin, std::cout, std::cerr, isatty(0) == 0, optional,
                      line.value("catalogue"));
}
