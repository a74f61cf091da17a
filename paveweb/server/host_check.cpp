/*
 * Decides by text comparison whether a request's Host and Origin headers belong to this server.
 * host_accepted builds each acceptable value with host_and_port and compares it whole, so a header
 * without the port does not match.
 */
#include "paveweb/server/host_check.hpp"

#include <algorithm>
#include <cctype>

namespace pave::web {

namespace {

bool same_text_any_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string host_and_port(std::string_view address, int port) {
  // The brackets keep the address's own colons apart from the one before the port: "::1" with 9000
  // gives "[::1]:9000".
  const bool ipv6 = address.find(':') != std::string_view::npos;
  std::string text;
  if (ipv6) text += '[';
  text += address;
  if (ipv6) text += ']';
  text += ':';
  text += std::to_string(port);
  return text;
}

bool loopback_address(std::string_view address) {
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

bool host_accepted(std::string_view header, std::string_view served_address,
                   std::string_view local_address, int port) {
  if (header.empty()) return false;
  if (same_text_any_case(header, host_and_port(served_address, port))) return true;
  // An empty local address would give ":8080" for port 8080, so it must not become an accepted
  // name.
  if (!local_address.empty() && same_text_any_case(header, host_and_port(local_address, port))) {
    return true;
  }
  std::string localhost = "localhost:";
  localhost += std::to_string(port);
  return loopback_address(local_address) && same_text_any_case(header, localhost);
}

bool origin_accepted(std::string_view origin, std::string_view host) {
  return same_text_any_case(origin, "http://" + std::string(host));
}

}  // namespace pave::web
