/*
 * Finds a path's content type by its ending in a small table; the comparison is case-sensitive, so
 * "/A.PNG" gets the generic binary type.
 */
#include <array>
#include <utility>

#include "paveweb/server/page_files.hpp"

namespace pave::web {

std::string_view media_type(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTypes = {{
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
  }};
  for (const auto& [extension, type] : kTypes) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace pave::web
