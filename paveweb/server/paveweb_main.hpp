// The program paveweb: the design page of both programs served on this machine.
//
//   paveweb [--host ADDR] [--port N] [--catalogue-dir DIR]
//
// Loads the catalogues of flexpave and rigidpave once, binds to ADDR (127.0.0.1 by
// default) and port N (8080 by default; 0 takes a free port), prints the page's
// address on standard output and answers requests until SIGINT or SIGTERM.
//
// Exit statuses: 0 stopped by SIGINT or SIGTERM (or --help, --version); 1 the address
// cannot be bound or served; 2 a bad command line or a catalogue that cannot be used.
#pragma once

#include <span>

#include "common/frame/command_line.hpp"

namespace pave::web {

inline constexpr OptionSpec kWebOptions[] = {
    {"host", 0, "ADDR", "serve at the address ADDR (default 127.0.0.1, this\nmachine only)"},
    {"port", 0, "N", "serve at port N (default 8080; 0 takes a free port)"},
    {"catalogue-dir", 0, "DIR",
     "read FCRAFT.ZBX and RCRAFT.ZBX from the folder DIR\n(default: as flexpave and rigidpave "
     "find them)"},
    kHelpOption,
    kVersionOption,
};

inline constexpr int kExitCannotServe = 1;

// The whole program; returns its exit status.
int run_paveweb(int argc, char* argv[]);

}  // namespace pave::web
