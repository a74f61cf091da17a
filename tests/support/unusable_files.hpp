// Things of a catalogue's name that are no catalogue a program can read: each case
// makes one under a given name and says what the opener or the reader reports.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pave::testing_support {

struct UnusableFile {
  const char* kind;
  std::function<void(const std::string& name)> make;
  const char* reason;
  bool refused_at_open;  // otherwise opened, and reading it fails

  // The start of the one-line message of `program` for the file `name`.
  std::string message_start(const std::string& program, const std::string& name) const {
    return program + (refused_at_open ? ": cannot open " : ": cannot read ") + name + ": " + reason;
  }
};

inline std::vector<UnusableFile> unusable_files() {
  namespace fs = std::filesystem;
  return {
      {"missing file", [](const std::string&) {}, "No such file or directory", true},
      {"directory", [](const std::string& name) { fs::create_directory(name); },
       "Is a directory, not a regular file", true},
      // Opened the ordinary way, a FIFO with no writer would wait for one forever.
      {"FIFO", [](const std::string& name) { ::mkfifo(name.c_str(), 0644); },
       "Is a FIFO, not a regular file", true},
      // Read as a file, /dev/zero is one endless line of NUL bytes.
      {"link to /dev/zero", [](const std::string& name) { fs::create_symlink("/dev/zero", name); },
       "Is a character device, not a regular file", true},
      // A regular file whose reading fails: the program's own memory from address 0.
      {"file that fails to read",
       [](const std::string& name) { fs::create_symlink("/proc/self/mem", name); },
       "Input/output error", false},
  };
}

}  // namespace pave::testing_support
