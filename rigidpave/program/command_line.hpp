// The command line of rigidpave: its options and its --help text.
#pragma once

#include "common/frame/command_line.hpp"
#include "common/frame/design_run.hpp"

namespace pave::rigid {

// Every option rigidpave accepts, in the order --help lists them.
inline constexpr OptionSpec kOptions[] = {
    {"catalogue", 0, "FILE", "read the aircraft catalogue from FILE"},
    kDesignOption,
    kReportOption,
    kForceOption,
    kJsonOption,
    kSectionSvgOption,
    {"chart", 0, "FILE", "draw the design chart of the chart file FILE\n(needs --svg)"},
    {"svg", 0, "OUT", "write the chart to OUT as SVG"},
    {"csv", 0, "OUT", "write the points of the chart to OUT as CSV"},
    kHelpOption,
    kVersionOption,
};

// The usage of rigidpave for parse_command_line and --help.
const ProgramUsage& rigidpave_usage();

}  // namespace pave::rigid
