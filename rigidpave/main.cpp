// rigidpave: design of rigid (portland cement concrete) airport pavements.
#include <unistd.h>

#include <iostream>

#include "common/console.hpp"
#include "rigidpave/driver.hpp"

int main() {
  pave::Console console(std::cin, std::cout, std::cerr, isatty(0) == 0);
  return pave::rigid::run_rigidpave(console);
}
