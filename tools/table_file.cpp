/*
 * Loads a table file whole into memory and picks the path to use when none is given. Only a
 * regular file of bounded size is accepted; a refusal or system error becomes a TableFileError
 * naming the path.
 */
#include "tools/table_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pave::catalogue {
namespace {

[[noreturn]] void fail(const std::string& path, const std::string& problem) {
  throw TableFileError(path + ": cannot read: " + problem);
}

bool exists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string read_table_file(const std::string& path) {
  // Opened without waiting, so that a FIFO is refused by the check below rather than
  // waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(path, std::strerror(errno));
  struct stat st;
  // Problems are collected here, not thrown at once, so that close runs before fail; a non-empty
  // text also skips the read loop.
  std::string problem;
  if (::fstat(fd, &st) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    problem = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
  } else if (std::size_t(st.st_size) > kMaxTableBytes) {
    problem = "it is larger than 16 MiB; an aircraft table is a few kilobytes";
  }
  std::string bytes;
  char buffer[65536];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = std::strerror(errno);
    if (n <= 0) break;
    bytes.append(buffer, std::size_t(n));
    // Checked again because the file can grow after fstat; bytes passes the limit by at most one
    // buffer.
    if (bytes.size() > kMaxTableBytes) {
      problem = "it is larger than 16 MiB; an aircraft table is a few kilobytes";
    }
  }
  ::close(fd);
  if (!problem.empty()) fail(path, problem);
  return bytes;
}

std::string default_table_path(const std::string& installed) {
  // With neither file present, the source tree path is returned, so a later read error names that
  // one.
  if (!exists(kSourceTreeTable) && exists(installed)) return installed;
  return kSourceTreeTable;
}

}  // namespace pave::catalogue
