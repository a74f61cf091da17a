#include "common/files/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace pave {

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kExists = "File exists (--force replaces it)";

// The name a path has once its folders and links are resolved, as far as they exist:
// two names of one file that may not exist yet compare equal.
std::string resolved_name(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return (error ? absolute.lexically_normal() : resolved).string();
}

bool same_file(const std::string& a, const std::string& b) {
  if (resolved_name(a) == resolved_name(b)) return true;
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The folder of `path` ("." for a bare name) and its last component.
void split_path(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

bool write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Renames `from` onto `to`, failing with EEXIST when `to` exists. Where the file
// system cannot rename without replacing, a second link is made and the first removed.
int rename_without_replacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::optional<std::string> output_clash(const std::vector<RunFile>& inputs,
                                        const std::vector<RunFile>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const RunFile& output = outputs[i];
    const auto clash = [&](const RunFile& other) {
      return output.role + " " + output.path + ": the same file as " + other.role;
    };
    for (const RunFile& input : inputs) {
      if (same_file(output.path, input.path)) return clash(input);
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (same_file(output.path, outputs[j].path)) return clash(outputs[j]);
    }
  }
  return std::nullopt;
}

OutputFile::OutputFile(std::string path, bool replace)
    : path_(std::move(path)), replace_(replace) {}

OutputFile::~OutputFile() {
  discard();
}

void OutputFile::discard() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::string OutputFile::prepare() {
  discard();
  // The system takes a name up to its first NUL byte: no file has this name.
  if (path_.empty() || path_.find('\0') != std::string::npos) return std::strerror(EINVAL);
  mode_t mode = 0666;
  struct stat status {};
  if (::lstat(path_.c_str(), &status) == 0) {
    // A link is judged by the file it names; a link that names nothing is a name
    // that exists.
    if (S_ISLNK(status.st_mode) && ::stat(path_.c_str(), &status) != 0) {
      if (!replace_) return kExists;
    } else {
      if (!S_ISREG(status.st_mode)) return kNotRegular;
      if (!replace_) return kExists;
      mode = status.st_mode & 07777;  // the replaced file's permissions are kept
    }
  } else if (errno != ENOENT) {
    return std::strerror(errno);
  }
  std::string folder;
  std::string name;
  split_path(path_, folder, name);
  if (name.empty()) return std::strerror(EISDIR);
  // ".NAME.PID.N.tmp", beside the file: a rename stays within one file system. The
  // name is cut so that the temporary name stays within the length a name may have.
  const std::string stem = folder + "/." + name.substr(0, 200) + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = stem + "." + std::to_string(attempt) + ".tmp";
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0) {
      descriptor_ = descriptor;
      temporary_ = temporary;
      if (mode != 0666) ::fchmod(descriptor_, mode);
      return {};
    }
    if (errno != EEXIST) return std::strerror(errno);
  }
  return std::strerror(EEXIST);
}

std::string OutputFile::commit(std::string_view text) {
  if (descriptor_ < 0) {
    const std::string problem = prepare();
    if (!problem.empty()) return problem;
  }
  int error = 0;
  if (!write_all(descriptor_, text)) error = errno != 0 ? errno : EIO;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0) {
    if (replace_) {
      if (::rename(temporary_.c_str(), path_.c_str()) != 0) error = errno;
    } else {
      error = rename_without_replacing(temporary_, path_);
    }
  }
  if (error != 0) {
    discard();
    return error == EEXIST ? kExists : std::strerror(error);
  }
  temporary_.clear();
  return {};
}

}  // namespace pave
