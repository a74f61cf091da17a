#include "tools/catalogue_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "scratch_folder.hpp"

namespace pave::catalogue {
namespace {

namespace fs = std::filesystem;

const std::vector<OutputFile> kNewPair = {{"FCRAFT.ZBX", "new flexible\n"},
                                          {"RCRAFT.ZBX", "new rigid\n"}};
const std::map<std::string, std::string> kOld = {{"FCRAFT.ZBX", "old flexible\n"},
                                                 {"RCRAFT.ZBX", "old rigid\n"}};
const std::map<std::string, std::string> kNew = {{"FCRAFT.ZBX", "new flexible\n"},
                                                 {"RCRAFT.ZBX", "new rigid\n"}};

// Makes call number `fail_at` of `call` fail with `error`; the other calls go on to
// what `calls` did before, so faults can be added one on top of another.
void inject(FileSystemCalls& calls, const std::string& call, int fail_at, int error) {
  auto count = std::make_shared<int>(0);
  auto fails = [=] { return ++*count == fail_at; };
  if (call == "make_temp") {
    calls.make_temp = [=, next = calls.make_temp](char* t) {
      return fails() ? (errno = error, -1) : next(t);
    };
  } else if (call == "write") {
    calls.write = [=, next = calls.write](int fd, const void* data, size_t size) -> ssize_t {
      return fails() ? (errno = error, -1) : next(fd, data, size);
    };
  } else if (call == "fsync") {
    calls.fsync = [=, next = calls.fsync](int fd) {
      return fails() ? (errno = error, -1) : next(fd);
    };
  } else if (call == "close") {
    // The descriptor is closed either way, as close(2) does on Linux.
    calls.close = [=, next = calls.close](int fd) {
      const int result = next(fd);
      return fails() ? (errno = error, -1) : result;
    };
  } else if (call == "link") {
    calls.link = [=, next = calls.link](const char* a, const char* b) {
      return fails() ? (errno = error, -1) : next(a, b);
    };
  } else if (call == "rename") {
    calls.rename = [=, next = calls.rename](const char* a, const char* b) {
      return fails() ? (errno = error, -1) : next(a, b);
    };
  } else {
    throw std::invalid_argument("no call " + call);
  }
}

FileSystemCalls failing(const std::string& call, int fail_at, int error) {
  FileSystemCalls calls = FileSystemCalls::system();
  inject(calls, call, fail_at, error);
  return calls;
}

// A fault at every step of the replacement leaves both earlier files and nothing
// else; a refused hard link falls back to a copy and still succeeds.
TEST(ReplaceFilesTogether, AFaultAtAnyStepLeavesBothEarlierFilesAndNoTemporaryFile) {
  struct Case {
    const char* call;
    int fail_at;
    int error;
    bool old_files;  // the folder held both files before
    bool succeeds;
    const char* message;  // part of the error
  };
  const Case cases[] = {
      {"make_temp", 1, EACCES, true, false,
       "/FCRAFT.ZBX: cannot create a file in DIR: Permission denied; nothing in DIR was changed"},
      {"make_temp", 2, EDQUOT, true, false, "/RCRAFT.ZBX: cannot create a file in DIR"},
      {"write", 1, ENOSPC, true, false, "/FCRAFT.ZBX: No space left on device; nothing in DIR"},
      {"write", 2, ENOSPC, true, false, "/RCRAFT.ZBX: No space left on device"},
      {"write", 2, EFBIG, false, false, "/RCRAFT.ZBX: File too large"},
      {"fsync", 2, EIO, true, false, "/RCRAFT.ZBX: Input/output error"},
      {"close", 1, EIO, true, false, "/FCRAFT.ZBX: Input/output error"},
      {"link", 1, EIO, true, true, ""},  // kept as a copy instead
      {"rename", 1, EIO, true, false, "/FCRAFT.ZBX: Input/output error; nothing in DIR"},
      {"rename", 2, ENOSPC, true, false, "/RCRAFT.ZBX: No space left on device; nothing in DIR"},
      {"rename", 2, EIO, false, false, "/RCRAFT.ZBX: Input/output error; nothing in DIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " call " + std::to_string(c.fail_at));
    const ScratchFolder folder;
    if (c.old_files) {
      for (const auto& [name, text] : kOld) put(folder.file(name), text);
    }
    std::string message;
    try {
      replace_files_together(folder.path(), kNewPair, failing(c.call, c.fail_at, c.error));
    } catch (const WriteError& e) {
      message = e.what();
    }
    const std::map<std::string, std::string> expected =
        c.succeeds ? kNew : (c.old_files ? kOld : std::map<std::string, std::string>{});
    EXPECT_EQ(folder_contents(folder.path()), expected);
    std::string wanted = c.message;
    for (std::size_t at; (at = wanted.find("DIR")) != std::string::npos;) {
      wanted.replace(at, 3, folder.path());
    }
    if (c.succeeds) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(wanted), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos);
    }
  }
}

// Where the file system refuses a hard link, the earlier file is kept as a copy,
// and a failed rename puts that copy back, permissions included.
TEST(ReplaceFilesTogether, ACopyOfTheEarlierFileServesTheRollbackWhenLinksAreRefused) {
  const ScratchFolder folder;
  for (const auto& [name, text] : kOld) put(folder.file(name), text);
  ::chmod(folder.file("FCRAFT.ZBX").c_str(), 0604);
  FileSystemCalls calls = failing("link", 1, EPERM);
  inject(calls, "rename", 2, EIO);
  EXPECT_THROW(replace_files_together(folder.path(), kNewPair, calls), WriteError);
  EXPECT_EQ(folder_contents(folder.path()), kOld);
  struct stat st;
  ASSERT_EQ(::stat(folder.file("FCRAFT.ZBX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST(ReplaceFilesTogether, ShortWritesStillWriteEveryByte) {
  const ScratchFolder folder;
  FileSystemCalls calls = FileSystemCalls::system();
  calls.write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (size > 1) size = 1;
    static int turn = 0;
    if (++turn % 3 == 0) return errno = EINTR, -1;  // and an interrupted write now and then
    return ::write(fd, data, size);
  };
  replace_files_together(folder.path(), kNewPair, calls);
  EXPECT_EQ(folder_contents(folder.path()), kNew);
}

// When the second rename fails and the first file cannot be put back either, the
// message says that the pair does not match and where the earlier file is kept.
TEST(ReplaceFilesTogether, AFailedRollbackIsReportedWithTheKeptEarlierFile) {
  const ScratchFolder folder;
  for (const auto& [name, text] : kOld) put(folder.file(name), text);
  FileSystemCalls calls = FileSystemCalls::system();
  int renames = 0;
  calls.rename = [&](const char* a, const char* b) {
    return ++renames >= 2 ? (errno = EIO, -1) : ::rename(a, b);
  };
  std::string message;
  try {
    replace_files_together(folder.path(), kNewPair, calls);
  } catch (const WriteError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("cannot write " + folder.file("RCRAFT.ZBX") + ": Input/output error; " +
                         folder.file("FCRAFT.ZBX") +
                         " is already new and could not be put back: Input/output error"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("do not match"), std::string::npos) << message;
  const std::map<std::string, std::string> left = folder_contents(folder.path());
  EXPECT_EQ(left.at("FCRAFT.ZBX"), "new flexible\n");
  EXPECT_EQ(left.at("RCRAFT.ZBX"), "old rigid\n");
  ASSERT_EQ(left.size(), 3u);
  for (const auto& [name, text] : left) {
    if (name == "FCRAFT.ZBX" || name == "RCRAFT.ZBX") continue;
    EXPECT_EQ(text, "old flexible\n");
    EXPECT_NE(message.find("the earlier file is kept as " + folder.file(name)), std::string::npos)
        << message;
  }
}

TEST(ReplaceFilesTogether, ADirectoryInTheWayIsFoundBeforeAnythingIsWritten) {
  const ScratchFolder folder;
  put(folder.file("FCRAFT.ZBX"), "old flexible\n");
  fs::create_directory(folder.file("RCRAFT.ZBX"));
  try {
    replace_files_together(folder.path(), kNewPair);
    FAIL() << "a directory named RCRAFT.ZBX was replaced";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write " + folder.file("RCRAFT.ZBX") +
                                         ": it is a directory; nothing in " + folder.path() +
                                         " was changed");
  }
  const std::map<std::string, std::string> expected = {{"FCRAFT.ZBX", "old flexible\n"},
                                                       {"RCRAFT.ZBX", "<dir>"}};
  EXPECT_EQ(folder_contents(folder.path()), expected);
}

// A folder that no user, root included, can create files in.
TEST(ReplaceFilesTogether, AFolderNoOneCanWriteInIsRefused) {
  if (::access("/proc/self", F_OK) != 0) GTEST_SKIP() << "no /proc on this system";
  try {
    replace_files_together("/proc", kNewPair);
    FAIL() << "wrote into /proc";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("cannot write /proc/FCRAFT.ZBX: cannot create a file in "
                                          "/proc: ",
                                          0),
              0u)
        << e.what();
  }
}

// A folder without write permission for the user. Permissions do not stop root, so
// as root the replacement runs in a child process that has become the user "nobody".
TEST(ReplaceFilesTogether, AFolderWithoutWritePermissionIsRefused) {
  const ScratchFolder folder;
  for (const auto& [name, text] : kOld) put(folder.file(name), text);
  ::chmod(folder.path().c_str(), 0555);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    try {
      replace_files_together(folder.path(), kNewPair);
    } catch (const WriteError& e) {
      ::_exit(std::string(e.what()).find("Permission denied; nothing in") != std::string::npos ? 0
                                                                                               : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "running as root and cannot become nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the files were written; 2: another message";
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(folder_contents(folder.path()), kOld);
}

// The write check itself on a device that is always full.
TEST(ReplaceFilesTogether, AWriteToAFullDeviceIsReported) {
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd < 0) GTEST_SKIP() << "no /dev/full on this system";
  EXPECT_EQ(write_all_and_sync(fd, "FCRAFT.ZBX\n"), ENOSPC);
  ::close(fd);
}

// New files get the permissions a file created by the user would get; a replaced
// file keeps its own.
TEST(ReplaceFilesTogether, NewFilesAreReadableAndReplacedFilesKeepTheirPermissions) {
  const ScratchFolder folder;
  put(folder.file("RCRAFT.ZBX"), "old rigid\n");
  ::chmod(folder.file("RCRAFT.ZBX").c_str(), 0640);
  const mode_t mask = ::umask(022);
  replace_files_together(folder.path(), kNewPair);
  ::umask(mask);
  struct stat st;
  ASSERT_EQ(::stat(folder.file("FCRAFT.ZBX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ASSERT_EQ(::stat(folder.file("RCRAFT.ZBX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A termination signal that arrives while the files are written takes effect only
// once the folder holds a complete pair again: the new one, or after a failure the
// old one, and no temporary file.
TEST(ReplaceFilesTogether, ATerminationSignalWaitsUntilThePairIsComplete) {
  for (const bool later_write_fails : {false, true}) {
    SCOPED_TRACE(later_write_fails ? "a later write fails" : "all writes succeed");
    const ScratchFolder folder;
    for (const auto& [name, text] : kOld) put(folder.file(name), text);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileSystemCalls calls = FileSystemCalls::system();
      int writes = 0;
      calls.write = [&](int fd, const void* data, size_t size) -> ssize_t {
        if (++writes == 1) ::kill(::getpid(), SIGTERM);
        if (writes == 2 && later_write_fails) return errno = ENOSPC, -1;
        return ::write(fd, data, size);
      };
      try {
        replace_files_together(folder.path(), kNewPair, calls);
      } catch (const WriteError&) {
      }
      ::_exit(0);  // reached only if the signal was lost
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_EQ(folder_contents(folder.path()), later_write_fails ? kOld : kNew);
  }
}

}  // namespace
}  // namespace pave::catalogue
