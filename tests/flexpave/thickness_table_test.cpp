// The thickness table: the critical row with its sub-minimal values in parentheses,
// the non-critical and edge rows derived from it.
#include "flexpave/dialogue/thickness_table.hpp"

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
LayerSection raised_base_with_three_subbases() {
  LayerSection state;
  state.surface_thickness = 4.0f;
  state.base_thickness = 6.0f;
  state.subbase_thickness = {0.0f, 10.0f, 3.0f, 0.0f};
  state.table_layer_thickness = {0.0f, 4.2f, 0.0f, 5.5f, 7.0f};
  return state;
}

TEST(ThicknessTable, DesignRowsWithSubminimalValues) {
  const AreaTable table =
      traffic_areas(raised_base_with_three_subbases(), 3, TableMode::design, false);
  Table t;
  write_thickness_table(table, kScreenPass, t.console);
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

  // The critical area as designed, which a stabilized section works from.
  const AreaThicknesses& critical = table.areas[0];
  EXPECT_FLOAT_EQ(critical.layer_thickness[1], 6.0f);
  EXPECT_FLOAT_EQ(critical.layer_thickness[2], 10.0f);
  EXPECT_FLOAT_EQ(critical.layer_thickness[3], 3.0f);
  EXPECT_FLOAT_EQ(critical.layer_thickness[4], 0.0f);
  EXPECT_FLOAT_EQ(critical.surface_thickness + critical.layer_thickness[1] +
                      critical.layer_thickness[2] + critical.layer_thickness[3] +
                      critical.layer_thickness[4],
                  23.0f);
  // The edge values and the critical surface.
  EXPECT_FLOAT_EQ(critical.surface_thickness, 4.0f);
  EXPECT_FLOAT_EQ(table.areas[2].surface_thickness, 0.7f * 4.0f);
  EXPECT_EQ(table.area_count, 3);
  EXPECT_EQ(table.areas[2].traffic_area_name, "EDGE    ");
}

TEST(ThicknessTable, StabilizedModeShowsTheLayersAsPlacedAndKeepsTheDesign) {
  // The stabilized layers of a design: they take the place of its base and subbase.
  LayerSection state;
  state.surface_thickness = 4.0f;
  state.table_layer_thickness = {0.0f, 5.0f, 7.0f, 0.0f, 0.0f};  // stabilized base, subbase
  const AreaTable table = traffic_areas(state, 1, TableMode::stabilized, false);
  Table t;
  write_thickness_table(table, kDiskPass, t.console);
  EXPECT_EQ(t.screen.str(), "") << "the disk file is not open: nothing reaches the screen";
  EXPECT_FLOAT_EQ(table.subminimal_base, 0.0f);
  EXPECT_FLOAT_EQ(table.subminimal_subbase[1], 0.0f);
  EXPECT_FLOAT_EQ(table.areas[0].layer_thickness[1], 5.0f);
  // Edge: the single subbase takes up what the surface and base gave away.
  EXPECT_FLOAT_EQ(table.areas[2].layer_thickness[1], 0.7f * 5.0f);
  EXPECT_NEAR(table.areas[2].layer_thickness[2], 7.0f + 5.0f + 4.0f - 2.8f - 3.5f, 1e-5f);
}

TEST(ThicknessTable, LightAircraftDesignHasTheCriticalRowOnly) {
  LayerSection state;
  state.surface_thickness = 2.0f;
  state.base_thickness = 3.0f;
  state.subbase_thickness[1] = 6.1f;
  const AreaTable table = traffic_areas(state, 1, TableMode::design, true);
  Table t;
  write_thickness_table(table, kScreenPass, t.console);
  const std::string shown = t.screen.str();
  EXPECT_NE(shown.find("CRITICAL     2.0        3.0                   6.1\n"), std::string::npos);
  EXPECT_EQ(shown.find("NONCRIT"), std::string::npos);
  EXPECT_EQ(shown.find("EDGE"), std::string::npos);
  EXPECT_EQ(table.area_count, 1);
  EXPECT_FLOAT_EQ(table.areas[0].surface_thickness, 2.0f);
}

TEST(ThicknessTable, ParenthesisedValueOfHundredInchesShowsAsterisks) {
  LayerSection state;
  state.surface_thickness = 5.0f;
  state.base_thickness = 8.0f;
  state.table_layer_thickness[1] = 100.0f;  // never thinner than the base: no value
  const AreaTable table = traffic_areas(state, 0, TableMode::design, false);
  Table t;
  write_thickness_table(table, kScreenPass, t.console);
  EXPECT_FLOAT_EQ(table.subminimal_base, 0.0f);

  LayerSection raised;
  raised.surface_thickness = 5.0f;
  raised.base_thickness = 200.0f;
  raised.table_layer_thickness[1] = 123.4f;
  Table u;
  write_thickness_table(traffic_areas(raised, 0, TableMode::design, false), kScreenPass, u.console);
  EXPECT_NE(u.screen.str().find(std::string(36, ' ') + "(****)"), std::string::npos);
}

}  // namespace
}  // namespace pave::flex
