#include "common/console/printer_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pave {

namespace {

// Holds an exclusive advisory lock on a descriptor for the life of the object. A file
// system that cannot lock still gets the bytes: printing unlocked beats not printing.
class ExclusiveLock {
 public:
  ExclusiveLock(int fd, PrinterFile::LockCall lock) : fd_(fd), lock_(lock) {
    int result;
    do {
      result = lock_(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    locked_ = result == 0;
  }
  ~ExclusiveLock() {
    if (locked_) lock_(fd_, LOCK_UN);
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  int fd_;
  PrinterFile::LockCall lock_;
  bool locked_ = false;
};

// The size of a regular file, or -1 for a device, a pipe or an error.
off_t regular_file_size(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return info.st_size;
}

}  // namespace

PrinterFile::PrinterFile() : lock_(::flock) {}

PrinterFile::~PrinterFile() {
  close();
}

int PrinterFile::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  return fd_ >= 0 ? 0 : errno;
}

int PrinterFile::append(std::string_view bytes) {
  if (fd_ < 0 || bytes.empty()) return 0;
  const ExclusiveLock lock(fd_, lock_);
  const off_t size_before = regular_file_size(fd_);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const int error = n < 0 ? errno : ENOSPC;
    if (written > 0 && size_before >= 0 &&
        regular_file_size(fd_) == size_before + static_cast<off_t>(written)) {
      if (::ftruncate(fd_, size_before) != 0) {
        // The partial report stays; the error reported is the write's.
      }
    }
    return error;
  }
  return 0;
}

int PrinterFile::close() {
  if (fd_ < 0) return 0;
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

}  // namespace pave
