#include "paveweb/server/host_check.hpp"

#include <gtest/gtest.h>

namespace pave::web {
namespace {

struct HostCase {
  const char* header;
  const char* served;
  const char* local;
  bool accepted;
};

// A page of another site reaches a local server under its own name (DNS rebinding)
// and names it in the Host header; the served address, the connection's address and,
// on loopback, "localhost" are the only names answered, and only with the port.
TEST(HostCheck, OnlyTheServedNamesWithTheirPortAreAccepted) {
  const HostCase cases[] = {
      {"127.0.0.1:8080", "127.0.0.1", "127.0.0.1", true},
      {"localhost:8080", "127.0.0.1", "127.0.0.1", true},
      {"LocalHost:8080", "127.0.0.1", "127.0.0.1", true},
      {"[::1]:8080", "::1", "::1", true},
      {"localhost:8080", "::1", "::1", true},
      {"192.168.1.20:8080", "0.0.0.0", "192.168.1.20", true},
      {"localhost:8080", "0.0.0.0", "192.168.1.20", false},  // not a loopback connection
      {"evil.example:8080", "127.0.0.1", "127.0.0.1", false},
      {"127.0.0.1.evil.example:8080", "127.0.0.1", "127.0.0.1", false},
      {"127.0.0.1:8081", "127.0.0.1", "127.0.0.1", false},
      {"127.0.0.1", "127.0.0.1", "127.0.0.1", false},
      {"", "127.0.0.1", "127.0.0.1", false},
      {"localhost:8080.evil", "127.0.0.1", "127.0.0.1", false},
  };
  for (const HostCase& c : cases) {
    EXPECT_EQ(host_accepted(c.header, c.served, c.local, 8080), c.accepted)
        << "Host: " << c.header << " at " << c.served << " on " << c.local;
  }
}

TEST(HostCheck, AnOriginIsAcceptedOnlyAsTheServedHost) {
  EXPECT_TRUE(origin_accepted("http://127.0.0.1:8080", "127.0.0.1:8080"));
  EXPECT_FALSE(origin_accepted("http://evil.example", "127.0.0.1:8080"));
  EXPECT_FALSE(origin_accepted("https://127.0.0.1:8080", "127.0.0.1:8080"));
  EXPECT_FALSE(origin_accepted("null", "127.0.0.1:8080"));
  EXPECT_EQ(host_and_port("::1", 80), "[::1]:80");
  EXPECT_EQ(host_and_port("127.0.0.1", 0), "127.0.0.1:0");
}

}  // namespace
}  // namespace pave::web
