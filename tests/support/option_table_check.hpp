// Checks that a program's option table, its --help text and its manual page agree:
// every option of the table is accepted by the parser and listed by --help and by
// the OPTIONS section of the page, and the page's synopsis and OPTIONS section name
// no option the table lacks.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/frame/command_line.hpp"

namespace pave::testing_support {

// The text of section `name` of a man(7) page (from ".SH name" to the next ".SH").
inline std::string man_section(const std::string& page, const std::string& name) {
  const std::string heading = "\n.SH " + name + "\n";
  const auto start = page.find(heading);
  if (start == std::string::npos) return {};
  const auto end = page.find("\n.SH ", start + heading.size());
  return page.substr(start + heading.size(), end - start - heading.size());
}

// The long options (without dashes) that roff text names, written \-\-name.
inline std::set<std::string> roff_long_options(const std::string& roff) {
  static const std::regex option(R"(\\-\\-([a-z0-9]+(\\-[a-z0-9]+)*))");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(roff.begin(), roff.end(), option);
       it != std::sregex_iterator(); ++it) {
    names.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
  }
  return names;
}

inline void check_option_table(const ProgramUsage& usage, const std::string& man_page_path) {
  std::ifstream in(man_page_path);
  ASSERT_TRUE(in) << man_page_path;
  std::stringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  const std::string options_section = man_section(page, "OPTIONS");
  const std::set<std::string> documented = roff_long_options(options_section);
  const std::string help = help_text(usage);

  std::set<std::string> table;
  for (const OptionSpec& option : usage.options) {
    const std::string name(option.name);
    table.insert(name);
    std::string argument = "--" + name;
    if (!option.value_name.empty()) argument += "=VALUE";
    std::vector<char*> argv = {const_cast<char*>("program"), argument.data(), nullptr};
    EXPECT_NE(parse_command_line(2, argv.data(), usage).action, CommandLine::Action::error)
        << argument;
    EXPECT_NE(help.find("--" + name), std::string::npos) << name << " is missing from --help";
    EXPECT_TRUE(documented.count(name)) << name << " is missing from " << man_page_path;
    if (option.short_name != 0) {
      const std::string letter(1, option.short_name);
      EXPECT_NE(help.find("-" + letter + ", --" + name), std::string::npos) << letter;
      EXPECT_NE(options_section.find(".BR \\-" + letter + " \", \" \\-\\-" + name),
                std::string::npos)
          << "-" << letter << " is missing from " << man_page_path;
    }
  }
  for (const std::string& name : documented) {
    EXPECT_TRUE(table.count(name)) << man_page_path << " documents --" << name;
  }
  for (const std::string& name : roff_long_options(man_section(page, "SYNOPSIS"))) {
    EXPECT_TRUE(table.count(name)) << man_page_path << " shows --" << name << " in its synopsis";
  }
}

}  // namespace pave::testing_support
