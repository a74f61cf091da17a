// The printer file: a file appended to by every session that prints in one working
// folder. Each report is appended in one piece under an exclusive advisory lock, so
// the reports of sessions printing at the same time never interleave.
#pragma once

#include <string>
#include <string_view>

namespace pave {

class PrinterFile {
 public:
  // The call that takes and releases the lock: flock(2), or one with its arguments and
  // results (0, or -1 with errno set).
  using LockCall = int (*)(int fd, int operation);

  PrinterFile();
  // Locks through `lock` instead of flock(2), so a test can see what appending does
  // when the lock cannot be taken.
  explicit PrinterFile(LockCall lock) : lock_(lock) {}
  ~PrinterFile();
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Opens `path` for appending, creating it when missing; nothing it holds is ever
  // replaced. Returns 0, or the system error number.
  int open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }

  // Appends `bytes` at the end of the file while holding an exclusive flock(2) lock
  // on it. A lock call interrupted by a signal is made again; one that fails otherwise
  // (a file system without locks) leaves the bytes appended unlocked, as printing
  // unlocked beats not printing. When the bytes cannot all be written, the part already
  // appended is taken back (unless something else was appended meanwhile), so the file
  // never holds a partial report. Returns 0, or the system error number of the write.
  int append(std::string_view bytes);

  // Closes the file. Returns 0, or the system error number of the close.
  int close();

 private:
  LockCall lock_;
  int fd_ = -1;
};

}  // namespace pave
