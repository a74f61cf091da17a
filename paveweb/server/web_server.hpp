// The web server of paveweb: the page and the API over HTTP (cpp-httplib), with the
// rules of a local server that browsers visit among other sites:
//   - a request whose Host header does not name the served address is refused with
//     421, and one whose Origin header is another site's with 403 (DNS rebinding,
//     requests made by other pages);
//   - a request body over 1 MiB is refused with 413;
//   - a connection that sends or takes nothing for 5 s is closed, and an idle one
//     kept open at most 5 s;
//   - no request reaches the file system: the page is embedded in the program and
//     the catalogues and the aircraft table are loaded at start;
//   - no state is kept between requests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "acnpcn/files/aircraft_table.hpp"
#include "paveweb/server/api_answers.hpp"

namespace httplib {
class Server;
}

namespace pave::web {

inline constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
inline constexpr int kTimeoutSeconds = 5;

class WebServer {
 public:
  // Serves `programs` (each with its catalogue) and the ACNs of the aircraft of
  // `aircraft`, at most `threads` requests at once.
  WebServer(std::vector<ServedProgram> programs, acn::AircraftTable aircraft, std::size_t threads);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Binds to `address` and `port` (0: a free port); returns the port bound, or -1
  // when the address cannot be bound.
  int bind(const std::string& address, int port);
  // Answers requests until stop(); false when the server could not listen.
  bool serve();
  // Ends serve(), from any thread.
  void stop();

 private:
  void route();

  std::vector<ServedProgram> programs_;
  acn::AircraftTable aircraft_;
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  int port_ = -1;
  int listening_socket_ = -1;
};

}  // namespace pave::web
