/*
 * Runs client sessions against a server on the loopback address, from sign-in through the welcome
 * to play and closing. A test starts a `Net`, plays the server's side step by step through
 * `Server` and `Peer`, and then reads the events that the session's thread has queued. The
 * server's steps must follow the order in which the client connects and speaks, or both sides wait
 * until a time-out. `NetTest` holds the configuration that tests change before they call `start`;
 * `World` repeats its tests over plain TCP and TLS.
 */
#include "net/net.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "base/thread.h"
#include "net/login.h"
#include "net/scratch_folder.h"
#include "server/server.h"

namespace ithmoor::net {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using server::Peer;
using server::raw_frame;
using server::Server;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr Duration BRIEFLY = 200ms;

// Polls every millisecond. It throws instead of recording a failure, so a test stops here and
// doesn't go on with a state it never reached.
void wait_until(const std::function<bool()>& condition) {
    const Clock::time_point deadline = Clock::now() + server::PATIENCE;
    while (!condition()) {
        if (Clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

void wait_for_threads() {
    wait_until([] { return !any_thread_running(); });
}

Event next_event(Net& net) {
    // The test is the sole reader of the queue, so an event once counted is still there for
    // `value()`.
    wait_until([&] { return net.pending_events() > 0; });
    return net.next_event().value();
}

ServerMsg next_message(Net& net) { return std::get<Event::Message>(next_event(net)).message; }

/// The status texts up to the welcome.
std::vector<std::string> await_welcome(Net& net) {
    std::vector<std::string> texts;
    // The first message ends the loop and is consumed, so the next event a test reads is the one
    // after the welcome. An early close throws with its own reason, which says more than a
    // time-out would.
    for (Event event = next_event(net); !event.is<Event::Message>(); event = next_event(net)) {
        if (const auto* closed = event.as<Event::Closed>()) throw std::runtime_error(closed->reason);
        texts.push_back(std::get<Event::Status>(event).text);
    }
    return texts;
}

/// Waits for the thread to end, and checks that it closed once and last.
std::string closing_reason(Net& net) {
    // Once the thread has ended nothing more can be queued, so an empty queue after the Closed
    // event proves that it was the last.
    wait_for_threads();
    while (const std::optional<Event> event = net.next_event()) {
        if (!event->is<Event::Closed>()) continue;
        EXPECT_EQ(net.pending_events(), 0U);
        EXPECT_FALSE(net.send(ClientMsg::Stand{}));
        return event->as<Event::Closed>()->reason;
    }
    return "never closed";
}

class NetTest : public testing::Test {
protected:
    // `setenv` changes the whole process, so each fixture sets the mode anew and overwrites what
    // the test before it left.
    explicit NetTest(bool with_tls = false) : server(with_tls ? authority.issue() : nullptr) {
        setenv("IM_TLS", with_tls ? "1" : "0", 1);
    }
    // Runs after the test's own `Net` objects are gone but before the members below are destroyed,
    // so no session thread outlives the server or the folder.
    ~NetTest() override { wait_for_threads(); }

    Net start() { return Net::start(config, options); }

    Net start_with_ticket() {
        // The ticket goes into a copy, so that a later `start()` in the same test still signs in.
        Config entering = config;
        entering.ticket = server.ticket();
        return Net::start(entering, options);
    }

    // The order of these members matters: the constructor has `authority` issue the server's
    // certificate, and `config` and `options` read from the members above them.
    server::Authority authority;
    Server server;
    ScratchFolder folder;
    Config config{.server = server.address(), .session_file = folder / "session", .locale = "pt-BR"};
    // The lambda owns a copy of the PEM and needs nothing from the fixture when it is called.
    Options options{.client_config = [pem = authority.pem()] { return tls::client_config(pem); }};
};

using SignIn = NetTest;

TEST_F(SignIn, AGuestIsMadeUpAndSaved) {
    config.invite = "come";
    Net net = start();
    // `answer_login` returns the request that it answered, so one call both plays the server and
    // shows what the client asked.
    const auto guest = std::get<LoginRequest::Guest>(server.answer_login(server.ticket("token")));
    EXPECT_THAT(guest.signup.name, MatchesRegex("Godot[0-9a-f]{4}"));
    // The made-up name is random, so it is compared with itself here; its pattern was checked
    // above.
    EXPECT_EQ(guest, (LoginRequest::Guest{{guest.signup.name, "pt-BR", "come", std::nullopt, {17, 26, 25}}}));

    const Peer world = server.admit();
    EXPECT_THAT(await_welcome(net), ElementsAre("creating a guest character", "entering the world",
                                                "plain connection (loopback address, no TLS)"));
    EXPECT_EQ(folder.read("session"), "token");
}

TEST_F(SignIn, TheSavedSessionIsResumedAndLeftAlone) {
    folder.write("session", "saved\n");
    Net net = start();
    // The line break in the file isn't part of the session that is sent. The reply carries another
    // token, which must not replace the saved one.
    EXPECT_EQ(std::get<LoginRequest::Resume>(server.answer_login(server.ticket("other"))).session, "saved");
    const Peer world = server.admit();
    EXPECT_THAT(await_welcome(net), ElementsAre("signing in with the saved session", "entering the world", testing::_));
    EXPECT_EQ(folder.read("session"), "saved\n");
}

TEST_F(SignIn, AForgottenSessionGivesWayToANewGuest) {
    folder.write("session", "saved");
    Net net = start();
    // Unauthorized is the refusal that makes the client sign up afresh, so a second login follows
    // in the same session.
    server.answer_login(LoginReply::Failed{ErrorCode::Unauthorized});
    server.answer_login(server.ticket("new"));
    const Peer world = server.admit();
    EXPECT_THAT(await_welcome(net), ElementsAre("signing in with the saved session", "the saved session is gone",
                                                "creating a guest character", "entering the world", testing::_));
    EXPECT_EQ(folder.read("session"), "new");
}

TEST_F(SignIn, AnyOtherAnswerEndsTheSessionAndKeepsTheFile) {
    folder.write("session", "saved");
    // With `fresh` the saved session is passed over and the client asks for a guest, hence the
    // comparison of the request's kind with the flag. Neither way may a failed login touch the
    // file.
    for (const bool fresh : {false, true}) {
        config.fresh = fresh;
        Net refused = start();
        EXPECT_EQ(server.answer_login(LoginReply::Failed{ErrorCode::ServerFull}).is<LoginRequest::Guest>(), fresh);
        EXPECT_EQ(closing_reason(refused), "server error ServerFull");

        Net puzzled = start();
        server.answer_login(LoginReply::Waiting{});
        EXPECT_EQ(closing_reason(puzzled), "unexpected login reply: Waiting");
    }
    EXPECT_EQ(folder.read("session"), "saved");
}

TEST_F(SignIn, ATakenNameIsShortenedAndTriedFourMoreTimes) {
    config.name = "João Conceição Silva";
    Net net = start();
    const auto refuse_name = [&] {
        return std::get<LoginRequest::Guest>(server.answer_login(LoginReply::Failed{ErrorCode::NameTaken})).signup.name;
    };
    EXPECT_EQ(refuse_name(), config.name);
    // The name is cut to make room for four hex digits: "João Concei" is 12 bytes in UTF-8, 16
    // with the digits. With the first try that makes five requests, and the fifth refusal ends the
    // session.
    for (int retry = 0; retry < 4; ++retry) EXPECT_THAT(refuse_name(), MatchesRegex("João Concei[0-9a-f]{4}"));
    EXPECT_EQ(closing_reason(net), "server error NameTaken");
}

TEST_F(SignIn, AnUnsavedSessionStillPlays) {
    // The parent folder doesn't exist, so saving fails. That becomes a status text, the second
    // after "creating a guest character", and the client still enters the world.
    config.session_file = folder / "missing/session";
    Net net = start();
    server.answer_login(server.ticket());
    const Peer world = server.admit();
    EXPECT_EQ(await_welcome(net).at(1), "can't save the session: No such file or directory");
}

TEST_F(SignIn, AnAbandonedSignUpSparesItsSuccessorsToken) {
    std::optional<Net> net = start();
    // Accepted before the second start, so that this connection is sure to be the first session's.
    // Assigning to `net` then drops that session while its login is still unanswered.
    Peer slow_login = server.accept();
    net = start();
    server.answer_login(server.ticket("successor"));
    const Peer world = server.admit();

    slow_login.send(server.ticket("abandoned"));
    // The abandoned session goes on to the world before it closes. Waiting for that close makes
    // sure it is past the point where it could have saved its token.
    server.admit().await_close();
    EXPECT_EQ(folder.read("session"), "successor");
}

TEST_F(SignIn, TheServerAddressIsCheckedEvenWithATicket) {
    // A ticket makes the login needless, yet the bad login address must still end the session.
    config.server = "a/b";
    Net net = start_with_ticket();
    EXPECT_EQ(closing_reason(net), R"(not a server address (host or host:port): "a/b")");
}

using Connecting = NetTest;

TEST_F(Connecting, NobodyListens) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    config.server = Server().address();
    Net net = start();
    EXPECT_EQ(closing_reason(net), "can't reach " + config.server + ": Connection refused");
}

TEST_F(Connecting, TheServerMustSpeakOurProtocol) {
    // The handshake is "ITMR" and a version, 8 bytes in all. The cases break it by other letters,
    // by version 22 instead of 23, and by hanging up after 5 bytes.
    const std::pair<Bytes, const char*> cases[] = {
        {{'H', 'T', 'T', 'P', '/', '1', '.', '1'}, ": not an Ithmoor connection"},
        {{'I', 'T', 'M', 'R', 22, 0, 0, 0}, ": protocol version 22"},
        {{'I', 'T', 'M', 'R', 23}, " is not an Ithmoor server"}};
    for (const auto& [answer, text] : cases) {
        Net net = start();
        Peer peer = server.accept_socket();
        peer.trickle(answer);
        peer.hang_up();
        EXPECT_EQ(closing_reason(net), server.address() + text);
    }
}

TEST_F(Connecting, ABrokenAuthorityOrAFaultStillCloses) {
    // The mode is plain here, and still the TLS configuration is asked for. Both an error it
    // returns and an exception it throws must arrive as a Closed event, not end the process.
    options.client_config = [] { return tls::client_config(""); };
    Net broken = start();
    EXPECT_EQ(closing_reason(broken), "tls:handshake:no CA certificate in the PEM");

    options.client_config = []() -> Result<tls::ClientConfig> { throw std::logic_error("oops"); };
    Net faulty = start();
    EXPECT_EQ(closing_reason(faulty), "internal fault: oops");
}

TEST_F(Connecting, AnExchangeWaitsAsLongAsItsCallerSays) {
    const auto ask = [&](Duration timeout) {
        return std::async(std::launch::async,
                          [&, timeout] { return exchange(server.address(), LoginRequest::Info{}, timeout); });
    };
    auto impatient = ask(1ms);
    const Peer silent = server.accept();
    ASSERT_EQ(impatient.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(impatient.get().error(), "login: the server went quiet");

    // Zero stands for the usual time-out, not for none: after 200 ms the exchange is still
    // waiting, and a late answer is accepted.
    auto usual = ask(0ms);
    Peer slow = server.accept();
    EXPECT_EQ(usual.wait_for(BRIEFLY), std::future_status::timeout);
    slow.send(LoginInfo{.max_characters = 3});
    EXPECT_EQ(std::get<LoginInfo>(usual.get().value()).max_characters, 3);
}

TEST(Announcement, EachModeIsAnnouncedOnce) {
    // In this style the child process runs the test binary afresh, so announcements by earlier
    // tests can't count as already made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto connect_four_times = [] {
        const Server silent;
        // Two connections in each mode, while the pattern below admits one line for each. The
        // server stays silent, so every `open` gives up after a millisecond, and its result
        // doesn't matter.
        for (const char* forced : {"0", "1", "0", "1"}) {
            setenv("IM_TLS", forced, 1);
            std::ignore = open(silent.address(), {.timeouts = {.read = 1ms}});
        }
        std::exit(0);
    };
    EXPECT_EXIT(connect_four_times(), testing::ExitedWithCode(0),
                "^\\[ithmoor] net: PLAIN TCP to 127.0.0.1:[0-9]+: a loopback address \\(development server\\), no TLS\n"
                "\\[ithmoor] net: TLS 1.3 to 127.0.0.1:[0-9]+, trusting the embedded Ithmoor CA only\n$");
}

struct Secure : NetTest {
    Secure() : NetTest(true) {}
};

TEST_F(Secure, EachRefusalHasItsClass) {
    // In turn: an unknown authority, a certificate for another address, one that ended yesterday,
    // one that starts tomorrow, and a server that can't speak TLS 1.3. Not yet valid shares its
    // class with expired.
    const std::pair<server::TlsContext, const char*> cases[] = {
        {server::Authority().issue(), "tls:verify:"},
        {authority.issue({.alternative_names = "IP:127.0.0.2"}), "tls:verify:"},
        {authority.issue({.valid_from_day = -2, .valid_until_day = -1}), "tls:expired:"},
        {authority.issue({.valid_from_day = 1, .valid_until_day = 2}), "tls:expired:"},
        {authority.issue({.only_tls_1_2 = true}), "tls:handshake:"},
    };
    for (const auto& [shown, text] : cases) {
        Net net = start();
        EXPECT_FALSE(server.accept_socket().secure(shown));
        EXPECT_THAT(closing_reason(net), StartsWith(text));
    }
}

TEST_F(Secure, ByDefaultOnlyTheBuiltInAuthorityCounts) {
    // Without `options` the test's authority isn't trusted, so even a proper certificate from it
    // is refused.
    Net net = Net::start(config);
    EXPECT_FALSE(server.accept_socket().secure(authority.issue()));
    EXPECT_THAT(closing_reason(net), StartsWith("tls:verify:"));
}

/// Runs plain and over TLS.
struct World : testing::WithParamInterface<bool>, NetTest {
    World() : NetTest(GetParam()) {}

    // The order counts, as `reach` compares with `>=`: from Entering on, a session starts with a
    // ticket and skips the login.
    enum class Phase { Connected, SigningIn, Entering, Playing };

    /// Starts a session, and plays the server until the client is waiting in `phase`.
    std::pair<Net, Peer> reach(Phase phase) {
        Net net = phase >= Phase::Entering ? start_with_ticket() : start();
        if (phase == Phase::Connected) {
            Peer peer = server.accept_socket();
            // Until the client speaks, a reset would count as a failure to connect.
            peer.await_bytes();
            return {std::move(net), std::move(peer)};
        }
        Peer peer = phase == Phase::Playing ? server.admit() : server.accept();
        // Reading the request first makes sure that the client has sent it and now waits for the
        // answer, so a mishap strikes in the phase named.
        if (phase == Phase::SigningIn) std::ignore = peer.receive<LoginRequest>();
        if (phase == Phase::Entering) std::ignore = peer.receive<WorldEnter>();
        if (phase == Phase::Playing) await_welcome(net);
        return {std::move(net), std::move(peer)};
    }

    std::string reason_after(Phase phase, const std::function<void(Peer&)>& mishap) {
        auto [net, peer] = reach(phase);
        mishap(peer);
        return closing_reason(net);
    }

    [[nodiscard]] std::string failed_handshake() const {
        // Over TLS the failure comes before our own handshake is exchanged, so it is reported as a
        // TLS one.
        return GetParam() ? "tls:handshake:" : server.address() + " is not an Ithmoor server";
    }
};

INSTANTIATE_TEST_SUITE_P(, World, testing::Bool(), [](const auto& mode) { return mode.param ? "Tls" : "Plain"; });

TEST_P(World, ATicketGoesStraightInAndNothingAroundTheWelcomeIsLost) {
    Net net = start_with_ticket();
    // Sent before the server has even accepted the connection; they must wait and then follow the
    // WorldEnter in this order.
    for (const std::uint32_t item : {1, 2, 3}) net.send(ClientMsg::Equip{item});

    Peer world = server.accept_socket();
    if (GetParam()) server::must(world.secure(authority.issue()));
    world.receive_handshake();
    // The handshake and three frames go out in one piece, so the client must not throw away what
    // it reads past the handshake. The chat before the welcome is dropped, the error after it is
    // kept.
    Bytes all_at_once{'I', 'T', 'M', 'R', 23, 0, 0, 0};
    frame::append(ServerMsg::Chat{.text = "too early"}, all_at_once);
    frame::append(ServerMsg::Welcome{.you = 7}, all_at_once);
    frame::append(ServerMsg::Error{ErrorCode::Busy}, all_at_once);
    world.send_bytes(all_at_once);

    EXPECT_EQ(world.receive<WorldEnter>(), (WorldEnter{"world-ticket", "godot", "pt-BR"}));
    for (const std::uint32_t item : {1, 2, 3}) EXPECT_EQ(std::get<ClientMsg::Equip>(world.receive()).item, item);

    EXPECT_EQ(std::get<Event::Status>(next_event(net)).text, "entering the world");
    EXPECT_EQ(std::get<Event::Status>(next_event(net)).text,
              GetParam() ? "secure connection (TLS 1.3)" : "plain connection (loopback address, no TLS)");
    EXPECT_EQ(std::get<ServerMsg::Welcome>(next_message(net)).you, 7U);
    EXPECT_TRUE(next_message(net).is<ServerMsg::Error>());
    // A session entered by ticket has no token to save.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_P(World, FramesArriveWholeHoweverTheyAreSent) {
    auto [net, world] = reach(Phase::Playing);
    const std::string largest_text(MAX_FRAME_BODY - 7, 'x');
    // One frame arrives in small pieces, then three arrive in one send, so both joining and
    // splitting are exercised.
    world.trickle(server::frames(ServerMsg::Coins{300}));
    world.send(ServerMsg::Chat{.text = largest_text}, ServerMsg::Coins{1}, ServerMsg::Coins{2});

    EXPECT_EQ(std::get<ServerMsg::Coins>(next_message(net)).coins, 300U);
    // Not EXPECT_EQ, which would print both huge texts on failure.
    EXPECT_TRUE(std::get<ServerMsg::Chat>(next_message(net)).text == largest_text);
    for (const std::uint32_t coins : {1, 2}) EXPECT_EQ(std::get<ServerMsg::Coins>(next_message(net)).coins, coins);
}

TEST_P(World, OnlyAnAwaitedPongIsTimed) {
    auto [net, world] = reach(Phase::Playing);
    net.send(ClientMsg::Ping{1.5});
    // The arguments are evaluated before `send` runs, so neither pong leaves until the ping has
    // arrived. The stamp 9 answers no ping and yields no Rtt; 1.5 does, and its Rtt comes ahead of
    // the message.
    world.send(ServerMsg::Pong{.stamp = 9}, ServerMsg::Pong{.stamp = world.await<ClientMsg::Ping>().stamp});

    EXPECT_EQ(std::get<ServerMsg::Pong>(next_message(net)).stamp, 9);
    EXPECT_GT(std::get<Event::Rtt>(next_event(net)).ms, 0);
    EXPECT_EQ(std::get<ServerMsg::Pong>(next_message(net)).stamp, 1.5);
}

TEST_P(World, DroppingTheHandleClosesInGoodOrder) {
    // Only the peer is kept: the `Net` dies with the temporary pair at the end of this statement,
    // which is the drop under test.
    Peer world = reach(Phase::Playing).second;
    EXPECT_EQ(world.await_close(), GetParam());
}

TEST_P(World, ACloseOrAResetEndsEveryPhase) {
    for (const auto ending : {&Peer::close, &Peer::hang_up, &Peer::reset}) {
        // Before the handshake is through, the manner of the ending makes no difference to the
        // reason.
        EXPECT_THAT(reason_after(Phase::Connected, ending), StartsWith(failed_handshake()));
        for (const Phase phase : {Phase::SigningIn, Phase::Entering, Phase::Playing}) {
            EXPECT_EQ(reason_after(phase, ending),
                      ending == &Peer::reset ? "read: Connection reset by peer" : "the server closed the connection");
        }
    }
}

TEST_P(World, BadBytesEndEveryPhase) {
    // The last case is a bare length prefix, least significant byte first: 1 + 0x10 * 65536 =
    // 1048577. It must be refused by its length alone, since no body follows.
    const std::tuple<Phase, Bytes, const char*> cases[] = {
        {Phase::SigningIn, raw_frame({4, 0}), "login: 1 bytes after the message"},
        {Phase::SigningIn, raw_frame({}), "empty frame"},
        {Phase::Entering, raw_frame({49}), "waiting for the welcome: no ServerMsg variant 49"},
        {Phase::Entering, server::frames(ServerMsg::Error{ErrorCode::Unauthorized}), "server error Unauthorized"},
        {Phase::Playing, raw_frame({14, 100}), "undecodable message: message ends too soon"},
        {Phase::Playing, {1, 0, 0x10, 0}, "frame of 1048577 bytes is too big"},
    };
    for (const auto& [phase, bytes, text] : cases) {
        EXPECT_EQ(reason_after(phase, [&sent = bytes](Peer& peer) { peer.send_bytes(sent); }), text);
    }
}

TEST_P(World, SilenceEndsEveryPhaseButPlay) {
    // The same time-out guards the steps that must succeed on the way, so it cannot be very short.
    options.timeouts.read = 1s;
    const auto stall = [](Peer&) {};
    EXPECT_THAT(reason_after(Phase::Connected, stall), StartsWith(failed_handshake()));
    EXPECT_EQ(reason_after(Phase::SigningIn, stall), "login: the server went quiet");
    EXPECT_EQ(reason_after(Phase::Entering, stall), "waiting for the welcome: the server went quiet");

    auto [net, world] = reach(Phase::Playing);
    // Waits longer than the read time-out; no event may come of it, as quiet is normal in play.
    std::this_thread::sleep_for(options.timeouts.read + BRIEFLY);
    EXPECT_EQ(net.pending_events(), 0U);
}

TEST_P(World, AServerThatStopsReadingIsGivenUp) {
    options.timeouts.write = BRIEFLY;
    auto [net, world] = reach(Phase::Playing);
    // Nobody reads at the other end, so the chats fill the buffers until a write stalls for 200
    // ms. `send` turns false once the session has given up.
    wait_until([&sender = net] { return !sender.send(ClientMsg::Chat{.text = std::string(100'000, 'x')}); });
    EXPECT_THAT(closing_reason(net), StartsWith("send: "));
}

TEST_P(World, WritingToAVanishedServerRaisesNoSignal) {
    // `open` blocks until the server has answered the handshake, so it needs a thread of its own
    // while this one accepts.
    auto opening = std::async(std::launch::async, [&] { return open(server.address(), options); });
    Peer peer = server.accept();
    Conn conn = opening.get().value();
    peer.reset();
    // The first failing write reports the reset; it is the next one that would raise SIGPIPE.
    wait_until([&] { return conn.send(ClientMsg::Stand{}) == fail("send: Broken pipe"); });
}

}  // namespace
}  // namespace ithmoor::net
