/*
 * Checks how `login_address` completes what a user typed and what `resolve` refuses. The first
 * adds port 2599 where it finds none, while the second demands a numeric port within range.
 */
#include "net/address.h"

#include <gmock/gmock.h>

namespace ithmoor::net {
namespace {

TEST(LoginAddress, GetsTheDefaultPortUnlessItHasOne) {
    // A suffix counts as a port if it fits 16 bits and has no minus sign. "gamehost:65536" is
    // therefore taken whole as a host and gets the default port on top.
    const std::pair<const char*, const char*> cases[] = {{" gamehost\n", "gamehost:2599"},
                                                         {"gamehost:65535", "gamehost:65535"},
                                                         {"gamehost:+007", "gamehost:+007"},
                                                         {"[::1]:7000", "[::1]:7000"},
                                                         {"[::1]", "[::1]:2599"},
                                                         {"gamehost:65536", "gamehost:65536:2599"},
                                                         {"gamehost:", "gamehost::2599"},
                                                         {"gamehost:-0", "gamehost:-0:2599"},
                                                         {"7000", "7000:2599"}};
    for (const auto& [text, address] : cases) EXPECT_EQ(login_address(text).value(), address);
}

TEST(LoginAddress, IsNeitherBlankNorAUrl) {
    EXPECT_EQ(login_address("  ").error(), R"(not a server address (host or host:port): "")");
    EXPECT_EQ(login_address(" ws://h ").error(), R"(not a server address (host or host:port): "ws://h")");
    EXPECT_EQ(login_address("h/\"").error(), R"(not a server address (host or host:port): "h/\"")");
}

TEST(Resolve, RefusesWhatTheResolverWouldMisread) {
    const std::string addresses[] = {"127.0.0.1:70000", "127.0.0.1:http", "127.0.0.1", {"127.0.0.1\0x:1", 13}};
    for (const std::string& address : addresses) {
        EXPECT_THAT(resolve(address).error(), testing::StartsWith("bad server address " + address + ": "));
    }
}

}  // namespace
}  // namespace ithmoor::net
