// The files of the web page (paveweb/page/), embedded in the program when it is
// built, so that the server reads no file to serve them.
#pragma once

#include <span>
#include <string_view>

namespace pave::web {

struct PageFile {
  std::string_view path;     // the URL path: "/index.html", "/app.js"
  std::string_view content;  // the file's bytes
};

// Every file of the page (generated from paveweb/page/ at build time).
std::span<const PageFile> page_files();

// The media type of a page file, by its extension: "text/html; charset=utf-8", ...
std::string_view media_type(std::string_view path);

}  // namespace pave::web
