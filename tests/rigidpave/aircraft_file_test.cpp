#include "rigidpave/files/aircraft_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rigid_test_support.hpp"
#include "support/scratch_directory.hpp"
#include "support/unusable_files.hpp"

namespace pave::rigid {
namespace {

constexpr const char* kHeader = "HEADER ONE\nHEADER TWO\n";

// Passes the text on exactly as given, so callers must supply the two header lines themselves. An
// AircraftFileError goes through to the caller, which makes an unexpected refusal fail the test
// that called it.
Catalogue load(const std::string& text) {
  Catalogue catalogue;
  std::istringstream in(text);
  load_aircraft_file(catalogue, in);
  return catalogue;
}

// The message of the error that loading `text` throws, or "" when it loads.
std::string load_error(const std::string& text) {
  try {
    load(text);
  } catch (const AircraftFileError& e) {
    return e.what();
  }
  // No expected message is empty, so a text that loads by mistake can't match one.
  return "";
}

// Builds the name line and numbers of one well-formed aircraft. The numbers run in file order:
// gross load, gear divisor, main-gear load fraction, pass-to-coverage ratio, gear type, wheels,
// then coefficients a, b and c. aircraft(1) gives "CRAFT-1" with a gross load of 10000.
std::string aircraft(int i, int gear = 2) {
  std::string text = "CRAFT-" + std::to_string(i) + "\n  " + std::to_string(10000 * i) +
                     ".  2.  0.95  3.48  " + std::to_string(gear) + "  4  -4.1  1.6  0.02\n";
  // Gear type 3 needs a second set of three coefficients. Without this line the loader would take
  // the next aircraft's name as a number.
  if (gear == 3) text += "  -2.2  0.8  0.0\n";
  return text;
}

TEST(AircraftFile, LoadsEveryField) {
  Catalogue s = testing::test_catalogue();
  ASSERT_EQ(s.aircraft_type_count, 5);
  EXPECT_EQ(s.aircraft[1].aircraft_name, "SINGLE-30");
  EXPECT_EQ(s.aircraft[1].aircraft_code, " ");
  EXPECT_EQ(s.aircraft[4].aircraft_name, "WIDE-700");
  EXPECT_EQ(s.aircraft[4].aircraft_code, "W");
  EXPECT_EQ(s.aircraft[5].aircraft_name, "LIGHT AC");
  EXPECT_EQ(s.aircraft[2].gross_load, 100000.0f);
  EXPECT_EQ(s.aircraft[4].gear_divisor, 4.0f);
  EXPECT_EQ(s.aircraft[4].main_gear_load_fraction, 0.93f);
  EXPECT_EQ(s.aircraft[3].pass_to_coverage_ratio, 3.68f);
  EXPECT_EQ(s.aircraft[3].gear_type, 3);
  EXPECT_EQ(s.aircraft[4].main_gear_wheels, 16);
  EXPECT_EQ(s.aircraft[2].stress_coef_a[1], -2.8f);
  EXPECT_EQ(s.aircraft[2].stress_coef_b[1], 1.29f);
  EXPECT_EQ(s.aircraft[2].stress_coef_c[1], 0.0f);
  // Dual-tandem gear: the second group holds the angled-gear coefficients.
  EXPECT_EQ(s.aircraft[3].stress_coef_a[1], 3.6552f);
  EXPECT_EQ(s.aircraft[3].stress_coef_a[2], 4.0128f);
  EXPECT_EQ(s.aircraft[3].stress_coef_b[2], -2.8748f);
  EXPECT_EQ(s.aircraft[3].stress_coef_c[2], 0.5490f);
  // Any other gear: the angled set equals the parallel set.
  for (int32_t i : {1, 2, 5}) {
    EXPECT_EQ(s.aircraft[i].stress_coef_a[2], s.aircraft[i].stress_coef_a[1]) << i;
    EXPECT_EQ(s.aircraft[i].stress_coef_b[2], s.aircraft[i].stress_coef_b[1]) << i;
    EXPECT_EQ(s.aircraft[i].stress_coef_c[2], s.aircraft[i].stress_coef_c[1]) << i;
  }
}

TEST(AircraftFile, HeaderOnlyGivesAnEmptyCatalogue) {
  EXPECT_EQ(load(kHeader).aircraft_type_count, 0);
  // The second header line counts as complete even without a newline at its end.
  EXPECT_EQ(load("HEADER ONE\nHEADER TWO").aircraft_type_count, 0);
}

TEST(AircraftFile, FileEndingWithinTheHeaderIsAnError) {
  EXPECT_EQ(load_error(""), "rigidpave: RCRAFT.ZBX: the file ends within its two header lines");
  EXPECT_EQ(load_error("ONLY ONE HEADER\n"),
            "rigidpave: RCRAFT.ZBX: the file ends within its two header lines");
}

TEST(AircraftFile, FreeFormatNumbers) {
  Catalogue s = load(std::string(kHeader) +
                     "SPREAD\n"
                     "  30000.\n\n  2.,0.95\n5.18 , 1\t2\n-1.5, 0.9,,  0.0\n"
                     "COMMAS      w\r\n"
                     "100000.,2.,0.95,3.48,3,4,-3.3,1.4,2.0E-2\r\n"
                     "-2.1,0.8,1e-2\r\n"
                     "LAST\n"
                     "  5E4  2  .9  3.48  2  4  -4  1.6  0  7  8  9\n");
  ASSERT_EQ(s.aircraft_type_count, 3);
  EXPECT_EQ(s.aircraft[1].gear_type, 1);
  EXPECT_EQ(s.aircraft[1].main_gear_wheels, 2);
  EXPECT_EQ(s.aircraft[1].stress_coef_a[1], -1.5f);
  EXPECT_EQ(s.aircraft[1].stress_coef_c[1], 0.0f);
  EXPECT_EQ(s.aircraft[2].aircraft_name, "COMMAS");
  EXPECT_EQ(s.aircraft[2].aircraft_code, "w");
  EXPECT_EQ(s.aircraft[2].stress_coef_c[1], 0.02f);
  EXPECT_EQ(s.aircraft[2].stress_coef_c[2], 0.01f);
  // Values after the ninth on its line are not read.
  EXPECT_EQ(s.aircraft[3].gross_load, 50000.0f);
  EXPECT_EQ(s.aircraft[3].stress_coef_c[1], 0.0f);
}

TEST(AircraftFile, NameLineColumns) {
  Catalogue s = load(std::string(kHeader) + "AN OVERLONG NAME\n" +
                     "  1.  2.  0.95  3.48  2  4  -4  1.6  0\n"
                     "\n"
                     "  2.  2.  0.95  3.48  2  4  -4  1.6  0\n");
  ASSERT_EQ(s.aircraft_type_count, 2);
  EXPECT_EQ(s.aircraft[1].aircraft_name, "AN OVERLONG");
  EXPECT_EQ(s.aircraft[1].aircraft_code, "N");
  // An empty name line names an aircraft of blanks.
  EXPECT_EQ(s.aircraft[2].aircraft_name, "");
  EXPECT_EQ(s.aircraft[2].aircraft_code, " ");
  EXPECT_EQ(s.aircraft[2].gross_load, 2.0f);
}

// Running out of input is treated differently from a bad value: load() must return normally with
// only the complete aircraft counted. The cases stop after three of the nine numbers, after the
// name, before the second coefficient line, and after two of its three values.
TEST(AircraftFile, IncompleteLastAircraftIsNotCounted) {
  EXPECT_EQ(
      load(std::string(kHeader) + aircraft(1) + "SHORT\n  30000.  2.  0.95\n").aircraft_type_count,
      1);
  EXPECT_EQ(load(std::string(kHeader) + aircraft(1) + "NAME ONLY\n").aircraft_type_count, 1);
  // Dual tandem whose angled-gear line is missing.
  EXPECT_EQ(load(std::string(kHeader) + aircraft(1) +
                 "TANDEM\n  400000.  2.  0.95  3.68  3  8  3.7  -2.5  0.47\n")
                .aircraft_type_count,
            1);
  EXPECT_EQ(load(std::string(kHeader) + aircraft(1) +
                 "TANDEM\n  400000.  2.  0.95  3.68  3  8  3.7  -2.5  0.47\n  -2.15  0.8\n")
                .aircraft_type_count,
            1);
}

// Design and chart files use every aircraft of a larger file; the dialogue offers the
// first 50.
TEST(AircraftFile, ReadsEveryAircraftAndTheDialogueOffersTheFirstFifty) {
  std::string text = kHeader;
  for (int i = 1; i <= 51; ++i) text += aircraft(i, i % 3 + 1);
  Catalogue s = load(text);
  EXPECT_EQ(s.aircraft_type_count, 51);
  EXPECT_EQ(s.aircraft[51].aircraft_name, "CRAFT-51");
  EXPECT_EQ(s.aircraft[50].aircraft_name, "CRAFT-50");
  EXPECT_EQ(s.aircraft[50].gross_load, 500000.0f);
  EXPECT_EQ(s.aircraft[50].gear_type, 3);
  EXPECT_EQ(s.aircraft[50].stress_coef_a[2], -2.2f);
  EXPECT_EQ(offer_dialogue_types(s), 51);
  EXPECT_EQ(s.aircraft_type_count, 50);
  EXPECT_EQ(s.aircraft[50].aircraft_name, "CRAFT-50");
  // The whole file is read: a malformed aircraft after the fiftieth is found.
  EXPECT_THROW(load(text + "FIFTY-TWO\n  not a number at all\n"), AircraftFileError);
}

TEST(AircraftFile, MalformedValuesNameTheLine) {
  struct Case {
    // A std::string rather than a literal, because the overlong lines are put together at run
    // time.
    std::string numbers;
    const char* message;
  } cases[] = {
      {"  30000.  2.  0.95  5.18  2.5  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: expected an integer, found \"2.5\""},
      {"  30000.  2.  0.95\n  5.18  1  2.  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 5: expected an integer, found \"2.\""},
      {"  30000.  2.  0.95  5.18  1  2  -1.3  0.9  O.0\n",
       "rigidpave: RCRAFT.ZBX line 4: expected a number, found \"O.0\""},
      {"  30000/  2.  0.95  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: expected a number, found \"30000/\""},
      {"  30000.  2.  0.95  5.18  6  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: gear type must be 1 to 5, found 6"},
      {"  30000.  2.  0.95  5.18  0  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: gear type must be 1 to 5, found 0"},
      {"  30000.  2.  0.95  5.18  1  0  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: number of main-gear wheels must be 1 or more, found 0"},
      {"  30000.  0.  0.95  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: gear divisor must be greater than 0, found 0."},
      {"  30000.  2.  0.95  -1  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: pass-to-coverage ratio must be greater than 0, found -1"},
      // Both divide: the gross load (a design load of 0 keeps it) and the share of
      // the main gear.
      {"  0.  2.  0.95  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: gross load must be greater than 0, found 0."},
      {"  -3E4  2.  0.95  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: gross load must be greater than 0, found -3E4"},
      {"  30000.  2.\n  0  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 5: main-gear load fraction must be greater than 0, found 0"},
      {"  30000.  2.  -0.95  5.18  1  2  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: main-gear load fraction must be greater than 0, found -0.95"},
      // Control bytes of the file are shown escaped.
      {"  30000.  2.  0.95  5.18  1  2\x02  -1.3  0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: expected an integer, found \"2\\x02\""},
      {"  30000.  2.  0.95  5.18  1  2  -1.3\r0.9  0.0\n",
       "rigidpave: RCRAFT.ZBX line 4: expected a number, found \"-1.3\\x0d0.9\""},
      {"  30000.  2.  0.95  5.18  1  2  -1.3  0.9  \x1b]0;X\x07\n",
       "rigidpave: RCRAFT.ZBX line 4: expected a number, found \"\\x1b]0;X\\x07\""},
      // Lines longer than 4096 bytes.
      {"  30000.  2.  0.95  5.18  1  2  -1.3  0.9  0.0" + std::string(4097, ',') + "\n",
       "rigidpave: RCRAFT.ZBX line 4: the line is longer than 4096 bytes"},
      {"  30000.  2.  0.95  5.18  1  2  -1.3  0.9  0.0\n" + std::string(1 << 20, 'N'),
       "rigidpave: RCRAFT.ZBX line 5: the line is longer than 4096 bytes"},
      // Eight numbers: the next name line is read as the ninth.
      {"  30000.  2.  0.95  5.18  1  2  -1.3  0.9\nDUAL-100\n",
       "rigidpave: RCRAFT.ZBX line 5: expected a number, found \"DUAL-100\""},
  };
  for (const Case& c : cases) {
    // The numbers are streamed on failure to show which case broke, since the loop continues after
    // a mismatch.
    EXPECT_EQ(load_error(std::string(kHeader) + "SINGLE\n" + c.numbers), c.message) << c.numbers;
  }
}

// An aircraft whose numbers stop short, followed by the next aircraft, is refused:
// the next name line is read as the missing value, and the message names that
// line. A dual-tandem record (nine numbers, then the three of the angled gear on a
// line of their own) is cut after each of its values in turn.
TEST(AircraftFile, NumbersCutShortBeforeTheNextAircraftAreRefusedNamingTheLine) {
  const char* values[12] = {"400000.", "2.",   "0.95", "3.68",  "3",   "8",
                            "3.7",     "-2.5", "0.47", "-2.15", "0.8", "0.01"};
  // The kind each value is read as: i an integer, r a real.
  const std::string kinds = "rrrriirrrrrr";
  for (int kept = 1; kept < 12; ++kept) {
    // The first nine numbers on line 4, those of the angled gear on line 5.
    std::string cut;
    for (int k = 0; k < kept; ++k) {
      cut += std::string(k == 0 ? "" : k == 9 ? "\n" : " ") + values[k];
    }
    const std::string next_line = kept > 9 ? "6" : "5";
    const std::string expected = kinds[kept] == 'i' ? "an integer" : "a number";
    EXPECT_EQ(load_error(std::string(kHeader) + "TANDEM\n" + cut + "\nB-737-200\n" + aircraft(1)),
              "rigidpave: RCRAFT.ZBX line " + next_line + ": expected " + expected +
                  ", found \"B-737-200\"")
        << kept << " values";
  }
}

// Only a gross load of 0 or less is refused: a light load is loaded as it stands.
TEST(AircraftFile, AGrossLoadOfAFractionOfAPoundIsAccepted) {
  const Catalogue s =
      load(std::string(kHeader) + "FEATHER\n  0.05  2.  0.95  5.18  1  2  -1.3  0.9  0.0\n");
  ASSERT_EQ(s.aircraft_type_count, 1);
  EXPECT_EQ(s.aircraft[1].gross_load, 0.05f);
}

TEST(AircraftFile, ControlByteInANameIsRefusedNamingTheLine) {
  EXPECT_EQ(load_error(std::string(kHeader) + "SLAB\x1b]0;X\x07\n" +
                       "  12500.  2.  0.90  5.18  1  2  -1.3  0.9  0.0\n"),
            "rigidpave: RCRAFT.ZBX line 3: the aircraft name holds a control byte: "
            "\"SLAB\\x1b]0;X\\x07\"");
}

TEST(AircraftFile, FileThatCannotBeOpened) {
  Catalogue state;
  std::string missing =
      (std::filesystem::temp_directory_path() / "rigidpave_no_such_dir/RCRAFT.ZBX");
  try {
    load_aircraft_file(state, missing);
    // FAIL() returns from the test, so the directory check below runs only if this load threw.
    FAIL() << "no error";
  } catch (const AircraftFileError& e) {
    std::string message = e.what();
    // rfind with position 0 can match only at the start, which makes this a prefix test and leaves
    // the rest of the message free.
    EXPECT_EQ(message.rfind("rigidpave: cannot open " + missing + ": No such file or directory", 0),
              0u)
        << message;
    EXPECT_NE(message.find("data/RCRAFT.ZBX"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  try {
    // On Linux a directory can be opened for reading and fails only when it is read, so this
    // covers a different failure from the missing file.
    load_aircraft_file(state, std::filesystem::temp_directory_path().string());
    FAIL() << "a directory loaded";
  } catch (const AircraftFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Is a directory"), std::string::npos) << e.what();
  }
}

class UnusableAircraftFile : public testing_support::ScratchDirectoryTest {};

TEST_F(UnusableAircraftFile, RefusedWithItsReasonOnOneLine) {
  for (const testing_support::UnusableFile& file : testing_support::unusable_files()) {
    SCOPED_TRACE(file.kind);
    // The previous round may have left something other than a regular file under this name.
    // remove_all copes with a directory and with nothing being there.
    std::filesystem::remove_all("RCRAFT.ZBX");
    file.make("RCRAFT.ZBX");
    Catalogue state;
    // Stays in place if the load succeeds, so that the prefix check below fails with a readable
    // message.
    std::string message = "(no error)";
    ::alarm(30);  // a loader that waits on the FIFO ends the test run instead of stalling it
    try {
      load_aircraft_file(state, "RCRAFT.ZBX");
    } catch (const AircraftFileError& e) {
      message = e.what();
    }
    ::alarm(0);
    EXPECT_EQ(message.rfind(file.message_start("rigidpave", "RCRAFT.ZBX"), 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(AircraftFile, LoadsFromAPath) {
  // The process id keeps test processes running at the same time from writing to each other's
  // file.
  auto path = std::filesystem::temp_directory_path() /
              ("rigidpave_rcraft_" + std::to_string(::getpid()) + ".ZBX");
  {
    // The enclosing block closes the stream, and so flushes the text to disk, before the loader
    // opens the path.
    std::ofstream out(path);
    out << testing::kTestCatalogue;
  }
  Catalogue state;
  load_aircraft_file(state, path.string());
  EXPECT_EQ(state.aircraft_type_count, 5);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace pave::rigid
