// The options of rigidpave agree with its --help text and its manual page.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/program_main.hpp"
#include "rigidpave/program/rigidpave_program.hpp"
#include "support/option_table_check.hpp"

namespace pave::rigid {
namespace {

TEST(RigidpaveCommandLine, TableHelpAndManualPageAgree) {
  testing_support::check_option_table(frame::program_usage(rigidpave_program()),
                                      std::string(PAVE_SOURCE_DIR) + "/man/rigidpave.1");
}

}  // namespace
}  // namespace pave::rigid
