// The console of the dialogue tests: the keyboard reads the answers given, the screen
// and the error stream are strings, and every line read is echoed on the screen as in
// a piped session.
#pragma once

#include <sstream>
#include <string>

#include "common/console/console.hpp"

namespace pave::testing_support {

struct StringConsole {
  explicit StringConsole(const std::string& answers = "", bool echo_input = true)
      : keyboard(answers), console(keyboard, screen, errors, echo_input) {}

  // Everything the keyboard still holds: the answers a dialogue did not read.
  std::string unread() {
    std::string rest;
    std::getline(keyboard, rest, '\0');
    return rest;
  }

  std::istringstream keyboard;
  std::ostringstream screen, errors;
  Console console;
};

}  // namespace pave::testing_support
