// The operating-system pause.
#include "flexpave/dialogue/operating_system_pause.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace pave::flex {

namespace {

constexpr std::size_t kCommandLength = 128;

// Runs a command line with /bin/sh -c. Whatever the program has written so far
// is flushed first, so that the command's output follows it on the terminal.
void run_command(const std::string& command) {
  std::cout.flush();
  std::fflush(stdout);
  const int status = std::system(command.c_str());
  (void)status;  // the dialogue goes on whatever the command did
}

}  // namespace

void operating_system_pause(Console& console) {
  console.write_lines(
      kScreen, Lines().line(" Pause - Please enter a blank line (to continue) or a DOS command."));
  std::string command = console.read_line().substr(0, kCommandLength);
  const std::size_t end = command.find_last_not_of(" \t");
  if (end == std::string::npos) return;
  command.erase(end + 1);
  run_command(command);
}

}  // namespace pave::flex
