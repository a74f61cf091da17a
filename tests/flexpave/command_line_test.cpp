// The options of flexpave agree with its --help text and its manual page.
#include "flexpave/program/command_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/option_table_check.hpp"

namespace pave::flex {
namespace {

TEST(FlexpaveCommandLine, TableHelpAndManualPageAgree) {
  testing_support::check_option_table(flexpave_usage(),
                                      std::string(PAVE_SOURCE_DIR) + "/man/flexpave.1.in");
}

}  // namespace
}  // namespace pave::flex
