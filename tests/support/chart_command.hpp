// The chart command of a program, run as a user runs it: the committed example
// chart and section drawing are exactly what the program draws from the shipped
// examples, and bad command lines, bad chart files and unwritable outputs end with
// their statuses and one line per problem, writing nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/svg_reading.hpp"
#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::testing_support {

struct ChartExample {
  std::string program;    // "flexpave"
  std::string catalogue;  // "FCRAFT.ZBX"
  std::string example;    // "chart_b727_cbr": examples/<program>/<example>.toml and .svg
  // "runway_mix_frost": the design example examples/<program>/<section>.toml whose
  // section is drawn in examples/<program>/section_<section>.svg
  std::string section;
};

class ChartCommandTest : public ScratchDirectoryTest {
 protected:
  // Copies the shipped catalogue to data/ and the example chart file and design file
  // to examples/, as the source tree holds them.
  void copy_sources(const ChartExample& e) {
    const std::string source = PAVE_SOURCE_DIR;
    std::filesystem::create_directories("data");
    std::filesystem::create_directories("examples/" + e.program);
    std::filesystem::copy_file(source + "/data/" + e.catalogue, "data/" + e.catalogue);
    std::filesystem::copy_file(source + "/" + chart_file(e), chart_file(e));
    std::filesystem::copy_file(source + "/" + section_design_file(e), section_design_file(e));
  }
  static std::string chart_file(const ChartExample& e) {
    return "examples/" + e.program + "/" + e.example + ".toml";
  }
  static std::string section_design_file(const ChartExample& e) {
    return "examples/" + e.program + "/" + e.section + ".toml";
  }

  // The image `drawn` of the working directory is the committed examples/<program>/
  // `committed`, byte for byte: the charts target, which draws the committed images
  // with the same command lines from the source tree, leaves them as they are.
  static void expect_committed_image(const ChartExample& e, const std::string& drawn,
                                     const std::string& committed) {
    const std::string path = "examples/" + e.program + "/" + committed;
    EXPECT_EQ(file_text(drawn), whole_file(std::string(PAVE_SOURCE_DIR) + "/" + path))
        << path << " is not what the program draws; regenerate it with: cmake --build build "
        << "--target charts";
  }

  ProgramRun run(const std::vector<std::string>& arguments) {
    return run_program(PAVE_PROGRAM, std::chrono::seconds(30), arguments);
  }

  void expect_committed_chart_is_regenerated(const ChartExample& e) {
    copy_sources(e);
    const ProgramRun r = run({"--catalogue", "data/" + e.catalogue, "--chart", chart_file(e),
                              "--svg", "chart.svg", "--csv", "chart.csv"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.screen, "");
    expect_committed_image(e, "chart.svg", e.example + ".svg");
    EXPECT_NE(file_text("chart.csv").find("\r\n"), std::string::npos);
  }

  // The committed section drawing of the design example is what --design with
  // --section-svg draws; the printed report goes to standard output as ever, and
  // standard error holds notes only (of the design's failed checks).
  void expect_committed_section_is_regenerated(const ChartExample& e) {
    copy_sources(e);
    const ProgramRun r = run({"--catalogue", "data/" + e.catalogue, "--design",
                              section_design_file(e), "--section-svg", "section.svg"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    std::istringstream errors(r.errors);
    for (std::string line; std::getline(errors, line);) {
      EXPECT_TRUE(line.starts_with(e.program + ": note: ")) << line;
    }
    EXPECT_NE(r.screen.find("DESIGN PROGRAM"), std::string::npos);
    expect_committed_image(e, "section.svg", "section_" + e.section + ".svg");
  }

  // --design with --section-svg draws the section of the design: a heading per
  // column given, a well-formed SVG that renders.
  void expect_section_drawn(const ChartExample& e, const std::string& design_file,
                            const std::vector<std::string>& headings) {
    copy_sources(e);
    const ProgramRun r =
        run({"--catalogue", "data/" + e.catalogue, "--design",
             std::string(PAVE_SOURCE_DIR) + "/examples/" + e.program + "/" + design_file,
             "--section-svg", "section.svg"});
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    const std::string svg = file_text("section.svg");
    const XmlNode root = XmlReader::read(svg);
    std::vector<std::string> found;
    for (const XmlNode* t : find_all(root, [](const XmlNode& n) { return n.name == "text"; })) {
      found.push_back(t->text);
    }
    for (const std::string& heading : headings) {
      EXPECT_NE(std::find(found.begin(), found.end(), heading), found.end()) << heading;
    }
    if (!missing_svg_tools().empty()) GTEST_SKIP() << missing_svg_tools();
    expect_valid_and_renderable(svg, "section_check.svg");
  }

  void expect_refusals(const ChartExample& e, const std::string& bad_line) {
    copy_sources(e);
    const std::string chart = chart_file(e);
    const std::string catalogue = "data/" + e.catalogue;
    // The example with an input the program does not sweep.
    std::string bad = file_text(chart);
    const std::size_t x = bad.find("\nx = \"") + 1;
    const std::string bad_at =
        "bad.toml:" + std::to_string(std::count(bad.begin(), bad.begin() + x, '\n') + 1);
    bad.replace(x, bad.find('\n', x) - x, "x = \"nothing\"");
    std::ofstream("bad.toml") << bad;
    const struct {
      std::vector<std::string> arguments;
      int status;
      std::string errors;
    } cases[] = {
        {{"--catalogue", catalogue, "--chart", chart},
         2,
         e.program + ": option --chart needs --svg OUT\nTry '" + e.program +
             " --help' for more information.\n"},
        {{"--svg", "a.svg"},
         2,
         e.program + ": option --svg needs --chart FILE\nTry '" + e.program +
             " --help' for more information.\n"},
        {{"--catalogue", catalogue, "--chart", "bad.toml", "--svg", "a.svg"},
         2,
         e.program + ": " + bad_at + ": chart.x: " + bad_line + "\n"},
        {{"--catalogue", catalogue, "--chart", "missing.toml", "--svg", "a.svg"},
         2,
         e.program + ": missing.toml: cannot be read: No such file or directory\n"},
        {{"--catalogue", catalogue, "--chart", chart, "--svg", "no/such/folder/a.svg"},
         3,
         e.program + ": cannot write no/such/folder/a.svg: No such file or directory\n"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.arguments.back());
      const ProgramRun r = run(c.arguments);
      EXPECT_EQ(r.exit_status, c.status);
      EXPECT_EQ(r.errors, c.errors);
      EXPECT_FALSE(std::filesystem::exists("a.svg"));
    }
  }
};

}  // namespace pave::testing_support
