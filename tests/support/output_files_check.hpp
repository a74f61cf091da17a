// The rule every output file of a design run (--report, --json, --section-svg, --html) and of
// a chart run (--svg, --csv) follows, checked on the built program: a name that is
// not a regular file is refused without being opened, an output may not be an input
// or another output, an existing file is replaced only with --force, and a file that
// cannot be written whole leaves the earlier file as it was and no temporary file.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/chart_command.hpp"

namespace pave::testing_support {

// One output of a run: its option and the command line that writes it to `out`.
struct OutputCase {
  std::string option;
  std::vector<std::string> arguments;
};

class OutputFilesTest : public ChartCommandTest {
 public:
  using ChartCommandTest::run;
  using ScratchDirectoryTest::file_text;

  // The design example and the chart example of `e`, copied into the working
  // directory, with the catalogue.
  void SetUpSources(const ChartExample& e) {
    copy_sources(e);
    example_ = e;
  }
  std::string catalogue() const { return "data/" + example_.catalogue; }
  std::string design() const { return section_design_file(example_); }
  std::string chart() const { return chart_file(example_); }

  std::vector<std::string> design_run(std::vector<std::string> more) const {
    std::vector<std::string> arguments{"--catalogue", catalogue(), "--design", design()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::vector<std::string> chart_run(std::vector<std::string> more) const {
    std::vector<std::string> arguments{"--catalogue", catalogue(), "--chart", chart()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  // Each output option, writing to `out` (a chart run always needs --svg: for --csv
  // it goes to chart.svg).
  std::vector<OutputCase> outputs_to(const std::string& out) const {
    return {
        {"--report", design_run({"--report", out})},
        {"--json", design_run({"--json", out})},
        {"--section-svg", design_run({"--section-svg", out})},
        {"--html", design_run({"--html", out})},
        {"--svg", chart_run({"--svg", out})},
        {"--csv", chart_run({"--svg", "chart.svg", "--csv", out})},
    };
  }

  // Every name under the working directory with its content (folders and other
  // files by their kind), without the caught output of the runs.
  static std::map<std::string, std::string> tree() {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
      const std::string name = entry.path().lexically_relative(".").string();
      if (name == ".screen" || name == ".stderr") continue;
      const auto type = entry.symlink_status().type();
      found[name] = type == std::filesystem::file_type::regular
                        ? file_text(name)
                        : "<kind " + std::to_string(int(type)) + ">";
    }
    return found;
  }

  static std::vector<std::string> with(std::vector<std::string> arguments,
                                       const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

 private:
  ChartExample example_;
};

// A FIFO or a folder of an output's name is refused with status 3 before anything is
// computed, with or without --force; the FIFO is never opened, so the run cannot wait
// for a reader, and a folder gets no hint to use --force.
inline void expect_outputs_that_are_no_files_refused(OutputFilesTest& t,
                                                     const std::string& program) {
  const struct {
    const char* kind;
    void (*make)(const std::string&);
  } kinds[] = {
      {"FIFO", [](const std::string& name) { ::mkfifo(name.c_str(), 0644); }},
      {"folder", [](const std::string& name) { std::filesystem::create_directory(name); }},
  };
  for (const auto& kind : kinds) {
    for (const bool force : {false, true}) {
      for (const OutputCase& c : t.outputs_to("out")) {
        SCOPED_TRACE(std::string(kind.kind) + " " + c.option + (force ? " --force" : ""));
        std::filesystem::remove_all("out");
        kind.make("out");
        const auto before = OutputFilesTest::tree();
        const ProgramRun r =
            run_program(PAVE_PROGRAM, std::chrono::seconds(5),
                        force ? OutputFilesTest::with(c.arguments, {"--force"}) : c.arguments);
        ASSERT_TRUE(r.ended) << "the run did not end";
        EXPECT_EQ(r.exit_status, 3);
        EXPECT_EQ(r.errors, program + ": cannot write out: not a regular file\n");
        EXPECT_EQ(r.screen, "");
        EXPECT_EQ(OutputFilesTest::tree(), before);
      }
    }
  }
}

// An output that is the design file, the chart file, the catalogue or another output
// (by the same name, another spelling of it, or a hard link to the same file) is a
// bad command line: status 2, one line naming the clash, nothing written.
inline void expect_outputs_naming_other_files_refused(OutputFilesTest& t,
                                                      const std::string& program) {
  std::filesystem::create_hard_link(t.design(), "alias.toml");
  const struct {
    std::vector<std::string> arguments;
    std::string clash;
  } cases[] = {
      {t.design_run({"--json", t.design()}),
       "--json " + t.design() + ": the same file as the design file"},
      {t.design_run({"--section-svg", "alias.toml"}),
       "--section-svg alias.toml: the same file as the design file"},
      {t.design_run({"--report", t.catalogue()}),
       "--report " + t.catalogue() + ": the same file as the catalogue"},
      {t.design_run({"--report", "X", "--json", "X"}), "--json X: the same file as --report"},
      {t.design_run({"--json", "X", "--section-svg", "./X"}),
       "--section-svg ./X: the same file as --json"},
      {t.design_run({"--section-svg", "X", "--html", "X"}),
       "--html X: the same file as --section-svg"},
      {t.design_run({"--html", t.catalogue()}),
       "--html " + t.catalogue() + ": the same file as the catalogue"},
      {t.chart_run({"--svg", t.chart()}),
       "--svg " + t.chart() + ": the same file as the chart file"},
      {t.chart_run({"--svg", "data/../" + t.catalogue()}),
       "--svg data/../" + t.catalogue() + ": the same file as the catalogue"},
      {t.chart_run({"--svg", "X", "--csv", "X"}), "--csv X: the same file as --svg"},
  };
  for (const auto& c : cases) {
    for (const bool force : {false, true}) {
      SCOPED_TRACE(c.clash + (force ? " --force" : ""));
      const auto before = OutputFilesTest::tree();
      const ProgramRun r =
          t.run(force ? OutputFilesTest::with(c.arguments, {"--force"}) : c.arguments);
      EXPECT_EQ(r.exit_status, 2);
      EXPECT_EQ(r.errors, program + ": " + c.clash + "\n");
      EXPECT_EQ(r.screen, "");
      EXPECT_EQ(OutputFilesTest::tree(), before);
    }
  }
}

// An existing output is kept, and the run writes nothing, unless --force is given;
// --force replaces every kind of output, that of a chart run as well.
inline void expect_existing_outputs_replaced_only_with_force(OutputFilesTest& t,
                                                             const std::string& program) {
  for (const OutputCase& c : t.outputs_to("out")) {
    SCOPED_TRACE(c.option);
    std::filesystem::remove("chart.svg");
    std::ofstream("out") << "earlier";
    const auto before = OutputFilesTest::tree();
    ProgramRun r = t.run(c.arguments);
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_EQ(r.errors, program + ": cannot write out: File exists (--force replaces it)\n");
    EXPECT_EQ(r.screen, "");
    EXPECT_EQ(OutputFilesTest::tree(), before);

    r = t.run(OutputFilesTest::with(c.arguments, {"--force"}));
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const std::string written = OutputFilesTest::file_text("out");
    EXPECT_NE(written, "earlier");
    EXPECT_GT(written.size(), 100u);
  }
  const ProgramRun r = t.run({"--force"});
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.errors.rfind(program + ": option '--force' needs --design or --chart\n", 0), 0u)
      << r.errors;
}

// An output that cannot be written whole leaves the file of its name as it was, and
// no part of it, nor a temporary file, anywhere: here every write beyond 2048 bytes
// fails (a file size limit, as a full disk would), and outputs that cannot even be
// started (their folder is a file) stop the run before any other output is written.
inline void expect_failed_writes_leave_earlier_files(OutputFilesTest& t,
                                                     const std::string& program) {
  const std::vector<std::string> design_outputs{"--report", "report.txt",    "--json",
                                                "out.json", "--section-svg", "section.svg",
                                                "--html",   "report.html"};
  const std::vector<std::string> chart_outputs{"--svg", "chart.svg"};
  for (const auto& arguments : {t.design_run(design_outputs), t.chart_run(chart_outputs)}) {
    SCOPED_TRACE(arguments[3]);
    for (const std::string name :
         {"report.txt", "out.json", "section.svg", "report.html", "chart.svg"}) {
      std::ofstream(name) << "earlier";
    }
    const auto before = OutputFilesTest::tree();
    // The shell ignores the signal of a file grown beyond the limit, so that the
    // program sees the failed write as an error.
    std::vector<std::string> limited{"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"",
                                     PAVE_PROGRAM, "--force"};
    limited.insert(limited.end(), arguments.begin(), arguments.end());
    const ProgramRun r = run_program("/bin/sh", std::chrono::seconds(30), limited);
    EXPECT_EQ(r.exit_status, 3);
    EXPECT_NE(r.errors.find(": File too large\n"), std::string::npos) << r.errors;
    EXPECT_EQ(OutputFilesTest::tree(), before);
  }

  std::ofstream("not_a_folder") << "a file";
  const auto before = OutputFilesTest::tree();
  const ProgramRun r = t.run(t.design_run({"--report", "report2.txt", "--json", "out2.json",
                                           "--section-svg", "not_a_folder/section.svg"}));
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(r.errors, program + ": cannot write not_a_folder/section.svg: Not a directory\n");
  EXPECT_EQ(r.screen, "");
  EXPECT_EQ(OutputFilesTest::tree(), before);
}

}  // namespace pave::testing_support
