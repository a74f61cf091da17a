// The options of rigidpave agree with its --help text and its manual page.
#include "rigidpave/program/command_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/option_table_check.hpp"

namespace pave::rigid {
namespace {

TEST(RigidpaveCommandLine, TableHelpAndManualPageAgree) {
  testing_support::check_option_table(rigidpave_usage(),
                                      std::string(PAVE_SOURCE_DIR) + "/man/rigidpave.1.in");
}

}  // namespace
}  // namespace pave::rigid
