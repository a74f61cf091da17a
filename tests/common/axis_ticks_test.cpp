/*
 * Checks how axis_ticks turns a data range, an optional given range and a layout into ticks, on
 * linear and logarithmic axes. Each test builds ticks for a fixed layout, then compares the
 * resulting range and the texts from labels() with expected lists. Many also pass the ticks to
 * expect_readable, which checks order, limits and label spacing whatever the exact labels are. The
 * last test covers the number formatting and the axis position that the others rely on.
 */
#include "common/drawing/axis_ticks.hpp"

#include <gtest/gtest.h>

#include "common/drawing/svg_document.hpp"

namespace pave::chart {
namespace {

// Drops ticks with an empty label and keeps the order of the rest, so expected lists need not
// mention plain grid lines.
std::vector<std::string> labels(const AxisTicks& t) {
  std::vector<std::string> out;
  for (const AxisTick& tick : t.ticks) {
    if (!tick.label.empty()) out.push_back(tick.label);
  }
  return out;
}

// Labelled neighbours stand apart by at least their half widths on a horizontal axis
// and by a line on a vertical one; every tick lies in the range, ascending.
void expect_readable(AxisScale scale, const AxisTicks& t, const AxisLayout& layout) {
  const AxisTick* previous = nullptr;
  // Starts below every value used here, so the first tick passes; the strict comparison makes a
  // repeated tick fail.
  double last_value = -1e300;
  for (const AxisTick& tick : t.ticks) {
    EXPECT_GT(tick.value, last_value);
    last_value = tick.value;
    // A billionth of the span allows for rounding in computed ticks: 2.5e-7 for 500 to 750.
    const double slack = 1e-9 * (t.range.high - t.range.low);
    EXPECT_GE(tick.value, t.range.low - slack);
    EXPECT_LE(tick.value, t.range.high + slack);
    // Unlabelled ticks leave previous alone, so the gap is measured between labels even with grid
    // lines between them.
    if (tick.label.empty()) continue;
    if (previous) {
      // The fractions times the length give a distance in layout units: on 500 to 750 over 600,
      // labels at 500 and 550 stand 0.2 x 600 = 120 apart.
      const double gap = (axis_fraction(scale, t.range, tick.value) -
                          axis_fraction(scale, t.range, previous->value)) *
                         layout.length;
      const double needed = layout.horizontal
                                ? (svg::text_width(previous->label, layout.font_size) +
                                   svg::text_width(tick.label, layout.font_size)) /
                                      2
                                : 1.2 * layout.font_size;
      EXPECT_GE(gap, needed) << previous->label << " and " << tick.label;
    }
    previous = &tick;
  }
}

// Ends move outward to a multiple of the labelled step and stay if already on one: with a step of
// 5,000, 1200 goes down to 0 while 25000 stays; with 2.5, -7 goes to -7.5 and 3 to 5.
TEST(LinearAxis, RangeWidenedToRoundStepsAroundTheData) {
  const struct {
    AxisRange data;
    AxisLayout layout;
    AxisRange range;
    std::vector<std::string> labels;
  } cases[] = {
      // Total thickness on a vertical axis of 400.
      {{9.3, 29.9}, {400, 12, false}, {5, 30}, {"5", "10", "15", "20", "25", "30"}},
      // Flexural strength on a horizontal axis of 600.
      {{500, 750}, {600, 12, true}, {500, 750}, {"500", "550", "600", "650", "700", "750"}},
      // Annual departures: thousands separated.
      {{1200, 25000},
       {600, 12, true},
       {0, 25000},
       {"0", "5,000", "10,000", "15,000", "20,000", "25,000"}},
      // Small values.
      {{0.12, 0.93}, {400, 12, false}, {0, 1}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      // Negative values, a step of 2.5 with its decimal on every label.
      {{-7, 3}, {300, 12, false}, {-7.5, 5}, {"-7.5", "-5.0", "-2.5", "0.0", "2.5", "5.0"}},
  };
  for (const auto& c : cases) {
    const AxisTicks t = axis_ticks(AxisScale::linear, c.data, std::nullopt, c.layout);
    EXPECT_DOUBLE_EQ(t.range.low, c.range.low) << c.data.low << ".." << c.data.high;
    EXPECT_DOUBLE_EQ(t.range.high, c.range.high) << c.data.low << ".." << c.data.high;
    EXPECT_EQ(labels(t), c.labels) << c.data.low << ".." << c.data.high;
    expect_readable(AxisScale::linear, t, c.layout);
  }
}

TEST(LinearAxis, UnlabelledGridLinesBetweenTheSteps) {
  const AxisTicks t =
      axis_ticks(AxisScale::linear, AxisRange{500, 750}, std::nullopt, {600, 12, true});
  // Both ends count: 250 / 10 + 1 = 26. Another count ends the test here, before the indexed reads
  // below.
  ASSERT_EQ(t.ticks.size(), 26u);  // every 10 psi, labelled every 50
  EXPECT_DOUBLE_EQ(t.ticks[1].value, 510);
  EXPECT_TRUE(t.ticks[1].label.empty());
  EXPECT_FALSE(t.ticks[1].major);
  EXPECT_TRUE(t.ticks[5].major);
}

TEST(LinearAxis, GivenRangeKeptAndDegenerateDataWidened) {
  const AxisLayout vertical{400, 12, false};
  const AxisTicks given =
      axis_ticks(AxisScale::linear, AxisRange{3, 97}, AxisRange{0, 120}, vertical);
  EXPECT_DOUBLE_EQ(given.range.low, 0);
  EXPECT_DOUBLE_EQ(given.range.high, 120);
  EXPECT_EQ(labels(given).back(), "120");

  // A single value spans no width, so the range must open on both sides of it.
  const AxisTicks single = axis_ticks(AxisScale::linear, AxisRange{12, 12}, std::nullopt, vertical);
  EXPECT_LT(single.range.low, 12);
  EXPECT_GT(single.range.high, 12);
  // Widening in proportion to the value would leave zero without width, hence a case of its own.
  const AxisTicks zero = axis_ticks(AxisScale::linear, AxisRange{0, 0}, std::nullopt, vertical);
  EXPECT_LT(zero.range.low, zero.range.high);
  const AxisTicks none = axis_ticks(AxisScale::linear, std::nullopt, std::nullopt, vertical);
  EXPECT_DOUBLE_EQ(none.range.low, 0);
  EXPECT_DOUBLE_EQ(none.range.high, 1);
}

TEST(LogAxis, SubgradeCbrThreeToTwenty) {
  const AxisLayout layout{600, 12, true};
  const AxisTicks t = axis_ticks(AxisScale::logarithmic, AxisRange{3, 20}, std::nullopt, layout);
  EXPECT_DOUBLE_EQ(t.range.low, 3);
  EXPECT_DOUBLE_EQ(t.range.high, 20);
  EXPECT_EQ(labels(t), (std::vector<std::string>{"3", "4", "5", "6", "8", "10", "15", "20"}));
  // Grid lines at every integer, 7 and 9 among them without a label.
  std::vector<double> grid;
  for (const AxisTick& tick : t.ticks) grid.push_back(tick.value);
  EXPECT_EQ(grid, (std::vector<double>{3, 4, 5, 6, 7, 8, 9, 10, 15, 20}));
  expect_readable(AxisScale::logarithmic, t, layout);
}

// With less room per decade, labels go from 1, 2, 3 and 5 times each power of ten to 1 and 3
// times, then to every second power: eight decades on 400 units give 50 per decade. The end of the
// data may go unlabelled, as 0.9 does.
TEST(LogAxis, LabelsThinOutAsTheAxisShortensOrTheRangeGrows) {
  const struct {
    AxisRange data;
    AxisLayout layout;
    std::vector<std::string> labels;
  } cases[] = {
      {{3, 20}, {150, 12, true}, {"3", "5", "10", "20"}},
      {{3, 20}, {80, 12, true}, {"3", "10"}},
      {{1, 100}, {600, 12, true}, {"1", "2", "3", "5", "10", "20", "30", "50", "100"}},
      {{1, 100000},
       {600, 12, true},
       {"1", "3", "10", "30", "100", "300", "1,000", "3,000", "10,000", "30,000", "100,000"}},
      {{1, 1e8}, {400, 12, true}, {"1", "100", "10,000", "1,000,000", "100,000,000"}},
      {{0.02, 0.9}, {400, 12, false}, {"0.02", "0.03", "0.05", "0.1", "0.2", "0.3", "0.5"}},
  };
  for (const auto& c : cases) {
    const AxisTicks t = axis_ticks(AxisScale::logarithmic, c.data, std::nullopt, c.layout);
    EXPECT_EQ(labels(t), c.labels)
        << c.data.low << ".." << c.data.high << " on " << c.layout.length;
    expect_readable(AxisScale::logarithmic, t, c.layout);
  }
}

TEST(LogAxis, RangeToIntegerMultiplesAndReadableAtEveryLength) {
  // The ends move out to whole multiples of their power of ten: 3.2 down to 3 x 1, 19.1 up to 2 x
  // 10.
  const AxisTicks t =
      axis_ticks(AxisScale::logarithmic, AxisRange{3.2, 19.1}, std::nullopt, {600, 12, true});
  EXPECT_DOUBLE_EQ(t.range.low, 3);
  EXPECT_DOUBLE_EQ(t.range.high, 20);
  for (double length : {60.0, 120.0, 250.0, 400.0, 800.0, 1600.0}) {
    for (bool horizontal : {true, false}) {
      const AxisLayout layout{length, 12, horizontal};
      for (AxisRange range :
           {AxisRange{3, 20}, AxisRange{1, 1e6}, AxisRange{0.5, 4}, AxisRange{150, 160}}) {
        // The range is also passed as the given one, so it is not widened, even for 150 to 160,
        // which holds no round multiple such as 100 or 200.
        const AxisTicks ticks = axis_ticks(AxisScale::logarithmic, range, range, layout);
        expect_readable(AxisScale::logarithmic, ticks, layout);
        // The spacing check passes when nothing is labelled, so at least one label is required
        // separately.
        EXPECT_GE(labels(ticks).size(), 1u) << range.low << ".." << range.high << " on " << length;
      }
    }
  }
}

// Rounding comes before the sign and the separators: -0.001 to two decimals loses its minus, and
// 999.96 to one decimal becomes 1,000.0 and gains a comma.
TEST(TickLabels, DecimalsAndThousands) {
  const struct {
    double value;
    int decimals;
    const char* label;
  } cases[] = {
      {1200, 0, "1,200"},       {25000, 0, "25,000"},      {100, 0, "100"},
      {-1234.5, 1, "-1,234.5"}, {0.25, 2, "0.25"},         {-0.001, 2, "0.00"},
      {999.96, 1, "1,000.0"},   {1234567, 0, "1,234,567"}, {-50, 0, "-50"},
  };
  for (const auto& c : cases) EXPECT_EQ(tick_label(c.value, c.decimals), c.label) << c.value;
  // On the logarithmic axis 10 is one of two decades, 1 / 2; on the linear one 600 lies at 100 /
  // 250.
  EXPECT_DOUBLE_EQ(axis_fraction(AxisScale::logarithmic, {1, 100}, 10), 0.5);
  EXPECT_DOUBLE_EQ(axis_fraction(AxisScale::linear, {500, 750}, 600), 0.4);
}

}  // namespace
}  // namespace pave::chart
