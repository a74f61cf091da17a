// The paveweb server as a client meets it: every endpoint, the security rules (Host
// and Origin, body limit, loopback bind, timeouts, clean stop on signals) and many
// design requests at once, each answered with the JSON of --design --json.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "common/files/json_results.hpp"
#include "paveweb/server/web_server.hpp"
#include "served_page.hpp"
#include "support/program_run.hpp"
#include "support/scratch_directory.hpp"

namespace pave::web {
namespace {

using testing_support::ServedPage;
using testing_support::whole_file;

const std::string kSource = PAVE_SOURCE_DIR;

httplib::Client client(const ServedPage& page) {
  httplib::Client c(page.host(), page.port());
  c.set_read_timeout(30, 0);
  c.set_connection_timeout(10, 0);
  return c;
}

TEST(PavewebServer, ServesThePageAndEveryEndpoint) {
  ServedPage page;
  ASSERT_GT(page.port(), 0) << page.first_line();
  httplib::Client c = client(page);
  for (const char* path : {"/", "/index.html"}) {
    const auto r = c.Get(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(r->body.find("<script src=\"/app.js\""), std::string::npos);
    EXPECT_NE(r->get_header_value("Content-Security-Policy").find("default-src 'self'"),
              std::string::npos);
  }
  EXPECT_EQ(c.Get("/app.js")->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(c.Get("/style.css")->status, 200);
  // The page is embedded: what the server sends is the source tree's file.
  EXPECT_EQ(c.Get("/app.js")->body, whole_file(kSource + "/paveweb/page/app.js"));
  EXPECT_EQ(c.Get("/nothing")->status, 404);
  // No path reaches the file system.
  EXPECT_EQ(c.Get("/../../data/FCRAFT.ZBX")->status, 404);
  EXPECT_EQ(c.Get("/api/flexpave/../../../etc/passwd")->status, 404);
  for (const char* program : {"flexpave", "rigidpave"}) {
    SCOPED_TRACE(program);
    const std::string api = std::string("/api/") + program;
    const auto aircraft = c.Get(api + "/aircraft");
    ASSERT_TRUE(aircraft);
    EXPECT_EQ(aircraft->status, 200);
    EXPECT_EQ(aircraft->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(Json::parse(aircraft->body)["program"], program);
    const auto keys = c.Get(api + "/keys");
    EXPECT_EQ(keys->status, 200);
    EXPECT_FALSE(Json::parse(keys->body)["sections"].empty());
    const std::string examples = kSource + "/examples/" + program + "/";
    const std::string design =
        whole_file(examples + (std::string(program) == "flexpave" ? "runway_mix_frost.toml"
                                                                  : "runway_overlay.toml"));
    const auto designed = c.Post(api + "/design", design, "application/toml");
    ASSERT_TRUE(designed);
    EXPECT_EQ(designed->status, 200);
    const Json answer = Json::parse(designed->body);
    for (const char* field :
         {"results", "printed_report", "disk_report", "html_report", "section_svg", "notes"}) {
      EXPECT_TRUE(answer.contains(field)) << field;
    }
    const std::string chart_file =
        std::string(program) == "flexpave" ? "chart_b727_cbr.toml" : "chart_b737_strength.toml";
    const auto chart = c.Post(api + "/chart", whole_file(examples + chart_file), "text/plain");
    EXPECT_EQ(chart->status, 200);
    EXPECT_NE(Json::parse(chart->body)["svg"].get<std::string>().find("<svg"), std::string::npos);
    const auto bad = c.Post(api + "/design", "subgrade_cbr = \"six\"\n", "text/plain");
    EXPECT_EQ(bad->status, 422);
    const Json problems = Json::parse(bad->body)["problems"];
    ASSERT_FALSE(problems.empty());
    for (const Json& p : problems) {
      EXPECT_TRUE(p["line"].is_number() && p["key"].is_string() && p["problem"].is_string());
    }
  }
  // The ACN table of acnpcn: POST only, an aircraft of the table, and an unknown one.
  EXPECT_EQ(c.Get("/api/acn")->status, 404);
  const auto acn = c.Post("/api/acn", "select = [\"B738\"]\n", "application/toml");
  ASSERT_TRUE(acn);
  EXPECT_EQ(acn->status, 200);
  EXPECT_EQ(Json::parse(acn->body)["aircraft"][0]["id"], "B738");
  const auto unknown = c.Post("/api/acn", "select = [\"NOPE\"]\n", "application/toml");
  EXPECT_EQ(unknown->status, 422);
  EXPECT_EQ(Json::parse(unknown->body)["problems"][0]["key"], "select");
  EXPECT_EQ(c.Get("/api/other/aircraft")->status, 404);
}

// A request naming another site in its Host header (DNS rebinding) or coming from
// another site's page is refused before it is read.
TEST(PavewebServer, RefusesAnotherHostAndAnotherSitesPage) {
  ServedPage page;
  httplib::Client c = client(page);
  const std::string own = "127.0.0.1:" + std::to_string(page.port());
  struct Case {
    httplib::Headers headers;
    int status;
  };
  const Case cases[] = {
      {{{"Host", "attacker.example:" + std::to_string(page.port())}}, 421},
      {{{"Host", "127.0.0.1:1"}}, 421},
      {{{"Host", own}, {"Origin", "http://attacker.example"}}, 403},
      {{{"Host", own}, {"Origin", "null"}}, 403},
      {{{"Host", own}, {"Origin", "http://" + own}}, 200},
      {{{"Host", "localhost:" + std::to_string(page.port())}}, 200},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.headers.begin()->second);
    const auto get = c.Get("/api/flexpave/aircraft", k.headers);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, k.status);
    const auto post = c.Post("/api/flexpave/design", k.headers, "title = \"X\"\n", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, k.status == 200 ? 422 : k.status);
  }
}

TEST(PavewebServer, RefusesABodyOverOneMebibyte) {
  ServedPage page;
  httplib::Client c = client(page);
  const std::string comment = "# " + std::string(kMaxBodyBytes, 'x') + "\n";
  const auto over = c.Post("/api/flexpave/design", comment, "text/plain");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  // A body of exactly the limit is read (and is a design file without a mix).
  const std::string at_limit = "#" + std::string(kMaxBodyBytes - 2, 'x') + "\n";
  const auto read = c.Post("/api/flexpave/design", at_limit, "text/plain");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 422);
}

// The first non-loopback IPv4 address of this machine, if it has one.
std::string outside_address() {
  ifaddrs* list = nullptr;
  std::string found;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text);
    if (std::string(text).rfind("127.", 0) != 0) {
      found = text;
      break;
    }
  }
  freeifaddrs(list);
  return found;
}

TEST(PavewebServer, BindsToLoopbackUnlessTold) {
  ServedPage page;
  EXPECT_EQ(page.host(), "127.0.0.1") << page.first_line();
  const std::string outside = outside_address();
  if (outside.empty()) GTEST_SKIP() << "this machine has no address but loopback";
  httplib::Client from_outside(outside, page.port());
  from_outside.set_connection_timeout(2, 0);
  EXPECT_FALSE(from_outside.Get("/")) << "answered at " << outside;
  // --host serves the address given, and answers requests naming it.
  ServedPage told({"--host", outside});
  ASSERT_EQ(told.host(), outside) << told.first_line();
  httplib::Client there(outside, told.port());
  const auto r = there.Get("/api/rigidpave/aircraft");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

// A client that opens a connection and sends half a request is not waited for: the
// server closes the connection after its timeout.
TEST(PavewebServer, ClosesAConnectionThatSendsNothingMore) {
  ServedPage page;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(page.port()));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string half =
      "POST /api/flexpave/design HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(page.port()) +
      "\r\nContent-Length: 100\r\n\r\nti";
  ASSERT_EQ(send(fd, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
  // Waits at most three times the timeout: a server without one would keep it open.
  timeval wait{3 * kTimeoutSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  char buffer[4096];
  ssize_t got = 0;
  std::string answer;
  while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, got);
  EXPECT_EQ(got, 0) << "the connection is still open (errno " << errno << ")";
  close(fd);
}

TEST(PavewebServer, StopsCleanlyOnSigintAndSigterm) {
  struct Case {
    int signal;
    bool sigint_ignored;  // started as a script starts a program in the background
  };
  for (const Case& k : {Case{SIGINT, false}, Case{SIGTERM, false}, Case{SIGINT, true}}) {
    const int signal = k.signal;
    SCOPED_TRACE(std::to_string(signal) + (k.sigint_ignored ? ", SIGINT inherited ignored" : ""));
    ServedPage page({}, k.sigint_ignored);
    httplib::Client c = client(page);
    ASSERT_EQ(c.Get("/api/flexpave/keys")->status, 200);
    EXPECT_EQ(page.stop(signal), std::optional<int>(0));
  }
  // A signal as soon as the address is printed, before the server may be listening.
  for (int i = 0; i < 20; ++i) {
    ServedPage page;
    ASSERT_GT(page.port(), 0);
    EXPECT_EQ(page.stop(SIGTERM), std::optional<int>(0)) << "start " << i;
  }
}

class PavewebCommandLine : public testing_support::ScratchDirectoryTest {};

TEST_F(PavewebCommandLine, RefusesABadCommandLineAndABusyPort) {
  const auto bad =
      testing_support::run_program(PAVEWEB_PROGRAM, std::chrono::seconds(10), {"--port", "70000"});
  EXPECT_EQ(bad.exit_status, 2);
  EXPECT_EQ(bad.errors.rfind("paveweb: option '--port' needs a port number", 0), 0u) << bad.errors;
  const auto missing =
      testing_support::run_program(PAVEWEB_PROGRAM, std::chrono::seconds(10),
                                   {"--port", "0", "--catalogue-dir", "/nonexistent"});
  EXPECT_EQ(missing.exit_status, 2);
  EXPECT_NE(missing.errors.find("FCRAFT.ZBX"), std::string::npos) << missing.errors;
  ServedPage page;
  const auto busy = testing_support::run_program(
      PAVEWEB_PROGRAM, std::chrono::seconds(10),
      {"--port", std::to_string(page.port()), "--catalogue-dir", kSource + "/data"});
  EXPECT_EQ(busy.exit_status, 1);
  EXPECT_NE(busy.errors.find("cannot serve at 127.0.0.1:" + std::to_string(page.port())),
            std::string::npos)
      << busy.errors;
}

// 200 design requests at once, over 20 different designs, each answered with the
// JSON that --design --json gives for its file.
class PavewebLoad : public testing_support::ScratchDirectoryTest {};

TEST_F(PavewebLoad, AnswersTwoHundredConcurrentDesignsCorrectly) {
  // One date for the runs and the server (which inherits it), so that their run blocks
  // agree whatever second each is made in.
  ::setenv("SOURCE_DATE_EPOCH", "1798761600", 1);
  constexpr int kDesigns = 20;
  constexpr int kRequests = 200;
  std::vector<std::string> texts, expected;
  for (int d = 0; d < kDesigns; ++d) {
    const std::string text = "title = \"LOAD " + std::to_string(d) +
                             "\"\nfrost_code = -1\nsubgrade_cbr = " + std::to_string(3 + d) +
                             "\nbase_course = \"P-209\"\n[[mix]]\naircraft = \"B-727-200\"\n"
                             "departures = " +
                             std::to_string(1000 + 500 * d) +
                             "\n[[mix]]\naircraft = \"B-747-400\"\ndepartures = 800\n";
    const std::string file = "load" + std::to_string(d) + ".toml";
    std::ofstream(file) << text;
    const auto run = testing_support::run_program(
        PAVEWEB_FLEXPAVE, std::chrono::seconds(30),
        {"--catalogue", kSource + "/data/FCRAFT.ZBX", "--design", file, "--json", "-"});
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    texts.push_back(text);
    expected.push_back(run.screen);
  }
  ServedPage page;
  std::atomic<int> correct{0};
  std::vector<std::string> failures(kRequests);
  std::vector<std::thread> clients;
  for (int i = 0; i < kRequests; ++i) {
    clients.emplace_back([&, i] {
      httplib::Client c = client(page);
      const auto r = c.Post("/api/flexpave/design", texts[i % kDesigns], "application/toml");
      if (!r) {
        failures[i] = "no answer: " + httplib::to_string(r.error());
      } else if (r->status != 200) {
        failures[i] = "status " + std::to_string(r->status);
      } else if (json_text(Json::parse(r->body)["results"]) != expected[i % kDesigns]) {
        failures[i] = "results differ from --design --json";
      } else {
        ++correct;
      }
    });
  }
  for (std::thread& t : clients) t.join();
  for (int i = 0; i < kRequests; ++i) EXPECT_EQ(failures[i], "") << "request " << i;
  EXPECT_EQ(correct, kRequests);
  ::unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace pave::web
