/*
 * Checks when a connection needs TLS, which names a client accepts for its server, and whose
 * certificates it trusts. The policy tests call plain functions on words, addresses and names. The
 * session tests pass records between a client and a server in memory, without a socket, using
 * certificates that authorities made in the test have issued.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "net/address.h"
#include "server/authority.h"
#include "tls/client_config.h"
#include "tls/policy.h"
#include "tls/session.h"

namespace ithmoor::tls {
namespace {

using server::Authority;
using server::Identity;

/// Shakes hands in memory. Gives "trusted", or the class of the client's failure.
std::string_view verdict(const std::string& trusted_pem, const server::TlsContext& shown, std::string_view host) {
    // `value()` makes an unreadable PEM or an invalid host an error of the test itself, not a
    // verdict.
    Session client = Session::client(client_config(trusted_pem).value(), server_name(host).value()).value();
    Session server = Session::server(shown).value();
    // A TLS 1.3 client is through in the second round and a 1.2 client in the third, so four are
    // enough for any handshake that moves at all.
    for (int round = 0; round < 4; ++round) {
        const Result<bool> complete = client.advance_handshake();
        if (!complete) return code(client.classify());
        if (*complete) return "trusted";
        server.feed(client.take_records());
        // The server's result does not matter: whatever it has to say reaches the client as
        // records.
        std::ignore = server.advance_handshake();
        client.feed(server.take_records());
    }
    return "stuck";
}

TEST(Policy, TheEnvironmentForcesTlsWithFourWords) {
    // Case and surrounding blanks do not count, but the rest must match as a whole: "1" with one
    // more byte is no match.
    for (const char* word : {"1", "on", " Yes\t", "TRUE"}) {
        setenv("IM_TLS", word, 1);
        EXPECT_TRUE(forced_by_env()) << word;
    }
    for (const char* word : {"", "y", "2", "enabled", "1\xFF"}) {
        setenv("IM_TLS", word, 1);
        EXPECT_FALSE(forced_by_env()) << word;
    }
    // The environment is shared by the whole process, so the variable must not outlive the test.
    unsetenv("IM_TLS");
    EXPECT_FALSE(forced_by_env());
}

TEST(Policy, OnlyLoopbackGoesWithoutTls) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1:1", false}, {"127.255.0.9:1", false}, {"[::1]:1", false}, {"10.0.0.1:1", true},
        {"128.0.0.1:1", true},  {"1.0.0.127:1", true},    {"[::2]:1", true},  {"[::ffff:127.0.0.1]:1", true}};
    for (const auto& [address, needed] : cases) {
        const net::Endpoint peer = net::resolve(address).value();
        EXPECT_EQ(needs_tls(peer.address(), false), needed) << address;
        EXPECT_TRUE(needs_tls(peer.address(), true)) << address;
    }
}

TEST(Policy, TheHostStandsBeforeTheLastColon) {
    EXPECT_EQ(host_of("gamehost:2599"), "gamehost");
    EXPECT_EQ(host_of("gamehost"), "gamehost");
    EXPECT_EQ(host_of("[::1]:2599"), "::1");
    // Brackets go only as a pair. The cut at the last colon leaves a lone "[", which stays.
    EXPECT_EQ(host_of("[:2599"), "[");
}

TEST(Policy, AServerNameIsAnAddressOrADnsName) {
    const std::string label(63, 'a');
    // Three labels of 63, one of 61 and three dots make 253 characters, the most a DNS name may
    // have. One more is refused below.
    const std::string longest = label + "." + label + "." + label + "." + label.substr(2);
    EXPECT_TRUE(server_name("::1").value().is_ip);
    EXPECT_EQ(server_name("play_1.my-game.test.").value().text, "play_1.my-game.test");
    EXPECT_TRUE(server_name(longest));

    // One final dot is dropped, so "a.." still ends in an empty label. The last entry is five
    // characters with a zero byte after "::1", where a parser of C strings would stop and see a
    // valid address.
    const std::string invalid[] = {"", ".", ".x", "a..b", "a..", "*.x", "é", label + "a", longest + "a", {"::1\0x", 5}};
    for (const std::string& host : invalid) EXPECT_FALSE(server_name(host)) << host;
    EXPECT_THAT(server_name("a\"b").error(), testing::StartsWith(R"("a\"b" is not a valid server name: )"));
}

TEST(ClientConfig, NeedsReadableCertificates) {
    EXPECT_TRUE(embedded_client_config());
    EXPECT_EQ(client_config("").error(), "no CA certificate in the PEM");
    EXPECT_EQ(client_config("-----BEGIN X509 CRL-----\nAAAA\n-----END X509 CRL-----\n").error(),
              "no CA certificate in the PEM");
    const std::string damaged = "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n";
    // A good certificate does not make up for a damaged one after it: the whole PEM is refused.
    EXPECT_THAT(client_config(Authority().pem() + damaged).error(), testing::StartsWith("CA certificate: "));
}

TEST(ClientConfig, TrustsEveryGivenAuthorityAndNoOther) {
    const Authority first;
    const Authority second;
    const Authority stranger;
    const std::string both = first.pem() + second.pem();
    EXPECT_EQ(verdict(both, first.issue(), "localhost"), "trusted");
    EXPECT_EQ(verdict(both, second.issue(), "localhost"), "trusted");
    EXPECT_EQ(verdict(both, stranger.issue(), "localhost"), "verify");
}

TEST(Session, JudgesNamesStrictly) {
    // The common name is never consulted, a wildcard must be the whole label, and an address
    // matches only an "IP:" entry, not a DNS entry with the same text.
    const struct {
        const char* host;
        Identity identity;
        const char* verdict;
    } cases[] = {
        {"game.test.", {.alternative_names = "DNS:game.test"}, "trusted"},
        {"other.test", {.alternative_names = "DNS:game.test"}, "verify"},
        {"game.test", {.common_name = "game.test", .alternative_names = ""}, "verify"},
        {"eu1.game.test", {.alternative_names = "DNS:*.game.test"}, "trusted"},
        {"eu1.game.test", {.alternative_names = "DNS:eu*.game.test"}, "verify"},
        {"::1", {.alternative_names = "IP:::1"}, "trusted"},
        {"10.0.0.1", {.alternative_names = "DNS:10.0.0.1"}, "verify"},
    };
    const Authority authority;
    for (const auto& [host, identity, expected] : cases) {
        EXPECT_EQ(verdict(authority.pem(), authority.issue(identity), host), expected)
            << host << " " << identity.alternative_names;
    }
}

TEST(Session, TellsTheServerANameButNoAddress) {
    // The client's first records are not encrypted, so a name sent to the server can be found in
    // them as plain text. The string is built from iterators because the bytes include zeros.
    const auto hello_mentions = [](const std::string& host) {
        Session client = Session::client(embedded_client_config().value(), server_name(host).value()).value();
        std::ignore = client.advance_handshake();
        const std::vector<std::uint8_t> hello = client.take_records();
        return std::string(hello.begin(), hello.end()).find(host) != std::string::npos;
    };
    EXPECT_TRUE(hello_mentions("game.test"));
    EXPECT_FALSE(hello_mentions("192.0.2.1"));
}

}  // namespace
}  // namespace ithmoor::tls
