/*
 * Finds the data folder by stepping up from the program's resolved path: /opt/x/bin/prog leads to
 * /opt/x/share, to which the folder and file names are added.
 */
#include "common/files/installed_data.hpp"

#include <filesystem>
#include <system_error>

#include "common/version.hpp"

namespace pave {

std::string installed_data_file(const std::string& file_name) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return (program.parent_path().parent_path() / "share" / kDataFolder / file_name).string();
}

}  // namespace pave
