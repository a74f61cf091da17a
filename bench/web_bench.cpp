// Speed of paveweb's design API: POST /api/flexpave/design of the example design
// runway_mix_frost.toml (three aircraft, two subbases, frost) by 1, 8 and 64
// concurrent clients, each on one kept-alive connection, against a server in this
// process (its workers and the clients share the machine). For each client count:
// designs per second over all clients, and the median and 99th percentile of the
// round trip of one request (ms).
// Run: build/bench/web_bench
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "paveweb/server/served_programs.hpp"
#include "paveweb/server/web_server.hpp"

namespace {

using namespace pave;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kWorkers = 64;  // as paveweb serves
constexpr int kRequestsPerClient = 400;

std::string example() {
  std::ifstream in(std::string(PAVE_SOURCE_DIR) + "/examples/flexpave/runway_mix_frost.toml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One server for every benchmark, serving on a free loopback port.
struct Served {
  web::WebServer server;
  int port;
  std::thread thread;
  Served()
      : server(programs(), web::served_aircraft_table(std::string(PAVE_SOURCE_DIR) + "/data"),
               kWorkers),
        port(server.bind("127.0.0.1", 0)) {
    thread = std::thread([this] { server.serve(); });
  }
  ~Served() {
    server.stop();
    thread.join();
  }
  static std::vector<web::ServedProgram> programs() {
    std::ostringstream errors;
    return web::served_programs(std::string(PAVE_SOURCE_DIR) + "/data", errors);
  }
};

Served& served() {
  static Served s;
  return s;
}

void BM_DesignRequests(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const std::string body = example();
  Served& s = served();
  for (auto _ : state) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<int> failures{0};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      threads.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", s.port);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);  // as browsers send requests
        std::vector<double>& mine = latencies[static_cast<std::size_t>(c)];
        mine.reserve(kRequestsPerClient);
        for (int i = 0; i < kRequestsPerClient; ++i) {
          const auto sent = Clock::now();
          const auto r = client.Post("/api/flexpave/design", body, "application/toml");
          if (!r || r->status != 200) ++failures;
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
      });
    }
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    std::vector<double> all;
    for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    const auto at = [&](double q) { return all[static_cast<std::size_t>(q * (all.size() - 1))]; };
    state.counters["designs_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["failures"] = failures.load();
  }
}
BENCHMARK(BM_DesignRequests)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
