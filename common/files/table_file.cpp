/*
 * Reads the table through RegularFileStream in chunks of 64 KiB and turns a refused open, a failed
 * read or an oversized file into the one TableFileError that fail builds.
 */
#include "common/files/table_file.hpp"

#include <sys/stat.h>

#include <cstring>
#include <system_error>

#include "common/files/regular_file_stream.hpp"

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
  RegularFileStream in;
  const std::string refused = in.open(path);
  if (!refused.empty()) fail(path, refused);
  // Read through the buffer itself: a failed read throws with the system's reason.
  std::string bytes;
  char buffer[65536];
  try {
    for (std::streamsize n; (n = in.rdbuf()->sgetn(buffer, sizeof buffer)) > 0;) {
      bytes.append(buffer, std::size_t(n));
      // Tested after each append, so the string passes the limit by at most one buffer: 16777216
      // bytes are accepted, one more is refused. The TableFileError thrown here is no
      // std::system_error, so the catch below lets it through unchanged.
      if (bytes.size() > kMaxTableBytes) {
        fail(path, "it is larger than 16 MiB; an aircraft table is a few kilobytes");
      }
    }
  } catch (const std::system_error& e) {
    fail(path, std::strerror(e.code().value()));
  }
  return bytes;
}

std::string default_table_path(const std::string& installed) {
  if (!exists(kSourceTreeTable) && exists(installed)) return installed;
  return kSourceTreeTable;
}

}  // namespace pave::catalogue
