// Shared fixtures of the rigid unit tests: a small catalogue, and the console on strings
// of all tests.
#pragma once

#include <sstream>
#include <string>

#include "rigidpave/files/aircraft_file.hpp"
#include "support/string_console.hpp"

namespace pave::rigid::testing {

// 1 single wheel, 2 dual, 3 dual tandem with its own angled-gear coefficients,
// 4 a wide-body dual tandem coded "W", 5 the light aircraft.
inline constexpr const char* kTestCatalogue =
    "TEST CATALOGUE\n"
    "NAME, CODE; NINE NUMBERS\n"
    "SINGLE-30\n"
    "  30000.  2.  0.95  5.18  1  2  -1.2980  0.8807  0.0324\n"
    "DUAL-100\n"
    "  100000.  2.  0.95  3.48  2  4  -2.8  1.29  0.0\n"
    "TANDEM-400\n"
    "  400000.  2.  0.95  3.68  3  8  3.6552  -2.4954  0.4651\n"
    "  4.0128  -2.8748  0.5490\n"
    "WIDE-700    W\n"
    "  700000.  4.  0.93  3.70  3  16  3.9423  -2.6608  0.4813\n"
    "  5.2544  -3.4920  0.6125\n"
    "LIGHT AC\n"
    "  12500.  2.  0.90  5.18  1  2  -0.9325  1.0163  0.0180\n";

// The test catalogue as loaded at start-up.
inline Catalogue test_catalogue() {
  Catalogue catalogue;
  std::istringstream file(kTestCatalogue);
  load_aircraft_file(catalogue, file);
  return catalogue;
}

using StringConsole = testing_support::StringConsole;

}  // namespace pave::rigid::testing
