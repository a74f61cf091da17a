// The thickness table: the critical row with its sub-minimal values in parentheses,
// the non-critical and edge rows derived from it, and what it leaves in the state.
#include "flexpave/thickness_table.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/string_console.hpp"
namespace pave::flex {
namespace {

// The table's output is compared without the echo of answers: none are read.
struct Table : testing_support::StringConsole {
  Table() : StringConsole("", false) {}
};

// Three subbases; the base raised from 4.2 to 6 and subbases 3 and 2 thinned from
// 7.0 and 5.5 (subbase 3, directly under the base, is never shown in parentheses).
FlexState raised_base_with_three_subbases() {
  FlexState state;
  state.subbase_count = 3;
  state.traffic_area_name = "CRITICAL";
  state.surface_thickness = 4.0f;
  state.base_thickness = 6.0f;
  state.subbase_thickness = {0.0f, 10.0f, 3.0f, 0.0f};
  state.table_layer_thickness = {0.0f, 4.2f, 0.0f, 5.5f, 7.0f};
  return state;
}

TEST(ThicknessTable, DesignRowsWithSubminimalValues) {
  FlexState state = raised_base_with_three_subbases();
  Table t;
  write_thickness_table(state, t.console, kScreen, kScreen, kDesignTable);
  const std::string shown = t.screen.str();
  // The bracketed values stand under the digits of their columns.
  EXPECT_NE(shown.find("              CRITICAL     4.0        6.0        .0    3.0   10.0\n"
                       "                                    ( 4.2)           ( 5.5)       \n"
                       "              NONCRIT      3.0        5.4        .0    2.7    9.0\n"
                       "\n\n"
                       "              EDGE         2.8        4.2       3.0    3.0   10.0\n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.rfind(std::string(18, '\n') + "               TRAF", 0), 0u)
      << "13 empty lines on the screen before the 5 of the heading";

  EXPECT_FLOAT_EQ(state.case_layer_thickness[1], 6.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[2], 10.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[3], 3.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[4], 0.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[5], 23.0f);
  // The table leaves the edge values and the critical surface.
  EXPECT_FLOAT_EQ(state.critical_surface_thickness, 4.0f);
  EXPECT_FLOAT_EQ(state.surface_thickness, 0.7f * 4.0f);
  EXPECT_EQ(state.traffic_area_index, 3);
  EXPECT_EQ(state.traffic_area_name, "EDGE    ");
}

TEST(ThicknessTable, StabilizedModeShowsTheLayersAsPlacedAndKeepsTheDesign) {
  FlexState state;
  state.subbase_count = 1;
  state.traffic_area_name = "CRITICAL";
  state.surface_thickness = 4.0f;
  state.table_layer_thickness = {0.0f, 5.0f, 7.0f, 0.0f, 0.0f};  // stabilized base, subbase
  state.case_layer_thickness = {0.0f, 8.0f, 13.5f, 0.0f, 0.0f, 25.5f};
  Table t;
  write_thickness_table(state, t.console, kDisk, kDisk, kStabilizedTable);
  EXPECT_EQ(t.screen.str(), "") << "the disk file is not open: nothing reaches the screen";
  EXPECT_FLOAT_EQ(state.subminimal_base, 0.0f);
  EXPECT_FLOAT_EQ(state.subminimal_subbase[1], 0.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[1], 8.0f);
  EXPECT_FLOAT_EQ(state.case_layer_thickness[5], 25.5f);
  // Edge: the single subbase takes up what the surface and base gave away.
  EXPECT_FLOAT_EQ(state.table_layer_thickness[1], 0.7f * 5.0f);
  EXPECT_NEAR(state.table_layer_thickness[2], 7.0f + 5.0f + 4.0f - 2.8f - 3.5f, 1e-5f);
}

TEST(ThicknessTable, LightAircraftDesignHasTheCriticalRowOnly) {
  FlexState state;
  state.light_aircraft_design = 1;
  state.subbase_count = 1;
  state.traffic_area_name = "CRITICAL";
  state.surface_thickness = 2.0f;
  state.base_thickness = 3.0f;
  state.subbase_thickness[1] = 6.1f;
  Table t;
  write_thickness_table(state, t.console, kScreen, kScreen, kDesignTable);
  const std::string shown = t.screen.str();
  EXPECT_NE(shown.find("CRITICAL     2.0        3.0                   6.1\n"), std::string::npos);
  EXPECT_EQ(shown.find("NONCRIT"), std::string::npos);
  EXPECT_EQ(shown.find("EDGE"), std::string::npos);
  EXPECT_FLOAT_EQ(state.surface_thickness, 2.0f);
}

TEST(ThicknessTable, ParenthesisedValueOfHundredInchesShowsAsterisks) {
  FlexState state;
  state.subbase_count = 0;
  state.traffic_area_name = "CRITICAL";
  state.surface_thickness = 5.0f;
  state.base_thickness = 8.0f;
  state.table_layer_thickness[1] = 100.0f;  // never thinner than the base: no value
  Table t;
  write_thickness_table(state, t.console, kScreen, kScreen, kDesignTable);
  EXPECT_FLOAT_EQ(state.subminimal_base, 0.0f);

  FlexState raised;
  raised.subbase_count = 0;
  raised.traffic_area_name = "CRITICAL";
  raised.surface_thickness = 5.0f;
  raised.base_thickness = 200.0f;
  raised.table_layer_thickness[1] = 123.4f;
  Table u;
  write_thickness_table(raised, u.console, kScreen, kScreen, kDesignTable);
  EXPECT_NE(u.screen.str().find(std::string(36, ' ') + "(****)"), std::string::npos);
}

}  // namespace
}  // namespace pave::flex
