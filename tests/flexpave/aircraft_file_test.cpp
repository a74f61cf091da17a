#include "flexpave/files/aircraft_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "flexpave/core/flex_inputs.hpp"
#include "flexpave/dialogue/dialogue_state.hpp"
#include "support/scratch_directory.hpp"
#include "support/unusable_files.hpp"

namespace pave::flex {
namespace {

const std::string kHeader =
    "FCRAFT.ZBX   TEST CATALOGUE\n"
    "FIELDS       21 NUMBERS PER TYPE\n";

// One type's 21 numbers on two lines; `curve` and `gear` vary per test.
std::string group(int curve = 2, int gear = 2) {
  return "4 " + std::to_string(curve) + " 2 0.95 " + std::to_string(gear) +
         " 180.0 150000. 3.5 3.6 4 2\n"
         "0.5 0.55 0.6 0.65 0.7 0.75 0.8 0.85 0.9 0.95\n";
}

// Lets an AircraftFileError pass to the caller, so a test that expects a good file fails if the
// loader refuses it.
Catalogue load(const std::string& text) {
  Catalogue catalogue;
  std::istringstream in(text);
  load_aircraft_file(catalogue, in);
  return catalogue;
}

// Catches only AircraftFileError; an exception of another type fails the test. The text for a load
// that succeeds equals none of the expected messages, so a bad file that gets accepted shows up as
// a mismatch.
std::string load_error(const std::string& text) {
  try {
    load(text);
  } catch (const AircraftFileError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(AircraftFile, ReadsEveryFieldInFileOrder) {
  const Catalogue s = load(kHeader +
                           "DC-9-32     \n"
                           "4,2,2,0.924,2,161.0,108000.,3.79,3.8,4,2\n"
                           "0.50,0.56,0.62,0.68,0.74,0.79,0.84,0.88,0.91,0.94\n"
                           "B-767-300ER W\n" +
                           group(5, 3));
  ASSERT_EQ(s.aircraft_type_count, 2);
  const AircraftType& a = s.aircraft[1];
  EXPECT_EQ(a.aircraft_name, "DC-9-32");
  EXPECT_EQ(a.aircraft_code, " ");
  EXPECT_EQ(a.main_gear_wheels, 4);
  EXPECT_EQ(a.alpha_curve, 2);
  EXPECT_EQ(a.wheels_per_gear, 2);
  EXPECT_EQ(a.main_gear_load_fraction, 0.924f);
  EXPECT_EQ(a.gear_type, 2);
  EXPECT_EQ(a.tire_contact_area, 161.0f);
  EXPECT_EQ(a.gross_load, 108000.0f);
  EXPECT_EQ(a.pass_to_coverage_ratio, 3.79f);
  EXPECT_EQ(a.pass_to_coverage_ratio_2, 3.8f);
  EXPECT_EQ(a.min_surface_thickness, 4);
  EXPECT_EQ(a.min_base_class, 2);
  EXPECT_EQ(a.eswl_factor[1], 0.50f);
  EXPECT_EQ(a.eswl_factor[10], 0.94f);
  EXPECT_EQ(s.aircraft[2].aircraft_name, "B-767-300ER");
  EXPECT_EQ(s.aircraft[2].aircraft_code, "W");
  EXPECT_TRUE(is_wide_body(s.aircraft[2]));
  EXPECT_FALSE(is_wide_body(s.aircraft[1]));
}

TEST(AircraftFile, WhereTheFileMayEnd) {
  // The last group ends exactly at the end of the file, without a line end.
  std::string last = group();
  // Drops the final line end, so only the end of the file closes the last number, 0.95.
  last.pop_back();
  EXPECT_EQ(load(kHeader + "A\n" + group() + "B\n" + last).aircraft_type_count, 2);
  // A name line at the end of the file, with or without its line end, is not counted.
  EXPECT_EQ(load(kHeader + "A\n" + group() + "B\n").aircraft_type_count, 1);
  EXPECT_EQ(load(kHeader + "A\n" + group() + "B").aircraft_type_count, 1);
  // A group cut short by the end of the file is not counted either.
  EXPECT_EQ(load(kHeader + "A\n" + group() + "B\n4 2 2 0.95\n").aircraft_type_count, 1);
  // Header lines only: no aircraft.
  EXPECT_EQ(load(kHeader).aircraft_type_count, 0);
}

TEST(AircraftFile, GroupOverSeveralLinesAndSeparators) {
  const Catalogue s = load(kHeader +
                           "SPLIT\r\n"
                           "4\r\n\r\n  2 ,  2\t0.95\r\n"
                           "2,,180.0   150000.\r\n"
                           "3.5 3.6 4 2 0.5 0.55 0.6 0.65 0.7 0.75 0.8\r\n"
                           "0.85 0.9 0.95 7 7 7 ignored after the last value\r\n"
                           "NEXT\r\n" +
                           group());
  ASSERT_EQ(s.aircraft_type_count, 2);
  EXPECT_EQ(s.aircraft[1].aircraft_name, "SPLIT");
  EXPECT_EQ(s.aircraft[1].tire_contact_area, 180.0f);
  EXPECT_EQ(s.aircraft[1].eswl_factor[10], 0.95f);
  EXPECT_EQ(s.aircraft[2].aircraft_name, "NEXT");
}

// The whole 12-column name has to match: "LIGHT AC 2" and "LIGHT ACX" only begin like it, while
// the x in column 13 falls outside the name.
TEST(AircraftFile, LightAircraftRecognisedByItsNameAlone) {
  const Catalogue s = load(kHeader + "LIGHT AC\n" + group() + "LIGHT AC 2\n" + group() +
                           "LIGHT AC    x\n" + group() + "LIGHT ACX\n" + group());
  ASSERT_EQ(s.aircraft_type_count, 4);
  EXPECT_TRUE(is_light_aircraft(s.aircraft[1]));
  EXPECT_FALSE(is_light_aircraft(s.aircraft[2]));
  EXPECT_TRUE(is_light_aircraft(s.aircraft[3]));  // the code column is not part of the name
  EXPECT_EQ(s.aircraft[3].aircraft_code, "x");
  EXPECT_FALSE(is_light_aircraft(s.aircraft[4]));
}

// Design and chart files use every type of a larger file; the dialogue offers the
// first 30 and says so in one line.
TEST(AircraftFile, ReadsEveryTypeAndTheDialogueOffersTheFirstThirty) {
  std::string text = kHeader;
  for (int i = 1; i <= 32; ++i) text += "TYPE-" + std::to_string(i) + "\n" + group();
  text += "TYPE-33\n4 2 2\n";  // cut short: the table ends before it
  Catalogue s = load(text);
  EXPECT_EQ(s.aircraft_type_count, 32);
  EXPECT_EQ(s.aircraft[32].aircraft_name, "TYPE-32");
  EXPECT_EQ(offer_dialogue_types(s), 32);
  EXPECT_EQ(s.aircraft_type_count, 30);
  EXPECT_EQ(s.aircraft[30].aircraft_name, "TYPE-30");
  EXPECT_EQ(offer_dialogue_types(s), 30);  // a catalogue within the limit is kept whole
  EXPECT_EQ(s.aircraft_type_count, 30);
  EXPECT_EQ(dialogue_types_note("flexpave", "cat/FCRAFT.ZBX", 32, 30),
            "flexpave: cat/FCRAFT.ZBX holds 32 aircraft types; the dialogue offers the first 30");
  // A malformed type beyond the first 30 is found: the whole file is read.
  EXPECT_THROW(load(text + "TYPE-34\n4 2 2 bad\n"), AircraftFileError);
}

TEST(AircraftFile, MalformedFilesAreReportedWithTheirLine) {
  struct Case {
    std::string text;
    // The complete text of the exception, compared as a whole.
    std::string message;
  } cases[] = {
      {kHeader + "A\n" + group() + "B\n4 2 2.5 0.95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 7: expected an integer, found \"2.5\""},
      {kHeader + "A\n4 2 2 0.95 2 ABC 150000. 3.5 3.6 4 2\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"ABC\""},
      {kHeader + "A\n4 2 2 0.95 2 180/ 150000. 3.5 3.6 4 2\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"180/\""},
      {kHeader + "A\n" + group(9, 2),
       "flexpave: FCRAFT.ZBX line 4: load-repetition curve must be 1 to 8, found 9"},
      {kHeader + "A\n" + group(0, 2),
       "flexpave: FCRAFT.ZBX line 4: load-repetition curve must be 1 to 8, found 0"},
      {kHeader + "A\n" + group(2, 6),
       "flexpave: FCRAFT.ZBX line 4: gear type must be 1 to 5, found 6"},
      {kHeader + "A\n0 2 2 0.95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: number of main-gear wheels must be 1 or more, found 0"},
      {kHeader + "A\n4 2 0 0.95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: number of wheels per gear must be 1 or more, found 0"},
      {kHeader + "A\n4 2 2 0.95 2 0.0 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: tire contact area must be greater than 0, found 0.0"},
      {kHeader + "A\n4 2 2 0.95 2 180 1 0 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: pass-to-coverage ratio must be greater than 0, found 0"},
      // Both divide: the gross load (a design load of 0 keeps it) and the share of
      // the main gear.
      {kHeader + "A\n4 2 2 0.95 2 180 0 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: gross load must be greater than 0, found 0"},
      {kHeader + "A\n4 2 2 0.95 2 180\n-150000. 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 5: gross load must be greater than 0, found -150000."},
      {kHeader + "A\n4 2 2 0 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: main-gear load fraction must be greater than 0, found 0"},
      {kHeader + "A\n4 2 2 -.95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: main-gear load fraction must be greater than 0, found -.95"},
      // Control bytes of the file are shown escaped.
      {kHeader + "A\n4 2 2 0.95\x01 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"0.95\\x01\""},
      {kHeader + "A\n4 2\r2 0.95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: expected an integer, found \"2\\x0d2\""},
      {kHeader + "A\n4 2 2 0.95 2 \x1b[2J 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"\\x1b[2J\""},
      {kHeader + "A\n4 2 2 0.95 2 180\x7f 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"180\\x7f\""},
      {kHeader + "A\n4 2 2 0." + std::string(1, '\0') + "95 2 180 1 1 1 1 1\n",
       "flexpave: FCRAFT.ZBX line 4: expected a number, found \"0.\\x0095\""},
      // Lines longer than 4096 bytes, wherever they stand.
      {std::string(4097, 'H') + "\n" + kHeader,
       "flexpave: FCRAFT.ZBX line 1: the line is longer than 4096 bytes"},
      {kHeader + "A\n4 2 2 0.95 2 180 1 1 1 1 1" + std::string(5000, ' ') + "\n",
       "flexpave: FCRAFT.ZBX line 4: the line is longer than 4096 bytes"},
      {kHeader + "A\n" + group() + std::string(1 << 20, 'B'),
       "flexpave: FCRAFT.ZBX line 6: the line is longer than 4096 bytes"},
      {"FCRAFT.ZBX   ONE HEADER LINE\n",
       "flexpave: FCRAFT.ZBX: the file ends within its two header lines"},
      {"", "flexpave: FCRAFT.ZBX: the file ends within its two header lines"},
  };
  for (const auto& c : cases) EXPECT_EQ(load_error(c.text), c.message) << c.text;
}

// A type whose group stops short, followed by the next type, is refused: the next
// name line is read as the missing value, and the message names that line. The
// group is cut after each of its values in turn.
TEST(AircraftFile, AGroupCutShortBeforeTheNextTypeIsRefusedNamingTheLine) {
  const char* values[21] = {"4",    "2",   "2",    "0.95", "2",    "180.0", "150000.",
                            "3.5",  "3.6", "4",    "2",    "0.5",  "0.55",  "0.6",
                            "0.65", "0.7", "0.75", "0.8",  "0.85", "0.9",   "0.95"};
  // The kind each value is read as: i an integer, r a real.
  const std::string kinds = "iiirirrrriirrrrrrrrrr";
  for (int kept = 1; kept < 21; ++kept) {
    std::string cut;
    for (int k = 0; k < kept; ++k) cut += std::string(k ? " " : "") + values[k];
    const std::string expected = kinds[kept] == 'i' ? "an integer" : "a number";
    EXPECT_EQ(load_error(kHeader + "A\n" + cut + "\nB-737-200\n" + group()),
              "flexpave: FCRAFT.ZBX line 5: expected " + expected + ", found \"B-737-200\"")
        << kept << " values";
  }
}

// Only a gross load of 0 or less is refused: a light load is loaded as it stands.
TEST(AircraftFile, AGrossLoadOfAFractionOfAPoundIsAccepted) {
  const Catalogue s = load(kHeader + "FEATHER\n4 2 2 0.95 2 180.0 0.05 3.5 3.6 4 2\n" +
                           "0.5 0.55 0.6 0.65 0.7 0.75 0.8 0.85 0.9 0.95\n");
  ASSERT_EQ(s.aircraft_type_count, 1);
  EXPECT_EQ(s.aircraft[1].gross_load, 0.05f);
}

// A control byte in an aircraft name (or its code) would reach the screen, the printed
// report and the design-file outputs raw: the file is malformed, and the message names
// the line and shows the bytes escaped.
TEST(AircraftFile, ControlByteInANameIsRefusedNamingTheLine) {
  const struct {
    std::string name_line;
    std::string shown;
  } cases[] = {
      {"B-727\x1b[2J", "B-727\\x1b[2J"},
      {"B-727\t200", "B-727\\x09200"},
      {"DC-9-32     \x01", "DC-9-32     \\x01"},
      {"DEL\x7f", "DEL\\x7f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        load_error(kHeader + "A\n" + group() + c.name_line + "\n" + group()),
        "flexpave: FCRAFT.ZBX line 6: the aircraft name holds a control byte: \"" + c.shown + "\"");
  }
  // Bytes after the name and its code are not read.
  EXPECT_EQ(load(kHeader + "NAME        W\tnotes\n" + group()).aircraft_type_count, 1);
}

TEST(AircraftFile, MissingFileNamesTheReasonAndTheSampleCatalogue) {
  Catalogue state;
  const std::string path =
      (std::filesystem::temp_directory_path() / "flexpave-no-such-dir" / "FCRAFT.ZBX").string();
  try {
    load_aircraft_file(state, path);
    // FAIL leaves the test at once, so if no error comes here the directory check below is not
    // run.
    FAIL() << "no error";
  } catch (const AircraftFileError& e) {
    EXPECT_EQ(std::string(e.what()), "flexpave: cannot open " + path +
                                         ": No such file or directory (a sample catalogue is "
                                         "data/FCRAFT.ZBX in the source tree; copy it into the "
                                         "working directory)");
  }
  // A directory cannot be read as the catalogue.
  const std::string directory = std::filesystem::temp_directory_path().string();
  try {
    load_aircraft_file(state, directory);
    FAIL() << "no error";
  } catch (const AircraftFileError& e) {
    // Searching backwards from position 0 can match only at the start, so the result is 0 exactly
    // when the message begins with this text. What follows it is left open.
    EXPECT_EQ(
        std::string(e.what()).rfind("flexpave: cannot open " + directory + ": Is a directory", 0),
        0u)
        << e.what();
  }
}

class UnusableAircraftFile : public testing_support::ScratchDirectoryTest {};

TEST_F(UnusableAircraftFile, RefusedWithItsReasonOnOneLine) {
  for (const testing_support::UnusableFile& file : testing_support::unusable_files()) {
    SCOPED_TRACE(file.kind);
    // Clears whatever the previous round made, be it a file or a directory; it does nothing when
    // the name does not exist, as may be so in the first round.
    std::filesystem::remove_all("FCRAFT.ZBX");
    file.make("FCRAFT.ZBX");
    Catalogue state;
    // Stays as it is if the load succeeds, and then fails the check of the message's beginning.
    std::string message = "(no error)";
    ::alarm(30);  // a loader that waits on the FIFO ends the test run instead of stalling it
    try {
      load_aircraft_file(state, "FCRAFT.ZBX");
    } catch (const AircraftFileError& e) {
      message = e.what();
    }
    ::alarm(0);
    EXPECT_EQ(message.rfind(file.message_start("flexpave", "FCRAFT.ZBX"), 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(AircraftFile, SampleCatalogueLoads) {
  Catalogue state;
  load_aircraft_file(state, std::string(PAVE_SOURCE_DIR) + "/data/FCRAFT.ZBX");
  // Both limits are asserted, not just expected, so the loop below never runs with a count beyond
  // the table.
  ASSERT_GE(state.aircraft_type_count, 8);
  ASSERT_LE(state.aircraft_type_count, kMaxAircraftTypes);
  int light = 0, wide = 0;
  // Indexed directly by gear type 1 to 3; element 0 is unused.
  bool gear_seen[4] = {};
  for (int t = 1; t <= state.aircraft_type_count; ++t) {
    light += is_light_aircraft(state.aircraft[t]);
    wide += is_wide_body(state.aircraft[t]);
    // Gear types 4 and 5 are also valid in a catalogue and would index past the array without this
    // test.
    if (state.aircraft[t].gear_type <= 3) gear_seen[state.aircraft[t].gear_type] = true;
  }
  EXPECT_EQ(light, 1);
  EXPECT_GE(wide, 1);
  EXPECT_TRUE(gear_seen[1] && gear_seen[2] && gear_seen[3]);
}

TEST(FlexRecords, InitialValues) {
  FlexInputs s;
  s.subbase_count = 2;
  // Assigning a fresh record must undo the change made just above, which shows that the starting
  // values come from the type itself.
  s = FlexInputs{};
  EXPECT_EQ(s.subbase_count, -1);
  EXPECT_EQ(kDisk, 3);
  EXPECT_EQ(kPrinter, 4);
  ReportDestination destination;
  destination.disk_file_name = "OTHER   ";
  destination = ReportDestination{};
  EXPECT_EQ(destination.range, kScreenPass);
  EXPECT_EQ(destination.disk_file_name, "FADOUT  ");
  // Text fields start at their full fixed width filled with blanks, not as empty strings: 8 for
  // the file name, 40 for the title and 30 for the aircraft label.
  EXPECT_EQ(destination.open_disk_file_name, std::string(8, ' '));
  EXPECT_EQ(destination.project_title, std::string(40, ' '));
  EXPECT_EQ(s.design_aircraft_label, std::string(30, ' '));
  EXPECT_EQ(s.traffic.mix_count, 0);
  EXPECT_EQ(Catalogue{}.aircraft_type_count, 0);
}

}  // namespace
}  // namespace pave::flex
