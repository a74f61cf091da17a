#include "common/console/printer_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_directory.hpp"

namespace pave {
namespace {

// A stand-in for flock(2). The calls taking the lock fail with the errors of a list in
// turn; after the list they take the lock, or fail for good with its last error. Past
// 100 calls the lock is taken anyway, so an append that would retry without end shows
// as a call count instead of a test that never ends.
struct LockScript {
  std::vector<int> errors;
  bool then_taken = true;
  int take_calls = 0;
  int release_calls = 0;
  off_t size_at_release = -1;  // of the locked file
};

LockScript* script = nullptr;

int scripted_lock(int fd, int operation) {
  if (operation == LOCK_UN) {
    ++script->release_calls;
    struct stat info;
    if (::fstat(fd, &info) == 0) script->size_at_release = info.st_size;
    return 0;
  }
  const std::size_t call = static_cast<std::size_t>(script->take_calls++);
  if (call < script->errors.size() || (!script->then_taken && call < 100)) {
    errno = call < script->errors.size() ? script->errors[call] : script->errors.back();
    return -1;
  }
  return 0;
}

using PrinterFileLock = testing_support::ScratchDirectoryTest;

// However the lock goes, the report is appended after what the printer file held and
// the append returns without an error: an interrupted lock call is made again and the
// report written under the lock; a lock the file system refuses is not asked for again
// and the report is written unlocked.
TEST_F(PrinterFileLock, ReportIsAppendedWhateverTheLockDoes) {
  struct Case {
    const char* name;
    std::vector<int> errors;
    bool then_taken;
    int take_calls;
    bool locked;
  } cases[] = {
      {"taken at once", {}, true, 1, true},
      {"interrupted twice, then taken", {EINTR, EINTR}, true, 3, true},
      {"no locks on this file system", {ENOLCK}, false, 1, false},
      {"lock refused for this file", {EINVAL}, false, 1, false},
      {"interrupted, then no locks", {EINTR, ENOLCK}, false, 2, false},
  };
  const std::string earlier = "EARLIER\n";
  const std::string report = "\fREPORT LINE\n\n";
  for (const Case& c : cases) {
    std::ofstream("LPT1", std::ios::trunc) << earlier;
    LockScript lock;
    lock.errors = c.errors;
    lock.then_taken = c.then_taken;
    script = &lock;
    PrinterFile printer(scripted_lock);
    ASSERT_EQ(printer.open("LPT1"), 0) << c.name;
    EXPECT_EQ(printer.append(report), 0) << c.name;
    EXPECT_EQ(printer.close(), 0) << c.name;
    EXPECT_EQ(file_text("LPT1"), earlier + report) << c.name;
    EXPECT_EQ(lock.take_calls, c.take_calls) << c.name;
    EXPECT_EQ(lock.release_calls, c.locked ? 1 : 0) << c.name;
    if (c.locked) {  // released once the whole report is in
      EXPECT_EQ(lock.size_at_release, static_cast<off_t>(earlier.size() + report.size())) << c.name;
    }
    script = nullptr;
  }
}

// A program's printer file holds flock(2)'s lock on LPT1 for the whole of a report. LPT1
// is made a pipe here, and the report too long for the pipe to take at once, so the
// append is still writing when the test has read the first bytes: another open of LPT1
// then cannot take the lock, and can once the report is appended.
TEST_F(PrinterFileLock, ProgramsPrinterFileHoldsTheLockWhileWriting) {
  ASSERT_EQ(::mkfifo("LPT1", 0600), 0);
  const int reader = ::open("LPT1", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterFile printer;
  ASSERT_EQ(printer.open("LPT1"), 0);
  ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);  // reads wait for the bytes
  const std::string report(1 << 20, 'X');
  int result = -1;
  std::thread printing([&] { result = printer.append(report); });
  char buffer[4096];
  std::size_t received = 0;
  ssize_t n = ::read(reader, buffer, sizeof buffer);
  EXPECT_GT(n, 0);
  EXPECT_EQ(::flock(reader, LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  while (n > 0) {
    received += static_cast<std::size_t>(n);
    if (received == report.size()) break;
    n = ::read(reader, buffer, sizeof buffer);
  }
  printing.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(received, report.size());
  EXPECT_EQ(::flock(reader, LOCK_EX | LOCK_NB), 0);
  ::close(reader);
}

}  // namespace
}  // namespace pave
