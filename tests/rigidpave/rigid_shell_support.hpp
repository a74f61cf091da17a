// A small catalogue for the tests of the rigid input screens.
#pragma once

#include <sstream>

#include "rigid_test_support.hpp"
#include "rigidpave/files/aircraft_file.hpp"

namespace pave::rigid {

// 1 single wheel, 2 the light aircraft, 3 a wide-body dual tandem.
inline Catalogue shell_catalogue() {
  Catalogue catalogue;
  std::istringstream file(
      "SHELL TEST CATALOGUE\n"
      "NINE NUMBERS, THREE MORE FOR DUAL TANDEM\n"
      "SINGLE-45\n"
      "  45000.  2.  0.95  5.20  1  2  -5.9  2.7  0.0\n"
      "LIGHT AC\n"
      "  12500.  2.  0.95  5.20  1  2  -5.0  2.5  0.0\n"
      "WIDE-9      W\n"
      "  900000.  4.  0.93  3.70  3  16  -2.2  0.80  0.0\n"
      "  -2.35  0.86  0.0\n");
  load_aircraft_file(catalogue, file);
  return catalogue;
}

}  // namespace pave::rigid
