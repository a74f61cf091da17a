// A paveweb server started for a test: the built program with --port 0 and the
// source tree's catalogues, its address read from the line it prints, stopped with
// SIGTERM when the test ends (unless the test stops it itself).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pave::testing_support {

class ServedPage {
 public:
  // `sigint_ignored`: the server inherits SIGINT ignored, as a program started in
  // the background by a script does.
  explicit ServedPage(std::vector<std::string> arguments = {}, bool sigint_ignored = false) {
    std::vector<std::string> all{PAVEWEB_PROGRAM, "--port", "0", "--catalogue-dir",
                                 std::string(PAVE_SOURCE_DIR) + "/data"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    struct sigaction kept {};
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    if (sigint_ignored) sigaction(SIGINT, &ignored, &kept);
    const int spawned = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ);
    if (sigint_ignored) sigaction(SIGINT, &kept, nullptr);
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    if (spawned != 0) pid_ = -1;
    first_line_ = read_line(out[0]);
    close(out[0]);
    std::smatch m;
    if (std::regex_search(first_line_, m, std::regex(R"(http://(\S+):(\d+)/)"))) {
      host_ = m[1];
      port_ = std::stoi(m[2]);
    }
  }
  ~ServedPage() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServedPage(const ServedPage&) = delete;
  ServedPage& operator=(const ServedPage&) = delete;

  int port() const { return port_; }
  const std::string& host() const { return host_; }
  const std::string& first_line() const { return first_line_; }

  // Sends `signal` and waits (at most `limit`) for the end: the exit status, or
  // nothing when the server did not end by itself.
  std::optional<int> stop(int signal, std::chrono::seconds limit = std::chrono::seconds(10)) {
    kill(pid_, signal);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
  }

 private:
  static std::string read_line(int fd) {
    std::string line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t pid_ = -1;
  int port_ = -1;
  std::string host_;
  std::string first_line_;
};

}  // namespace pave::testing_support
