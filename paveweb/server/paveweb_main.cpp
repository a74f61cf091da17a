#include "paveweb/server/paveweb_main.hpp"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "common/core/printable_text.hpp"
#include "common/files/aircraft_file_reader.hpp"
#include "paveweb/server/host_check.hpp"
#include "paveweb/server/served_programs.hpp"
#include "paveweb/server/web_server.hpp"

namespace pave::web {

namespace {

constexpr std::string_view kProgram = "paveweb";

// Requests answered at once. A kept-alive connection holds a worker while it is
// open, so the pool is large enough for many clients; a design takes well under a
// millisecond, so the workers mostly wait.
constexpr std::size_t kWorkers = 64;

const ProgramUsage& usage() {
  static const ProgramUsage usage{
      kProgram,
      "Serves the design page of flexpave and rigidpave on this machine: a form for the\n"
      "inputs of a design, its results, section drawing and design chart as the inputs\n"
      "change, and the design file, reports, JSON and drawings to download.\n",
      kWebOptions,
      "  FCRAFT.ZBX  the aircraft catalogues, read once at start from --catalogue-dir,\n"
      "  RCRAFT.ZBX  otherwise as flexpave and rigidpave find them (the working\n"
      "              directory, then the sample installed with the programs)\n"
      "  aircraft.csv  the aircraft table of the ACN answers, read once at start from\n"
      "                --catalogue-dir when it holds one, otherwise as acnpcn finds it\n",
      "  0  stopped by SIGINT or SIGTERM\n"
      "  1  the address cannot be bound or served\n"
      "  2  a bad command line, or a catalogue or aircraft table that cannot be used\n",
      "the page, its API and its security rules",
  };
  return usage;
}

std::optional<int> port_number(const std::string& text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
    return std::nullopt;
  }
  return port;
}

// Blocks SIGINT and SIGTERM in this thread and every thread it starts, so that they
// are taken by the thread that waits for them. A blocked signal is kept for the
// waiter even when its action is to be ignored, as SIGINT is for a program a script
// starts in the background.
sigset_t stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int run_paveweb(int argc, char* argv[]) {
  CommandLine line = parse_command_line(argc, argv, usage());
  std::optional<int> port = 8080;
  if (line.action == CommandLine::Action::run && line.has("port")) {
    port = port_number(line.value("port"));
    if (!port) {
      line.action = CommandLine::Action::error;
      line.error =
          "option '--port' needs a port number from 0 to 65535, found '" + line.value("port") + "'";
    }
  }
  if (const auto status = answer_command_line(line, usage(), std::cout, std::cerr)) {
    return *status;
  }
  const std::string host = line.has("host") ? line.value("host") : "127.0.0.1";

  std::vector<ServedProgram> programs;
  acn::AircraftTable aircraft;
  try {
    programs = served_programs(line.value("catalogue-dir"), std::cerr);
    aircraft = served_aircraft_table(line.value("catalogue-dir"));
  } catch (const AircraftFileError& error) {
    std::cerr << error.what() << '\n';
    return kExitBadUsage;
  } catch (const std::exception& error) {
    // The aircraft table's errors name the file and line.
    std::cerr << kProgram << ": " << printable(error.what()) << '\n';
    return kExitBadUsage;
  }

  // A client that closes its connection early is a failed write, not the end.
  std::signal(SIGPIPE, SIG_IGN);
  const sigset_t signals = stop_signals();
  WebServer server(std::move(programs), std::move(aircraft), kWorkers);
  const int bound = server.bind(host, *port);
  if (bound < 0) {
    std::cerr << kProgram << ": cannot serve at " << host_and_port(host, *port)
              << ": the address cannot be bound (in use, or not of this machine)\n";
    return kExitCannotServe;
  }
  std::cout << kProgram << ": serving the design page at http://" << host_and_port(host, bound)
            << "/ (Ctrl-C stops)" << std::endl;

  // The waiter takes SIGINT or SIGTERM and stops the server, again until it has
  // stopped (a signal that comes before the server listens would find nothing to stop);
  // when the server ends on its own, the waiter is sent SIGTERM to end it too.
  std::atomic<bool> served_to_end{false};
  std::atomic<bool> signalled{false};
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&signals, &signal);
    if (!served_to_end) signalled = true;
    while (!served_to_end) {
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  const bool served = server.serve();
  served_to_end = true;
  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  if (!served && !signalled) {
    std::cerr << kProgram << ": cannot serve at " << host_and_port(host, bound) << '\n';
    return kExitCannotServe;
  }
  return 0;
}

}  // namespace pave::web
