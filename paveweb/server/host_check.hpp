// The Host header a request must carry to be answered. A page of another site can
// make the browser send requests to a local server under a name of its own that it
// points at 127.0.0.1 (DNS rebinding); such a request names that site in its Host
// header, and is refused. The served names are the address given by --host, the
// address the connection came in on, and "localhost" for a loopback connection,
// each with the served port.
#pragma once

#include <string>
#include <string_view>

namespace pave::web {

// "127.0.0.1:8080", "[::1]:8080": an address and port as a Host header writes them.
std::string host_and_port(std::string_view address, int port);

// True when `header` (the Host header) names the server at `served_address` (the
// --host address) or `local_address` (the address of the connection), or, for a
// loopback connection, "localhost", each with `port`; letter case is not counted.
bool host_accepted(std::string_view header, std::string_view served_address,
                   std::string_view local_address, int port);

// True when `origin` (the Origin header, "http://HOST:PORT") is the origin of a
// server whose Host header `host` is accepted.
bool origin_accepted(std::string_view origin, std::string_view host);

// True for an address of the loopback interface: 127.x.x.x, ::1, ::ffff:127.x.x.x.
bool loopback_address(std::string_view address);

}  // namespace pave::web
