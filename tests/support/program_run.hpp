// Runs a built program in the working directory with no input and a time limit, so
// that a program that waits or loops fails its test instead of stalling the run.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pave::testing_support {

struct ProgramRun {
  bool ended = false;  // false: killed at the time limit
  int exit_status = -1;
  std::string screen;  // standard output
  std::string errors;  // standard error
};

inline std::string whole_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Standard input is /dev/null; standard output and error are caught in the files
// .screen and .stderr of the working directory.
// `arguments` follow the program name on its command line.
inline ProgramRun run_program(const std::string& program,
                              std::chrono::seconds limit = std::chrono::seconds(30),
                              const std::vector<std::string>& arguments = {}) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, ".screen", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, ".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  ProgramRun run;
  const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool killed = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  run.ended = !killed && WIFEXITED(status);
  run.exit_status = run.ended ? WEXITSTATUS(status) : -1;
  run.screen = whole_file(".screen");
  run.errors = whole_file(".stderr");
  return run;
}

}  // namespace pave::testing_support
