// The options of flexpave agree with its --help text and its manual page.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/program_main.hpp"
#include "flexpave/program/flexpave_program.hpp"
#include "support/option_table_check.hpp"

namespace pave::flex {
namespace {

TEST(FlexpaveCommandLine, TableHelpAndManualPageAgree) {
  testing_support::check_option_table(frame::program_usage(flexpave_program()),
                                      std::string(PAVE_SOURCE_DIR) + "/man/flexpave.1");
}

}  // namespace
}  // namespace pave::flex
