/*
 * Exercises the catalogue command line tool inside the test process, calling run_catalogue_tool
 * with a built argument vector and string streams in place of the console. The tests put small CSV
 * tables into a scratch folder, run the tool on them and compare its exit status, both output
 * streams and the files left behind with expected text. Small parsers reduce the printed report
 * and the fixed-column .ZBX files to comparable strings, so one output can be checked against the
 * other. The statuses follow one scheme: 0 for success, 1 when output cannot be written, 2 when
 * the command line or the table is refused.
 */
#include "tools/catalogue_tool.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/gear/input_ranges.hpp"
#include "common/version.hpp"
#include "scratch_folder.hpp"
#include "support/unusable_files.hpp"
#include "tools/catalogue_writer.hpp"
#include "common/files/table_file.hpp"

namespace pave::catalogue {
namespace {

const std::string kHeader =
    "id,aircraft,max_gross_weight_lb,dual_spacing_in,tandem_spacing_in,tire_pressure_psi,source,"
    "cat_name,cat_code,flexible,model_gears,model_wheels_per_gear,model_pct_on_gears,"
    "min_surface_in,min_base_class,model_note\n";
// Single-wheel gears: each row takes milliseconds.
const std::string kSmallTable = kHeader + "C212,C-212,17857,,,56,s,C-212,,1,2,1,90,,,\n";

// The status starts at -1, which is none of the tool's exit codes 0, 1 and 2, so a run that never
// set it could not pass for a result.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string errors;
};

// Runs the tool as main would, with the program name as argv[0]. The installed path is empty
// unless a test is about the fallback table.
ToolRun run_tool(std::initializer_list<std::string> arguments, const std::string& installed = "") {
  std::vector<std::string> words{"make_catalogues"};
  words.insert(words.end(), arguments);
  // These pointers lead into the strings of words, so words must be complete before this loop and
  // must not grow after it. The closing nullptr follows the convention for argv and is not counted
  // in the argc passed below.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream errors;
  ToolRun run;
  run.status = run_catalogue_tool(int(words.size()), argv.data(), out, errors, installed);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

// Builds the expected text by calling the library directly, past the tool's option handling and
// file writing. The name "t.csv" ends up in the second header line, so a test comparing against
// this must also call its table t.csv.
std::string expected_flexible_file(const std::string& csv) {
  std::istringstream in(csv);
  std::ostringstream text;
  write_flexible_file(
      text, build_catalogues(read_aircraft_models(CsvTable::read(in, "t.csv")), "t.csv", 1));
  return text.str();
}

// The newline that ends a text adds no empty last line: "a\nb\n" gives two lines. An empty line in
// the middle is kept, and report_fit_rows relies on that to find the end of its table.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Strips spaces only, not tabs. For "  C-212 " the first kept index is 2 and the last is 6, so
// five characters remain. An all-blank text returns early because substr would throw when started
// at npos.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The stress coefficients of every rigid record, one entry per orientation:
// "NAME orientation: a b c". From the report: the rows of its fit table (a row
// without a name continues the aircraft above).
std::vector<std::string> report_fit_rows(const std::string& report) {
  std::vector<std::string> rows;
  const std::vector<std::string> lines = lines_of(report);
  // The fit table is found by its heading, a line that starts with "NAME " and also holds " OR. ".
  // Without such a line the result is empty, which fails the comparison with the rigid file's
  // rows. The table ends at the first empty line.
  auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("NAME ", 0) == 0 && l.find(" OR. ") != std::string::npos;
  });
  if (line == lines.end()) return rows;
  std::string name;
  for (++line; line != lines.end() && !line->empty(); ++line) {
    // The first 12 columns hold the name. It is carried over from row to row, so a blank name
    // field leaves the previous aircraft in place.
    if (!trimmed(line->substr(0, 12)).empty()) name = trimmed(line->substr(0, 12));
    // The length check keeps substr from throwing on a line shorter than 12 characters. Such a
    // line yields no words and is reported as unreadable below.
    const std::vector<std::string> w =
        words_of(line->size() > 12 ? line->substr(12) : std::string());
    if (w.size() < 4) {
      // A malformed row becomes an entry of its own instead of being dropped, so the comparison
      // fails and prints the offending line. Words after the fourth are ignored.
      rows.push_back("unreadable row: " + *line);
      continue;
    }
    rows.push_back(name + " " + w[0] + ": " + w[1] + " " + w[2] + " " + w[3]);
  }
  return rows;
}

// The same from the rigid file: per aircraft a name line (name in columns 1-12),
// nine numbers whose last three are orientation 1 and, for gear type 3, a line of
// the three of orientation 2.
std::vector<std::string> rigid_file_fit_rows(const std::string& file) {
  std::vector<std::string> rows;
  const std::vector<std::string> lines = lines_of(file);
  // Starts at 2 to pass the two header lines. Each turn needs a name line and the number line
  // after it, hence the test on i + 1.
  for (std::size_t i = 2; i + 1 < lines.size();) {
    const std::string name = trimmed(lines[i].substr(0, 12));
    const std::vector<std::string> w = words_of(lines[i + 1]);
    if (w.size() != 9) {
      rows.push_back("unreadable record: " + lines[i + 1]);
      // Stops here, unlike the report parser: records vary in length, so after one unreadable
      // record the start of the next is unknown.
      break;
    }
    rows.push_back(name + " 1: " + w[6] + " " + w[7] + " " + w[8]);
    i += 2;
    // The fifth number is the gear type. For type 3 one more line belongs to this record and must
    // be consumed, or it would be taken for the name line of the next aircraft.
    if (w[4] == "3" && i < lines.size()) {
      const std::vector<std::string> angled = words_of(lines[i++]);
      rows.push_back(
          name + " 2: " +
          (angled.size() == 3 ? angled[0] + " " + angled[1] + " " + angled[2] : "unreadable"));
    }
  }
  return rows;
}

TEST(CatalogueTool, VersionAndHelpGoToStandardOutput) {
  const ToolRun version = run_tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("make_catalogues ") + kVersion + "\n");
  EXPECT_EQ(version.errors, "");
  EXPECT_EQ(run_tool({"-V"}).out, version.out);

  const ToolRun help = run_tool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.errors, "");
  for (const char* text :
       {"Usage: make_catalogues [OPTION]...", "--csv FILE", "--out-dir DIR", "--threads N",
        "--markdown", "--quiet", "-h, --help", "-V, --version", "Exit status:\n  0  ", "\n  1  ",
        "\n  2  ", "model_wheels_per_gear   1, 2, 4 or 6", "10 sq in to a radius of 20 in"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  for (const InputRange& r : input_ranges()) {
    // Rebuilds a line of the help's column list: two spaces of indent, the name, then padding up
    // to column 26. The 21 characters of model_wheels_per_gear get 26 - 2 - 21 = 3 spaces, as in
    // the literal text above. The subtraction is unsigned, so a column name longer than 24
    // characters would wrap around to a huge count.
    EXPECT_NE(help.out.find(r.column + std::string(26 - 2 - std::string(r.column).size(), ' ') +
                            range_text(r) + "\n"),
              std::string::npos)
        << r.column;
  }
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

// data/README.md states the same ranges as the tool applies.
TEST(CatalogueTool, TheDataReadmeStatesEveryRange) {
  const std::string readme = contents_of(std::string(PAVE_SOURCE_DIR) + "/data/README.md");
  for (const InputRange& r : input_ranges()) {
    // The search is for the exact Markdown cells, backticks and single spaces included, so
    // realigning the columns of that table in the README breaks this test even when the ranges
    // agree.
    const std::string row = "| `" + std::string(r.column) + "` | " + range_text(r) + " |";
    EXPECT_NE(readme.find(row), std::string::npos) << "data/README.md lacks: " << row;
  }
}

TEST(CatalogueTool, ABadCommandLineIsOneLineAndTheHintWithStatusTwo) {
  struct Case {
    // An initializer_list does not own its strings. They live as long as the cases array because
    // it is initialized in place with braces; a Case copied elsewhere must not outlive that array.
    std::initializer_list<std::string> arguments;
    const char* problem;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--csv"}, "option '--csv' needs a value (FILE)"},
      {{"--out-dir", ""}, "option '--out-dir' needs a value (DIR)"},
      {{"--quiet=yes"}, "option '--quiet' takes no value"},
      {{"--threads", "2x"}, "option '--threads' needs a whole number from 1 to 1024, found \"2x\""},
      {{"--threads", "1025"}, "option '--threads' needs a whole number from 1 to 1024"},
      {{"--threads=0"}, "option '--threads' needs a whole number from 1 to 1024, found \"0\""},
      {{"--quiet", "table.csv"}, "unexpected argument 'table.csv'"},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_tool(c.arguments);
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.out, "");
    // Only the start of the message is compared, so an entry may leave out the tail, as the one
    // for 1025 does with the value found.
    EXPECT_EQ(run.errors.rfind(std::string("make_catalogues: ") + c.problem, 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("\nTry 'make_catalogues --help' for more information.\n"),
              std::string::npos)
        << run.errors;
  }
}

TEST(CatalogueTool, WritesBothFilesAndReportsWhatItRead) {
  const ScratchFolder folder;
  put(folder.file("t.csv"), kSmallTable);
  const ToolRun run =
      run_tool({"--csv", folder.file("t.csv"), "--out-dir", folder.path(), "--threads", "2"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  // The tool ran with two threads and the expected text came from direct calls, so the file must
  // match byte for byte whichever way it was made.
  EXPECT_EQ(contents_of(folder.file("FCRAFT.ZBX")), expected_flexible_file(kSmallTable));
  EXPECT_NE(contents_of(folder.file("RCRAFT.ZBX")).find("C-212"), std::string::npos);
  EXPECT_NE(run.out.find("\nWrote " + folder.path() + "/FCRAFT.ZBX and " + folder.path() +
                         "/RCRAFT.ZBX from " + folder.file("t.csv") + "\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run_tool({"--quiet", "--csv", folder.file("t.csv"), "--out-dir", folder.path()}).out,
            "");
}

// The report's fit table is what was written: for each aircraft its rows carry the
// coefficients of RCRAFT.ZBX, orientation 1 (gear parallel to the edge) first and,
// for the dual-tandem gear, orientation 2 (rotated) second.
TEST(CatalogueTool, TheReportsFitRowsAreTheCoefficientLinesOfTheRigidFile) {
  const ScratchFolder folder;
  put(folder.file("t.csv"), kHeader +
                                "B732,737,115500,30.5,,158,s,B-737-200,,1,2,2,91.03,,,\n"
                                "B762,767,315000,45,56,190,s,B-767-200,W,0,2,4,92.3,,4,\n"
                                "C212,C-212,17857,,,56,s,C-212,,1,2,1,90,,,\n");
  const ToolRun run =
      run_tool({"--csv", folder.file("t.csv"), "--out-dir", folder.path(), "--threads", "3"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // Reading both outputs into the same "NAME orientation: a b c" form makes the comparison cover
  // names, order and the printed digits of the coefficients at once.
  const std::vector<std::string> written =
      rigid_file_fit_rows(contents_of(folder.file("RCRAFT.ZBX")));
  // LIGHT AC, B-737-200, both orientations of B-767-200, C-212.
  ASSERT_EQ(written.size(), 5u);
  EXPECT_EQ(written[2].rfind("B-767-200 1: ", 0), 0u) << written[2];
  EXPECT_EQ(written[3].rfind("B-767-200 2: ", 0), 0u) << written[3];
  // Index 13 is the first character after "B-767-200 1: ", so this compares the numbers alone.
  // With the labels left in, the two strings would differ through the orientation digit and prove
  // nothing.
  EXPECT_NE(written[2].substr(13), written[3].substr(13));
  EXPECT_EQ(report_fit_rows(run.out), written) << run.out;
}

// The second header line of both files names the table by its file name, the text
// after the 13-column label cut at 60 characters, however long the name.
TEST(CatalogueTool, BothHeadersCutTheTableNameAt60Characters) {
  const ScratchFolder folder;
  // The long folder name would show up in the header if the path were used instead of the file
  // name alone.
  std::filesystem::create_directory(folder.file("a-folder-with-a-long-name-of-its-own"));
  struct Case {
    std::string name;
    std::string second_header;
  };
  // The three cases lie on both sides of the cut. "t.csv" with the fixed text takes 49 characters
  // and stays whole; the 28-character name makes 72, so " DESIGN DATA" is lost; the last name
  // alone is over 60 and is itself cut.
  const Case cases[] = {
      {"t.csv", "FROM         t.csv - PUBLIC FIGURES, NOT CERTIFIED DESIGN DATA"},
      {"aircraft-gear-table-2024.csv",
       "FROM         aircraft-gear-table-2024.csv - PUBLIC FIGURES, NOT CERTIFIED"},
      {"gear_data_of_the_aircraft_using_the_airport_compiled_from_public_sources.csv",
       "FROM         gear_data_of_the_aircraft_using_the_airport_compiled_from_pu"},
  };
  for (const Case& c : cases) {
    const std::string csv = folder.file("a-folder-with-a-long-name-of-its-own/" + c.name);
    put(csv, kSmallTable);
    const ToolRun run = run_tool({"--quiet", "--csv", csv, "--out-dir", folder.path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const char* file : {"FCRAFT.ZBX", "RCRAFT.ZBX"}) {
      const std::vector<std::string> lines = lines_of(contents_of(folder.file(file)));
      ASSERT_GE(lines.size(), 2u) << file;
      EXPECT_EQ(lines[0], std::string(file) + "   ILLUSTRATIVE DATA");
      EXPECT_EQ(lines[1], c.second_header) << file;
    }
  }
}

// The help is read on any terminal: printable ASCII and line ends only.
TEST(CatalogueTool, HelpIsPrintableAscii) {
  const ToolRun help = run_tool({"--help"});
  ASSERT_EQ(help.status, 0);
  for (std::size_t i = 0; i < help.out.size(); ++i) {
    // Taken as unsigned so that a byte above 0x7F is reported by its value from 128 to 255, not as
    // a negative number where char is signed.
    const unsigned char c = help.out[i];
    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E))
        << "byte " << int(c) << " at " << i << ": " << help.out.substr(i > 20 ? i - 20 : 0, 40);
  }
}

// A table that cannot be used ends with status 2 and one line naming the file (and
// the line of the row), and writes nothing.
TEST(CatalogueTool, ARefusedTableIsOneLineWithStatusTwoAndWritesNothing) {
  const ScratchFolder folder;
  struct Case {
    std::string csv;
    std::string message;
  };
  std::vector<Case> cases;
  for (const testing_support::UnusableFile& kind : testing_support::unusable_files()) {
    // The count of cases so far gives each unusable file its own name in the shared folder.
    const std::string name = folder.file("unusable-" + std::to_string(cases.size()) + ".csv");
    kind.make(name);
    cases.push_back({name, name + ": cannot read: " + kind.reason});
  }
  put(folder.file("huge.csv"), "");
  // One byte above the limit; resizing gets there without the test composing 16 MiB of text.
  std::filesystem::resize_file(folder.file("huge.csv"), kMaxTableBytes + 1);
  cases.push_back({folder.file("huge.csv"),
                   folder.file("huge.csv") + ": cannot read: it is larger than 16 MiB"});
  put(folder.file("pressure.csv"), kHeader + "C212,C-212,17857,,,56,s,C-212,,1,2,1,90,,,\n" +
                                       "BIG,x,17857,,,2147483648,s,BIG,,1,2,1,90,,,\n");
  cases.push_back({folder.file("pressure.csv"),
                   folder.file("pressure.csv") +
                       ":3: BIG: tire_pressure_psi is out of range: \"2147483648\" (accepted: 10 "
                       "to 400 psi)"});
  put(folder.file("name.csv"),
      kHeader + "B732,737,115500,30.5,,158,s,\"B-737\n200\",,1,2,2,91,,,\n");
  cases.push_back({folder.file("name.csv"),
                   folder.file("name.csv") +
                       ":2: B732: cat_name holds a control character: \"B-737\\x0a200\""});
  for (const Case& c : cases) {
    const ToolRun run = run_tool({"--csv", c.csv, "--out-dir", folder.path()});
    EXPECT_EQ(run.status, 2) << c.csv;
    EXPECT_EQ(run.errors.rfind("make_catalogues: " + c.message, 0), 0u) << run.errors;
    // The first newline must be the last character: a refused table gets no "Try --help" hint,
    // unlike a bad command line.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.file("FCRAFT.ZBX")));
  }
}

TEST(CatalogueTool, ADirectoryNamedRcraftLeavesTheEarlierFlexibleFileWithStatusOne) {
  const ScratchFolder folder;
  put(folder.file("t.csv"), kSmallTable);
  put(folder.file("FCRAFT.ZBX"), "earlier\n");
  std::filesystem::create_directory(folder.file("RCRAFT.ZBX"));
  const ToolRun run = run_tool({"--csv", folder.file("t.csv"), "--out-dir", folder.path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "make_catalogues: cannot write " + folder.file("RCRAFT.ZBX") +
                            ": it is a directory; nothing in " + folder.path() + " was changed\n");
  EXPECT_EQ(run.out, "");
  // The whole folder is compared, not just the two catalogues, so a temporary file left behind by
  // the failed run would show as well. A directory appears in this map as "<dir>".
  const std::map<std::string, std::string> expected = {
      {"t.csv", kSmallTable}, {"FCRAFT.ZBX", "earlier\n"}, {"RCRAFT.ZBX", "<dir>"}};
  EXPECT_EQ(folder_contents(folder.path()), expected);
}

TEST(CatalogueTool, AnOutputFolderThatCannotTakeFilesIsStatusOne) {
  const ScratchFolder folder;
  put(folder.file("t.csv"), kSmallTable);
  put(folder.file("plain"), "a file, not a folder\n");
  struct Case {
    std::string out_dir;
    // Differs from out_dir only in the second case, where the trailing slash is dropped so that
    // the message does not print "//".
    std::string named;  // the folder as the message names it
    const char* reason;
  };
  const Case cases[] = {
      {folder.file("missing"), folder.file("missing"), "No such file or directory"},
      {folder.file("missing") + "/", folder.file("missing"), "No such file or directory"},
      {folder.file("plain"), folder.file("plain"), "Not a directory"},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_tool({"--csv", folder.file("t.csv"), "--out-dir", c.out_dir});
    EXPECT_EQ(run.status, 1) << c.out_dir;
    EXPECT_EQ(run.errors, "make_catalogues: cannot write " + c.named +
                              "/FCRAFT.ZBX: cannot create a file in " + c.named + ": " + c.reason +
                              "; nothing in " + c.named + " was changed\n");
  }
  EXPECT_EQ(contents_of(folder.file("plain")), "a file, not a folder\n");
}

// The report is part of the work: standard output that cannot be written is a
// failure, though the files are in place.
TEST(CatalogueTool, AReportThatCannotBeWrittenIsStatusOne) {
  const ScratchFolder folder;
  put(folder.file("t.csv"), kSmallTable);
  // On Linux, writes to /dev/full fail as on a full disk. The stream buffers its output, so the
  // failure may surface only on a flush, and the tool has to check after that. run_tool cannot
  // serve here because it always supplies a string stream.
  std::ofstream full("/dev/full");
  if (!full) GTEST_SKIP() << "no /dev/full on this system";
  std::string csv = folder.file("t.csv");
  std::string dir = folder.path();
  char* argv[] = {const_cast<char*>("make_catalogues"),
                  const_cast<char*>("--csv"),
                  csv.data(),
                  const_cast<char*>("--out-dir"),
                  dir.data(),
                  nullptr};
  std::ostringstream errors;
  // The count is 5, the words without the closing nullptr.
  EXPECT_EQ(run_catalogue_tool(5, argv, full, errors, ""), 1);
  EXPECT_EQ(errors.str(), "make_catalogues: cannot write standard output\n");
  EXPECT_TRUE(std::filesystem::exists(folder.file("RCRAFT.ZBX")));
}

// Without --csv: data/aircraft.csv below the working directory, else the installed
// table; with neither, the message names both.
TEST(CatalogueTool, TheDefaultTableIsTheSourceTreesElseTheInstalledOne) {
  const ScratchFolder work;
  const ScratchFolder share;
  const std::filesystem::path before = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back at the end. The checks
  // in between are EXPECT because a failed ASSERT would return early and leave later tests in the
  // scratch folder. With no --out-dir in these runs, the catalogues land in this folder too.
  std::filesystem::current_path(work.path());
  const std::string installed = share.file("aircraft.csv");

  const ToolRun neither = run_tool({"--quiet"}, installed);
  EXPECT_EQ(neither.status, 2);
  EXPECT_EQ(neither.errors,
            "make_catalogues: data/aircraft.csv: cannot read: No such file or directory; nor is "
            "there an installed table " +
                installed + "; name one with --csv\n");

  put(installed, kHeader + "I1,x,17857,,,56,s,INSTALLED,,1,2,1,90,,,\n");
  const ToolRun from_installed = run_tool({}, installed);
  EXPECT_EQ(from_installed.status, 0) << from_installed.errors;
  EXPECT_NE(contents_of(work.file("RCRAFT.ZBX")).find("INSTALLED"), std::string::npos);
  EXPECT_NE(from_installed.out.find(" from " + installed + "\n"), std::string::npos);

  std::filesystem::create_directory(work.file("data"));
  put(work.file("data/aircraft.csv"), kHeader + "L1,x,17857,,,56,s,SOURCE-TREE,,1,2,1,90,,,\n");
  // The installed table still exists at this point, so finding SOURCE-TREE shows that the working
  // directory's table takes precedence, not merely that it can be read.
  const ToolRun from_tree = run_tool({"--quiet"}, installed);
  EXPECT_EQ(from_tree.status, 0) << from_tree.errors;
  EXPECT_NE(contents_of(work.file("RCRAFT.ZBX")).find("SOURCE-TREE"), std::string::npos);
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace pave::catalogue

namespace pave::catalogue {
namespace {

// The names of a catalogue file, in file order (the lines without a digit or a sign
// at their start).
std::vector<std::string> catalogue_names(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);  // the two header lines
  while (std::getline(in, line)) {
    if (!line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-')) {
      continue;
    }
    // Cuts the name field at 12 columns and drops its trailing spaces. On a blank field
    // find_last_not_of gives npos, and npos + 1 wraps to 0, so the name is empty instead of substr
    // throwing. A name that began with a digit would have been skipped above as a number line.
    names.push_back(line.substr(0, 12).substr(0, line.substr(0, 12).find_last_not_of(' ') + 1));
  }
  return names;
}

// --only writes a project's fleet into both files in the order given, whatever their
// flexible flag; --all every catalogued row, beyond the dialogue's limits.
TEST(CatalogueTool, OnlyWritesAFleetAndAllWritesEveryRow) {
  // The C-212 row has its flexible flag at 0 and the NONE row has no pressure, only a note. The
  // thirty rows after them are flexible, each with its own weight.
  std::string table = kHeader + "C212,C-212,17857,,,56,s,C-212,,0,2,1,90,,,\n" +
                      "NONE,none,20000,,,,s,,,,,,,,,no tire pressure\n";
  for (int i = 1; i <= 30; ++i) {
    table += "S" + std::to_string(i) + ",s," + std::to_string(20000 + i) + ",,,60,s,SINGLE-" +
             std::to_string(i) + ",,1,2,1,90,,,\n";
  }
  const ScratchFolder folder;
  const std::string csv = folder.file("t.csv");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool reads it.
  std::ofstream(csv) << table;
  const std::string out = folder.path();
  const ToolRun only = run_tool(
      {"--csv", csv, "--out-dir", out, "--quiet", "--only", "S30,C212,S2", "--threads", "1"});
  ASSERT_EQ(only.status, 0) << only.errors;
  // The order asked for, S30 before C212 before S2, is neither the table's nor its reverse, so
  // sorting the rows or keeping table order would be noticed. "LIGHT AC" comes first without being
  // asked for.
  const std::vector<std::string> fleet = {"LIGHT AC", "SINGLE-30", "C-212", "SINGLE-2"};
  EXPECT_EQ(catalogue_names(folder.file("FCRAFT.ZBX")), fleet);
  EXPECT_EQ(catalogue_names(folder.file("RCRAFT.ZBX")), fleet);

  // 30 flexible rows and "LIGHT AC" are one type too many for the default files.
  EXPECT_EQ(run_tool({"--csv", csv, "--out-dir", out, "--quiet"}).status, 2);
  const ToolRun all = run_tool({"--csv", csv, "--out-dir", out, "--quiet", "--all"});
  ASSERT_EQ(all.status, 0) << all.errors;
  // That is "LIGHT AC", C-212 and the 30 single rows; NONE is left out because it is not
  // catalogued.
  EXPECT_EQ(catalogue_names(folder.file("FCRAFT.ZBX")).size(), 32u);  // C-212 too
  EXPECT_EQ(catalogue_names(folder.file("RCRAFT.ZBX")).size(), 32u);

  // The first three are refused against the table and name its file; the last two are refused as
  // command line errors. The reason given for NONE is the text of its model_note column.
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } refused[] = {
      {{"--only", "S1,S99"},
       "make_catalogues: " + csv + ": --only S99: the table has no row of this id\n"},
      {{"--only", "NONE"},
       "make_catalogues: " + csv + ": --only NONE: is not catalogued (no tire pressure)\n"},
      {{"--only", "S1,S1"}, "make_catalogues: " + csv + ": --only S1: is named twice\n"},
      {{"--only", "S1,,S2"},
       "make_catalogues: option '--only' needs row ids separated by commas, found \"S1,,S2\"\n"},
      {{"--only", "S1", "--all"},
       "make_catalogues: options '--only' and '--all' exclude each other\n"},
  };
  for (const auto& r : refused) {
    // The argument vector is built by hand because run_tool accepts only an initializer_list,
    // which cannot be made from the vector in each entry.
    std::vector<std::string> words{"make_catalogues", "--csv", csv, "--out-dir", out, "--quiet"};
    words.insert(words.end(), r.arguments.begin(), r.arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::ostringstream o;
    std::ostringstream e;
    EXPECT_EQ(run_catalogue_tool(int(words.size()), argv.data(), o, e, ""), 2);
    // Command line errors are followed by the "Try" hint, which is cut off here. Where there is no
    // hint, find returns npos and substr keeps the whole text, so both kinds are compared in full
    // up to their newline.
    EXPECT_EQ(e.str().substr(0, e.str().find("Try")), r.error);
  }
}

}  // namespace
}  // namespace pave::catalogue
