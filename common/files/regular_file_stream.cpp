#include "common/files/regular_file_stream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace pave {

namespace {

constexpr std::size_t kBufferSize = 4096;

struct FileKind {
  mode_t type;
  const char* name;
};

// The kinds of file that are not regular files, as a refusal names them.
constexpr FileKind kFileKinds[] = {
    {S_IFDIR, "directory"},    {S_IFIFO, "FIFO"},    {S_IFCHR, "character device"},
    {S_IFBLK, "block device"}, {S_IFSOCK, "socket"},
};

std::string not_regular(mode_t mode) {
  for (const FileKind& kind : kFileKinds) {
    if ((mode & S_IFMT) == kind.type)
      return std::string("Is a ") + kind.name + ", not a regular file";
  }
  return "Not a regular file";
}

}  // namespace

FileDescriptorBuffer::FileDescriptorBuffer(int descriptor)
    : descriptor_(descriptor), storage_(new char[kBufferSize]) {}

FileDescriptorBuffer::~FileDescriptorBuffer() {
  close();
}

void FileDescriptorBuffer::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  setg(nullptr, nullptr, nullptr);
}

void FileDescriptorBuffer::swap(FileDescriptorBuffer& other) noexcept {
  std::streambuf::swap(other);
  std::swap(descriptor_, other.descriptor_);
  std::swap(storage_, other.storage_);
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (descriptor_ < 0) return traits_type::eof();
  ssize_t count = 0;
  do {
    count = ::read(descriptor_, storage_.get(), kBufferSize);
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw std::system_error(errno, std::generic_category());
  if (count == 0) return traits_type::eof();
  setg(storage_.get(), storage_.get(), storage_.get() + count);
  return traits_type::to_int_type(*gptr());
}

RegularFileStream::RegularFileStream() : std::istream(nullptr) {
  init(&buffer_);
}

RegularFileStream::RegularFileStream(RegularFileStream&& other) noexcept
    : std::istream(std::move(other)) {
  set_rdbuf(&buffer_);
  buffer_.swap(other.buffer_);
}

RegularFileStream& RegularFileStream::operator=(RegularFileStream&& other) noexcept {
  std::istream::operator=(std::move(other));
  buffer_.swap(other.buffer_);
  return *this;
}

std::string RegularFileStream::open(const std::string& path) {
  close();
  clear();
  // O_NONBLOCK: opening a FIFO that no process writes to returns at once instead of
  // waiting for a writer. O_NOCTTY: a terminal device never becomes the program's
  // controlling terminal.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    const int error = errno;
    ::close(descriptor);
    return std::strerror(error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return not_regular(status.st_mode);
  }
  // Reading a regular file does not wait anyway; the flag is dropped so that the
  // descriptor reads as an ordinary one.
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  FileDescriptorBuffer opened(descriptor);
  buffer_.swap(opened);
  return {};
}

}  // namespace pave
