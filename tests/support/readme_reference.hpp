// The key references of examples/README.md: each program's reference stands between
// its two markers, and must be what the program's key tables make.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace pave::testing_support {

// Checks that the text between "<!-- PROGRAM keys: generated from the key tables -->"
// and "<!-- end of PROGRAM keys -->" of examples/README.md is `reference`. With
// UPDATE=1 in the environment the text there is rewritten instead (review it before use).
inline void expect_readme_reference(const std::string& program, const std::string& reference) {
  std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/examples/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string begin = "<!-- " + program + " keys: generated from the key tables -->\n";
  const std::string end = "<!-- end of " + program + " keys -->";
  const std::string text = readme.str();
  const std::size_t from = text.find(begin);
  const std::size_t to = text.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const char* update = std::getenv("UPDATE");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(std::string(PAVE_SOURCE_DIR) + "/examples/README.md", std::ios::binary)
        << text.substr(0, from + begin.size()) << "\n" << reference << "\n" << text.substr(to);
    return;
  }
  EXPECT_EQ(text.substr(from + begin.size(), to - from - begin.size()), "\n" + reference + "\n")
      << "write the reference above between the markers of examples/README.md";
}

}  // namespace pave::testing_support
