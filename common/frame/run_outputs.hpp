// The output files of one design run or chart run, checked together before anything
// is computed and written each whole at the end (see common/files/output_file.hpp).
// A run that is refused by these checks writes nothing.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/output_file.hpp"

namespace pave::frame {

class RunOutputs {
 public:
  // `replace`: existing files are replaced (--force).
  RunOutputs(std::string_view program, bool replace, std::ostream& errors);

  // Adds the output of `option` ("--json") at `path`; an empty path adds nothing.
  void add(std::string option, const std::string& path);

  // The checks of every output, before the run computes anything. An output that is
  // one of `inputs` or an earlier output is a problem of the command line: the line
  // "PROGRAM: OPTION PATH: the same file as ROLE" and kExitBadUsage; 0 otherwise.
  int check_clashes(const std::vector<RunFile>& inputs);
  // An output that cannot be written (not a regular file, an existing file without
  // --force, a folder that cannot take it) is the line "PROGRAM: cannot write PATH:
  // reason" per output and kExitOutputLost. Returns 0 when every output is ready.
  int prepare();

  // Whether the output of `option` was added.
  bool has(std::string_view option) const;

  // Puts `text` in place as the output of `option`. True when it is written, or when
  // there is no such output; false with the line "PROGRAM: cannot write PATH: reason".
  bool write(std::string_view option, std::string_view text);

 private:
  struct Output {
    RunFile file;
    std::unique_ptr<OutputFile> writer;
  };
  void report(const std::string& path, const std::string& reason);

  std::string program_;
  bool replace_;
  std::ostream& errors_;
  std::vector<Output> outputs_;
};

}  // namespace pave::frame
