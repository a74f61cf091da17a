#include "tools/catalogue_files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pave::catalogue {
namespace {

// Holds the signals that would end the process halfway through replacing the files;
// a signal that arrives meanwhile takes effect when the holder is released. SIGXFSZ
// is held so that a file-size limit makes the write fail with EFBIG instead of ending
// the process.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

std::string reason(int error) {
  return std::strerror(error);
}

// One file of the set on its way into place.
struct Replacement {
  std::string target;  // folder/name
  std::string temp;    // the new contents, until renamed
  std::string backup;  // hard link to the earlier file, until all are renamed
  bool target_existed = false;
  bool renamed = false;
};

// Permission bits for a new file: those of the file it replaces, else what the
// process's file-creation mask leaves of rw-rw-rw-.
mode_t new_file_mode(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

[[noreturn]] void fail_unchanged(const std::string& folder, const std::string& path,
                                 const std::string& problem) {
  throw WriteError("cannot write " + path + ": " + problem + "; nothing in " + folder +
                   " was changed");
}

// "out/" and "out" name the same folder; messages use the short form.
std::string folder_name(const std::string& folder) {
  std::string name = folder;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

// Checks that the folder takes new files and that a rename can replace each target
// (it cannot replace a directory). Returns which targets exist.
std::vector<bool> check_targets(const std::string& folder, const std::vector<std::string>& names) {
  struct stat st;
  const std::string first = folder + "/" + (names.empty() ? "" : names.front());
  const auto cannot_create = [&](int error) {
    fail_unchanged(folder, first, "cannot create a file in " + folder + ": " + reason(error));
  };
  if (::stat(folder.c_str(), &st) != 0) cannot_create(errno);
  if (!S_ISDIR(st.st_mode)) cannot_create(ENOTDIR);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) cannot_create(errno);
  std::vector<bool> existed;
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    if (::lstat(path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) fail_unchanged(folder, path, "it is a directory");
      existed.push_back(true);
    } else if (errno == ENOENT) {
      existed.push_back(false);
    } else {
      fail_unchanged(folder, path, reason(errno));
    }
  }
  return existed;
}

class SetWriter {
 public:
  SetWriter(const std::string& folder, const FileSystemCalls& calls)
      : folder_(folder_name(folder)), calls_(calls) {}

  ~SetWriter() { remove_leftovers(); }

  void run(const std::vector<OutputFile>& files) {
    std::vector<std::string> names;
    for (const OutputFile& f : files) names.push_back(f.name);
    const std::vector<bool> existed = check_targets(folder_, names);
    for (std::size_t i = 0; i < files.size(); ++i) {
      Replacement r;
      r.target = folder_ + "/" + files[i].name;
      r.target_existed = existed[i];
      set_.push_back(r);
    }
    for (std::size_t i = 0; i < files.size(); ++i) write_temp(set_[i], files[i].contents);
    // Every file but the last keeps its earlier version until the last rename.
    for (std::size_t i = 0; i + 1 < set_.size(); ++i) {
      if (set_[i].target_existed) keep_earlier_file(set_[i]);
    }
    for (Replacement& r : set_) {
      if (calls_.rename(r.temp.c_str(), r.target.c_str()) != 0) {
        const int error = errno;
        const std::string undone = roll_back();
        if (!undone.empty()) {
          throw WriteError("cannot write " + r.target + ": " + reason(error) + "; " + undone +
                           ": the files in " + folder_ + " do not match");
        }
        fail(r.target, reason(error));
      }
      r.renamed = true;
      r.temp.clear();
    }
    // The renames reach the disk with the folder; a file system that cannot flush a
    // folder still holds the complete set.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }

 private:
  [[noreturn]] void fail(const std::string& path, const std::string& problem) {
    fail_unchanged(folder_, path, problem);
  }

  void write_temp(Replacement& r, const std::string& contents) {
    std::string path = folder_ + "/." + file_name(r) + ".new-XXXXXX";
    const int fd = calls_.make_temp(path.data());
    if (fd < 0) {
      const int error = errno;
      fail(r.target, "cannot create a file in " + folder_ + ": " + reason(error));
    }
    r.temp = path;
    int error = ::fchmod(fd, new_file_mode(r.target)) == 0 ? 0 : errno;
    if (error == 0) error = write_all_and_sync(fd, contents, calls_);
    if (calls_.close(fd) != 0 && error == 0) error = errno;
    if (error != 0) fail(r.target, reason(error));
  }

  // A hard link to the earlier file; where the file system or its owner refuses one,
  // a copy of its bytes.
  void keep_earlier_file(Replacement& r) {
    const std::string link = r.temp + ".old";
    if (calls_.link(r.target.c_str(), link.c_str()) == 0) {
      r.backup = link;
      return;
    }
    const int link_error = errno;
    const int in = ::open(r.target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st;
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
      if (in >= 0) ::close(in);
      fail(r.target, "cannot keep the earlier file for a rollback: " + reason(link_error));
    }
    std::string bytes;
    char buffer[8192];
    ssize_t n = 0;
    while ((n = ::read(in, buffer, sizeof buffer)) != 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      bytes.append(buffer, std::size_t(n));
    }
    const int read_error = n < 0 ? errno : 0;
    ::close(in);
    if (read_error != 0) {
      fail(r.target, "cannot keep the earlier file for a rollback: " + reason(read_error));
    }
    std::string path = folder_ + "/." + file_name(r) + ".old-XXXXXX";
    const int fd = calls_.make_temp(path.data());
    if (fd < 0) {
      const int error = errno;
      fail(r.target, "cannot keep the earlier file for a rollback: " + reason(error));
    }
    r.backup = path;
    int error = ::fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
    if (error == 0) error = write_all_and_sync(fd, bytes, calls_);
    if (calls_.close(fd) != 0 && error == 0) error = errno;
    if (error != 0) fail(r.target, "cannot keep the earlier file for a rollback: " + reason(error));
  }

  std::string file_name(const Replacement& r) const { return r.target.substr(folder_.size() + 1); }

  // Puts back the files already renamed. Returns "" when all are back, else what
  // could not be undone.
  std::string roll_back() {
    std::string problems;
    for (Replacement& r : set_) {
      if (!r.renamed) continue;
      const bool back = r.target_existed ? calls_.rename(r.backup.c_str(), r.target.c_str()) == 0
                                         : ::unlink(r.target.c_str()) == 0;
      if (back) {
        r.backup.clear();
      } else {
        // The earlier file stays where the message says, for the user to put back.
        problems += (problems.empty() ? "" : "; ") + r.target +
                    " is already new and could not be put back: " + reason(errno);
        if (!r.backup.empty()) problems += " (the earlier file is kept as " + r.backup + ")";
        r.backup.clear();
      }
      r.renamed = false;
    }
    return problems;
  }

  void remove_leftovers() {
    for (const Replacement& r : set_) {
      if (!r.temp.empty()) ::unlink(r.temp.c_str());
      if (!r.backup.empty()) ::unlink(r.backup.c_str());
    }
  }

  std::string folder_;
  const FileSystemCalls& calls_;
  std::vector<Replacement> set_;
};

}  // namespace

FileSystemCalls FileSystemCalls::system() {
  FileSystemCalls calls;
  calls.make_temp = [](char* name_template) { return ::mkostemp(name_template, O_CLOEXEC); };
  calls.write = ::write;
  calls.fsync = ::fsync;
  calls.close = ::close;
  calls.link = ::link;
  calls.rename = ::rename;
  return calls;
}

int write_all_and_sync(int fd, std::string_view data, const FileSystemCalls& calls) {
  while (!data.empty()) {
    const ssize_t n = calls.write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data.remove_prefix(std::size_t(n));
  }
  return calls.fsync(fd) == 0 ? 0 : errno;
}

void check_files_replaceable(const std::string& folder, const std::vector<std::string>& names) {
  check_targets(folder_name(folder), names);
}

void replace_files_together(const std::string& folder, const std::vector<OutputFile>& files,
                            const FileSystemCalls& calls) {
  const HeldSignals held;
  SetWriter(folder, calls).run(files);
}

}  // namespace pave::catalogue
