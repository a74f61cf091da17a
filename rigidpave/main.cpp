// rigidpave: design of rigid (portland cement concrete) airport pavements.
#include <unistd.h>

#include <iostream>

#include "common/console.hpp"
#include "rigidpave/command_line.hpp"
#include "rigidpave/driver.hpp"

int main(int argc, char* argv[]) {
  const pave::CommandLine line =
      pave::parse_command_line(argc, argv, pave::rigid::rigidpave_usage());
  // A status here ends the program before any console is built; an empty result lets the design
  // start.
  if (const auto status =
          pave::answer_command_line(line, pave::rigid::rigidpave_usage(), std::cout, std::cerr)) {
    return *status;
  }
  // The last argument is true when standard input is not a terminal, as with piped answers.
  pave::Console console(std::cin, std::cout, std::cerr, isatty(0) == 0);
  return pave::rigid::run_rigidpave(console, line.value("catalogue"));
}
