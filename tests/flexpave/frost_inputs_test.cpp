// The frost penetration of the flexible inputs, looked up as the frost data screens
// do, and the failure screen the dialogue shows for a failed lookup.
#include <gtest/gtest.h>

#include <string>

#include "common/console/computation_messages.hpp"
#include "common/console/record.hpp"
#include "flexpave/core/flex_inputs.hpp"
#include "support/string_console.hpp"

namespace pave::flex {
namespace {

std::string failure_screen() {
  return std::string(15, '\n') + std::string(20, ' ') + "INTERPOLATION ROUTINE FAILURE\n" +
         std::string(9, '\n') + "Press < ENTER > to continue. \n";
}

TEST(FrostPenetrationLookup, FailureShowsItsScreenAndRequestsReview) {
  testing_support::StringConsole io("\n");
  FlexInputs state;
  state.degree_days = 5000.0f;
  state.dry_density = 115.0f;
  state.frost_penetration = 12.0f;
  FrostDepth result = look_up_frost_penetration(state);
  if (!result.found) write_interpolation_failure(io.console);
  EXPECT_EQ(state.frost_penetration, 0.0f);
  EXPECT_FALSE(result.found);  // the failure says so; the engineer reviews the inputs
  EXPECT_EQ(io.screen.str(), failure_screen());

  // A second lookup with valid inputs gives a depth and no failure screen.
  io.screen.str("");
  state.degree_days = 1500.0f;
  result = look_up_frost_penetration(state);
  if (!result.found) write_interpolation_failure(io.console);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(real_field(state.frost_penetration, 6, 2), " 65.88");
  EXPECT_EQ(io.screen.str(), "");
}

}  // namespace
}  // namespace pave::flex
