// The printer file: a file appended to by every session that prints in one working
// folder. Each report is appended in one piece under an exclusive advisory lock, so
// the reports of sessions printing at the same time never interleave.
#pragma once

#include <string>
#include <string_view>

namespace pave {

class PrinterFile {
 public:
  PrinterFile() = default;
  ~PrinterFile();
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Opens `path` for appending, creating it when missing; nothing it holds is ever
  // replaced. Returns 0, or the system error number.
  int open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }

  // Appends `bytes` at the end of the file while holding an exclusive flock(2) lock
  // on it. When the bytes cannot all be written, the part already appended is taken
  // back (unless something else was appended meanwhile), so the file never holds a
  // partial report. Returns 0, or the system error number.
  int append(std::string_view bytes);

  // Closes the file. Returns 0, or the system error number of the close.
  int close();

 private:
  int fd_ = -1;
};

}  // namespace pave
