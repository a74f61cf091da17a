// An input stream over a regular file, opened so that no other kind of file can
// stall or flood the reader: the file is opened without blocking (a FIFO with no
// writer does not wait), and the opened descriptor itself is then checked, so the
// file checked is the file read even if its name is replaced meanwhile. A
// directory, FIFO, device or socket is refused.
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace pave {

// A read-only stream buffer over a file descriptor, which it owns and closes. A
// failed read throws std::system_error with the system's error: a stream reading
// through it then sets badbit, and a caller using the buffer directly sees the
// exception and its reason.
class FileDescriptorBuffer : public std::streambuf {
 public:
  FileDescriptorBuffer() = default;
  explicit FileDescriptorBuffer(int descriptor);
  FileDescriptorBuffer(const FileDescriptorBuffer&) = delete;
  FileDescriptorBuffer& operator=(const FileDescriptorBuffer&) = delete;
  ~FileDescriptorBuffer() override;

  bool is_open() const { return descriptor_ >= 0; }
  void close();
  void swap(FileDescriptorBuffer& other) noexcept;

 protected:
  int_type underflow() override;

 private:
  int descriptor_ = -1;
  std::unique_ptr<char[]> storage_;
};

class RegularFileStream : public std::istream {
 public:
  RegularFileStream();
  RegularFileStream(RegularFileStream&& other) noexcept;
  RegularFileStream& operator=(RegularFileStream&& other) noexcept;

  // Opens `path` for reading. Returns an empty string when it is open, otherwise
  // why not: the system's message ("No such file or directory"), or what kind of
  // file it is ("Is a FIFO, not a regular file").
  std::string open(const std::string& path);

  bool is_open() const { return buffer_.is_open(); }
  void close() { buffer_.close(); }

 private:
  FileDescriptorBuffer buffer_;
};

}  // namespace pave
