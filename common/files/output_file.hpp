// The output files of a design run or a chart run (the report, the JSON, the SVG
// drawings, the CSV), all under one rule:
// - a name that exists and is not a regular file (a folder, a FIFO, a device) is
//   refused without being opened, so a FIFO that nobody reads cannot stall the run;
// - an existing file is replaced only when the run is told to replace it (--force);
// - no output may be an input of the run or another output of it: the same name, or
//   the same existing file under another name (a link);
// - a file is written whole or not at all: its text goes to a temporary file in the
//   same folder, which is then renamed onto the name. Without replacing, the rename
//   never replaces a file that appeared meanwhile. On any failure the temporary file
//   is removed and the file of that name is left as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pave {

// A file a run reads or writes, with what the run calls it: "the design file",
// "the catalogue" for an input, the option ("--json") for an output.
struct RunFile {
  std::string role;
  std::string path;
};

// The first output that is an input or an earlier output, as the line
// "OPTION PATH: the same file as ROLE"; nothing when every output is a file of its own.
std::optional<std::string> output_clash(const std::vector<RunFile>& inputs,
                                        const std::vector<RunFile>& outputs);

// One output file of a run, from the check of its name before anything is computed
// to its text renamed into place.
class OutputFile {
 public:
  OutputFile(std::string path, bool replace);
  ~OutputFile();  // removes the temporary file of an output not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& path() const { return path_; }

  // Checks the name (the kind of file it names, and whether it exists) and creates
  // the temporary file beside it. An empty string when the output can be written,
  // otherwise why not: "not a regular file", "File exists (--force replaces it)",
  // or the system's message.
  std::string prepare();

  // Writes `text` into the temporary file and renames it onto the name. An empty
  // string when the file is in place, otherwise why not (the temporary file is then
  // removed and the name left as it was).
  std::string commit(std::string_view text);

 private:
  void discard();

  std::string path_;
  bool replace_;
  std::string temporary_;  // the temporary file, empty when there is none
  int descriptor_ = -1;
};

}  // namespace pave
