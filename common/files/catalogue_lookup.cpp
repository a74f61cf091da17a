/*
 * Picks the path of the catalogue in a fixed order and leaves opening it to the caller. The choice
 * itself writes nothing; locate_catalogue supplies the installed path and tells the user when the
 * sample was taken.
 */
#include "common/files/catalogue_lookup.hpp"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "common/files/installed_data.hpp"

namespace pave {

CatalogueChoice choose_catalogue(const std::string& named, std::string_view file_name,
                                 const std::string& installed) {
  if (!named.empty()) return {named, false};
  const std::string here(file_name);
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present. A failed query
  // gives a type other than not_found, so that local file is chosen too and opening it shows the
  // problem.
  const auto type = std::filesystem::symlink_status(here, error).type();
  if (type != std::filesystem::file_type::not_found) return {here, false};
  if (!installed.empty() && std::filesystem::is_regular_file(installed, error)) {
    return {installed, true};
  }
  return {here, false};
}

std::string locate_catalogue(std::string_view program, const std::string& named,
                             std::string_view file_name, std::ostream& errors) {
  const CatalogueChoice choice =
      choose_catalogue(named, file_name, installed_data_file(std::string(file_name)));
  if (choice.installed_sample) {
    errors << program << ": no " << file_name
           << " in the working directory; reading the sample catalogue " << choice.path
           << " (illustrative aircraft data, not certified for design)" << std::endl;
  }
  return choice.path;
}

}  // namespace pave
