/*
 * Holds the outputs of one run as pairs of a named file and its writer and takes them through
 * checking and writing. Outputs have to be added first, since the clash check and the preparation
 * look only at the list as it stands. Both checks give an exit status, 0 to go on, and each
 * failure is a line on the shared error stream.
 */
#include "common/frame/run_outputs.hpp"

#include <ostream>

#include "common/frame/command_line.hpp"

namespace pave::frame {

RunOutputs::RunOutputs(std::string_view program, bool replace, std::ostream& errors)
    : program_(program), replace_(replace), errors_(errors) {}

void RunOutputs::add(std::string option, const std::string& path) {
  if (path.empty()) return;
  outputs_.push_back(
      {RunFile{std::move(option), path}, std::make_unique<OutputFile>(path, replace_)});
}

void RunOutputs::report(const std::string& path, const std::string& reason) {
  errors_ << program_ << ": cannot write " << path << ": " << reason << '\n';
}

int RunOutputs::check_clashes(const std::vector<RunFile>& inputs) {
  std::vector<RunFile> files;
  for (const Output& output : outputs_) files.push_back(output.file);
  if (const std::optional<std::string> clash = output_clash(inputs, files)) {
    errors_ << program_ << ": " << *clash << '\n';
    errors_.flush();
    return kExitBadUsage;
  }
  return 0;
}

int RunOutputs::prepare() {
  bool refused = false;
  // The loop goes on after a refusal, so two bad paths give two lines but one status.
  for (Output& output : outputs_) {
    const std::string reason = output.writer->prepare();
    if (reason.empty()) continue;
    report(output.file.path, reason);
    refused = true;
  }
  errors_.flush();
  return refused ? kExitOutputLost : 0;
}

bool RunOutputs::has(std::string_view option) const {
  for (const Output& output : outputs_) {
    if (output.file.role == option) return true;
  }
  return false;
}

bool RunOutputs::write(std::string_view option, std::string_view text) {
  for (Output& output : outputs_) {
    // The first output with this role takes the text; a later one under the same option is not
    // reached.
    if (output.file.role != option) continue;
    const std::string reason = output.writer->commit(text);
    if (reason.empty()) return true;
    report(output.file.path, reason);
    errors_.flush();
    return false;
  }
  return true;
}

}  // namespace pave::frame
