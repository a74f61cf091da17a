// Replaces a set of files in one folder together: the two catalogues are read as a
// pair, so a folder must never hold a new FCRAFT.ZBX beside an old RCRAFT.ZBX, nor a
// file cut short.
//
// Every file is first written in full to a temporary file in the same folder
// (written, flushed to the disk, closed, each step checked), then all of them are
// renamed into place. A file that is replaced keeps a hard link to its earlier
// version (a copy where the file system refuses links) until the last rename is
// done, so a rename that fails puts the earlier files back. Signals
// that end the process (interrupt, hang-up, quit, terminate) and the file-size
// signal are held while the files are written and renamed: such a signal ends the
// process only once the folder holds a complete set again and no temporary file is
// left. What cannot be held is an uncatchable kill or a power loss: it may leave a
// temporary file (".FCRAFT.ZBX.new-XXXXXX", never a partial FCRAFT.ZBX) and, in the
// instant between two renames, a set of which only the first file is new.
#pragma once

#include <sys/types.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pave::catalogue {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OutputFile {
  std::string name;  // file name within the folder
  std::string contents;
};

// The system calls through which the files are written and renamed; a test replaces
// one of them to make it fail.
struct FileSystemCalls {
  std::function<int(char* name_template)> make_temp;  // as mkstemp
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> link;
  std::function<int(const char* from, const char* to)> rename;

  // The real calls.
  static FileSystemCalls system();
};

// Checks, before anything is written, that `folder` is a folder the process can
// create files in and that no file of `names` is a directory (a rename cannot
// replace one). Throws WriteError as replace_files_together does. A caller that has
// long work to do checks first, so that a wrong folder is found before the work.
void check_files_replaceable(const std::string& folder, const std::vector<std::string>& names);

// Writes `files` into `folder` as one set (see above), after the checks of
// check_files_replaceable. Throws WriteError with one
// line naming the file and the system's reason, and saying whether the folder was
// left unchanged; in every case but a failed rollback it was.
void replace_files_together(const std::string& folder, const std::vector<OutputFile>& files,
                            const FileSystemCalls& calls = FileSystemCalls::system());

// Writes all of `data` to `fd` (retrying short and interrupted writes) and flushes
// it to the disk. Returns 0, or the errno of the call that failed.
int write_all_and_sync(int fd, std::string_view data,
                       const FileSystemCalls& calls = FileSystemCalls::system());

}  // namespace pave::catalogue
