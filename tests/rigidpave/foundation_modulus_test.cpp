#include "rigidpave/core/foundation_modulus.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/console/record.hpp"
#include "rigidpave/dialogue/results_report.hpp"
#include "support/string_console.hpp"

namespace pave::rigid {
namespace {

namespace fs = std::filesystem;

constexpr GranularBaseType kCrushed = GranularBaseType::crushed;
constexpr GranularBaseType kUncrushed = GranularBaseType::uncrushed;

// The modulus as the report shows it, to one decimal.
std::string shown(float k) {
  return real_field(k, 6, 1);
}

TEST(BaseImprovement, WorkedValues) {
  struct Case {
    float k, t;
    GranularBaseType type;
    const char* expected;
  } cases[] = {
      {100.0f, 6.0f, kCrushed, " 157.0"},    // linear form: K10 = 195, S = 9.5
      {30.0f, 6.0f, kCrushed, "  50.6"},     // weak foundation, crushed
      {200.0f, 8.0f, kUncrushed, " 255.9"},  // K10 about 269.8
      {400.0f, 5.0f, kCrushed, " 397.4"},    // a thin layer lowers a modulus above K10
      {49.99f, 10.0f, kCrushed, "  99.7"},   // the two forms do not join at 50 pci
      {50.0f, 10.0f, kCrushed, "  95.1"},    // 50 itself uses the linear form: K10
      {400.0f, 12.0f, kCrushed, " 414.9"},   // 10 pci per inch beyond 10 inches
      {480.0f, 20.0f, kCrushed, " 500.0"},   // 521.2 is capped at 500
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(improved_modulus(c.k, c.t, c.type)), c.expected)
        << "k " << c.k << " t " << c.t << " type " << static_cast<int>(c.type);
  }
  EXPECT_FLOAT_EQ(improved_modulus(100.0f, 6.0f, kCrushed), 157.0f);
  // Weak foundation, uncrushed: 10^1.70114 = 50.250 (about 50.2; printed as 50.3).
  EXPECT_NEAR(improved_modulus(30.0f, 6.0f, kUncrushed), 50.250f, 0.001f);
  // Any type other than crushed is uncrushed.
  EXPECT_EQ(improved_modulus(30.0f, 6.0f, GranularBaseType::none),
            improved_modulus(30.0f, 6.0f, kUncrushed));
  EXPECT_EQ(improved_modulus(480.0f, 20.0f, kCrushed), 500.0f);
  // At 10 inches both slope rules give K10; a weak foundation under no layer keeps k.
  EXPECT_FLOAT_EQ(improved_modulus(100.0f, 10.0f, kCrushed), 195.0f);
  EXPECT_NEAR(improved_modulus(30.0f, 0.0f, kCrushed), 30.0f, 1e-4f);
}

TEST(BaseImprovement, ModulusBelowMinimumIsLiftedBeforeTheLogarithm) {
  float from_zero = improved_modulus(0.0f, 6.0f, kCrushed);
  EXPECT_FLOAT_EQ(from_zero, improved_modulus(0.001f, 6.0f, kCrushed));
  EXPECT_GT(from_zero, 0.0f);
  EXPECT_FLOAT_EQ(improved_modulus(-5.0f, 6.0f, kUncrushed),
                  improved_modulus(0.001f, 6.0f, kUncrushed));
}

// Inputs on a subgrade of 100 pci and a console whose printer is a temporary file:
// the modulus is computed from the inputs, and its lines are written on the range of
// a pass.
struct FoundationFixture : ::testing::Test {
  FoundationFixture() {
    printer_path = fs::temp_directory_path() /
                   ("rigidpave_foundation_" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove(printer_path);
    console.open_printer(printer_path.string());
    state.subgrade_k = 100.0f;
  }
  ~FoundationFixture() override {
    console.close_printer();
    fs::remove(printer_path);
  }
  std::string printed() {
    console.close_printer();
    std::ifstream in(printer_path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The modulus of the inputs, its lines written on `range`.
  FoundationModulus compute(OutputRange range = kScreenPass) {
    const FoundationModulus result = foundation_modulus(state);
    write_base_modulus_lines(result, range, console);
    return result;
  }
  testing_support::StringConsole io;
  Console& console = io.console;
  std::ostringstream& screen = io.screen;
  RigidInputs state;
  fs::path printer_path;
};

TEST_F(FoundationFixture, ThinLayersAreIgnored) {
  state.granular_base_thickness = 0.05f;
  state.granular_base_type = kCrushed;
  state.stabilized_base_thickness = 1.0f;
  const FoundationModulus result = compute(kPrinterPass);
  EXPECT_EQ(result.k_top_of_base, 100.0f);
  EXPECT_EQ(printed(), "");
}

TEST_F(FoundationFixture, ThresholdsOfTheBaseLayers) {
  state.granular_base_thickness = 0.06f;
  state.granular_base_type = kCrushed;
  EXPECT_GT(compute().k_top_of_base, 100.0f);

  // 1.1 in of stabilized subbase counts as 2.2 in of crushed stone.
  state.granular_base_thickness = 0.0f;
  state.stabilized_base_thickness = 1.1f;
  EXPECT_EQ(compute().k_top_of_base, improved_modulus(100.0f, 2.2f, kCrushed));
}

TEST_F(FoundationFixture, BothBasesWriteTwoLinesOnThePrinter) {
  state.granular_base_thickness = 6.0f;
  state.granular_base_type = kCrushed;
  state.stabilized_base_thickness = 4.0f;
  const FoundationModulus result = compute(kPrinterPass);
  float after_granular = improved_modulus(100.0f, 6.0f, kCrushed);
  float final_k = improved_modulus(after_granular, 8.0f, kCrushed);
  EXPECT_EQ(result.k_top_of_base, final_k);
  EXPECT_EQ(printed(),
            "               <16 >  K AT SURF OF BASE              =      157.0\n"
            "               <16 >  K AT SURF OF BASE              =     " +
                real_field(final_k, 6, 1) + "\n");
  EXPECT_EQ(screen.str(), "");
}

TEST_F(FoundationFixture, ScreenPassComputesButWritesNothing) {
  state.granular_base_thickness = 6.0f;
  state.granular_base_type = kCrushed;
  EXPECT_FLOAT_EQ(compute(kScreenPass).k_top_of_base, 157.0f);
  EXPECT_EQ(screen.str(), "");
  EXPECT_EQ(printed(), "");
}

TEST_F(FoundationFixture, RepeatedPassesStartFromTheSubgradeModulus) {
  state.granular_base_thickness = 6.0f;
  state.granular_base_type = kCrushed;
  compute();
  EXPECT_FLOAT_EQ(compute().k_top_of_base, 157.0f);
}

// The modulus typed and the frost index of reaction: the one set last is designed on.
TEST(DesignSubgradeModulus, TheValueSetLastIsInForce) {
  RigidInputs inputs;
  inputs.subgrade_k = 150.0f;
  inputs.frost_index_of_reaction = 35.0f;
  EXPECT_EQ(design_subgrade_modulus(inputs), 150.0f);
  inputs.frost_index_in_force = true;
  EXPECT_EQ(design_subgrade_modulus(inputs), 35.0f);
  EXPECT_EQ(foundation_modulus(inputs).k_top_of_base, 35.0f);
}

}  // namespace
}  // namespace pave::rigid
