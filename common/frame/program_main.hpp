// The frame of both programs: the command line every program has, its --help, and
// the dispatch of a run to --help, --version, a design run (--design), a chart run
// (--chart) or the dialogue.
#pragma once

#include "common/frame/command_line.hpp"
#include "common/frame/design_run.hpp"
#include "common/frame/program.hpp"

namespace pave::frame {

// Every option of a program, in the order --help lists them.
inline constexpr OptionSpec kProgramOptions[] = {
    {"catalogue", 0, "FILE", "read the aircraft catalogue from FILE"},
    kDesignOption,
    kReportOption,
    kForceOption,
    kJsonOption,
    kSectionSvgOption,
    kHtmlOption,
    {"chart", 0, "FILE", "draw the design chart of the chart file FILE\n(needs --svg)"},
    {"svg", 0, "OUT", "write the chart to OUT as SVG"},
    {"csv", 0, "OUT", "write the points of the chart to OUT as CSV"},
    kHelpOption,
    kVersionOption,
};

// The usage of a program for parse_command_line and --help.
ProgramUsage program_usage(const Program& program);

// The whole run of the program on its command line; returns the exit status.
int run(const Program& program, int argc, char* argv[]);

}  // namespace pave::frame
