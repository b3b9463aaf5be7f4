/*
 * Tests the life of a session in the client node: signing in by name or by ticket, walking, losing
 * the server, and being stopped, restarted or freed from inside a signal handler. The fixture
 * supplies the node and a server in the same process, and the tests switch between calling the
 * node, running frames and reading what reached the server. Nothing arrives until the host runs
 * frames, so the order of these steps matters. The last test sends a long run of generated
 * messages to show that none of them ends the session or logs an error.
 */
#include <numbers>

#include "godot_client/client_fixture.h"
#include "server/arbitrary.h"

namespace ithmoor::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ClientSession : public ClientFixture {
protected:
    /// Runs `handler` as the second of three entities enters, and returns once that frame is over.
    void interrupt_a_tick(const std::function<void()>& handler) {
        enter();
        // The handler is copied into the connection, because the connection outlives this call and
        // the caller's function object may not.
        client.connect("entity_entered", [handler](std::span<const Value> arguments) {
            if (arguments[0] == 8) handler();
        });
        // The Coins message goes out right behind the tick. It would raise a server_event, so its
        // absence from the log shows that nothing more was read once the handler had ended the
        // session.
        world->send(ServerMsg(ServerMsg::Tick{.entered = {{.id = 7}, {.id = 8}, {.id = 9}}}),
                    ServerMsg(ServerMsg::Coins{}));
        // Looks at the log without emptying it, so that the caller can still examine it. A failure
        // here leaves this helper only, and the calling test runs on.
        ASSERT_TRUE(host.run_until([&] { return !signals.all().empty(); }));
        // Expects the handler to end the session it interrupted. Stopping, restarting and freeing
        // the node must all close the old connection.
        world->await_close();
    }
};

TEST_F(ClientSession, ListsItsMethodsAndSignals) {
    const ClassInfo& info = host.class_info("IthmoorClient");
    Lines methods = info.method_signatures();
    // The rest of the list is checked in the command test, from index 26 on. Both places must
    // change together.
    methods.resize(26);
    EXPECT_EQ(methods, (Lines{
                           "start(url: String, name: String, session_file: String, fresh: bool, invite: String)",
                           "start_ticket(url: String, ticket: Dictionary, locale: String)",
                           "stop()",
                           "const is_online() -> bool",
                           "step(dir: Vector2, run: bool, dt: float)",
                           "walk(dir: Vector2, run: bool, backward: bool, dt: float)",
                           "jump() -> bool",
                           "const is_airborne() -> bool",
                           "const vertical_speed() -> float",
                           "set_stance(stance: StringName)",
                           "const stance() -> StringName",
                           "const net_stats() -> Dictionary",
                           "const ping_stats() -> Dictionary",
                           "set_heading(heading: float)",
                           "const heading() -> float",
                           "const position() -> Vector3",
                           "const level() -> int",
                           "const route_to(x: float, z: float) -> PackedVector2Array",
                           "const feet() -> Vector3",
                           "const can_stand(at: Vector3) -> bool",
                           "say(text: String)",
                           "const map_id() -> String",
                           "const entity_count() -> int",
                           "const hour() -> float",
                           "const server_unix_ms() -> float",
                           "const corrections_count() -> int",
                       }));
    EXPECT_EQ(info.signal_signatures(),
              (Lines{
                  "status(text: String)",
                  "welcomed(info: Dictionary)",
                  "entity_entered(id: int, info: Dictionary)",
                  "entity_left(id: int)",
                  "entity_look(id: int, look: Dictionary)",
                  "entity_pose(id: int, pose: StringName)",
                  "entity_condition(id: int, health: int, notoriety: StringName, war: bool)",
                  "creature_act(id: int, act: StringName, info: Dictionary)",
                  "entity_moved(id: int, pos: Vector3, heading: float, moving: bool, air: bool)",
                  "corrected(pos: Vector3, heading: float)",
                  "passed(id: int)",
                  "chat_line(channel: StringName, from: String, text: String)",
                  "closed(reason: String)",
                  "server_event(kind: StringName, data: Dictionary)",
              }));
}

TEST_F(ClientSession, GivesNeutralAnswersBeforeAnySession) {
    // Without a session there is no map to walk on, so the step is ignored and the position below
    // is still the origin.
    client.call("step", Vector2{1, 0}, true, 0.1);
    EXPECT_EQ(client.call("position"), Vector3{});
    EXPECT_EQ(client.call("jump"), false);
    EXPECT_EQ(client.call("can_stand", Vector3{}), false);
    EXPECT_EQ(client.call("route_to", 1.0, 1.0), PackedVector2Array{});
    EXPECT_EQ(client.call("map_id"), "");
    // Compared as text to fix the number types as well: a count prints as 0 and a time as 0.0.
    EXPECT_EQ(client.call("net_stats").text(), R"({ "stalls": 0, "stall_max_ms": 0.0, "clock_offset_ms": 0.0 })");
    EXPECT_EQ(client.call("ping_stats").text(),
              R"({ "online": false, "samples": 0, "rtt_ms": 0.0, "avg_ms": 0.0, "worst_ms": 0.0, "jitter_ms": 0.0, )"
              R"("stalls": 0, "stall_max_ms": 0.0 })");
}

TEST_F(ClientSession, SignsInWalksAndHearsTheServerLeave) {
    host.use_entry(Entry::Typed);
    client.call("start", server.address(), "Ann", "", true, "be my guest");
    // Said before the server has answered the login. The client keeps it and sends it once it is
    // welcomed, and an empty text is passed on like any other.
    client.call("say", "");
    const protocol::LoginRequest request = server.answer_login(server.ticket());
    // start() takes no locale, and the request carries "en".
    EXPECT_EQ(request,
              protocol::LoginRequest(protocol::LoginRequest::Guest{"Ann", "en", "be my guest", {}, {17, 26, 25}}));
    world = server.admit({.you = 1, .map = client::yard(), .server_time_ms = 16.5 * 3'600'000});
    await("welcomed");
    EXPECT_EQ(next_message(), ClientMsg(ClientMsg::Chat{protocol::ChatChannel::Say, ""}));
    EXPECT_EQ(client.call("map_id"), "yard");
    // The welcome set 16.5 hours of server time, and the client reports three hours less. The
    // tolerance of 0.02 is 72 seconds, which covers the time that passes in the test.
    EXPECT_NEAR(client.call("hour").as<double>(), 13.5, 0.02);
    EXPECT_EQ(client.call("can_stand", Vector3{1, 0, 20.5f}), false);
    // The same numbers as above with height and z exchanged. A height of 20.5 does not matter,
    // while a z of 20.5 does.
    EXPECT_EQ(client.call("can_stand", Vector3{1, 20.5f, 0}), true);
    EXPECT_EQ(client.call("route_to", 3.0, -4.0).as<PackedVector2Array>().back(), (Vector2{3, -4}));

    // Puts the entity at (0.66, 0.90) before the player moves. Its signals are dropped here, so
    // that the log holds just what the walking causes.
    signals_of(ServerMsg::Tick{.entered = {{.id = 7, .pos = {66, 90}}}});
    client.call("step", Vector2{1, 0}, true, 0.1);
    client.call("walk", Vector2{0, 1}, true, true, 0.1);
    client.call("set_heading", std::numbers::pi);
    // Both moves count as 0.094 seconds: 7.0 metres a second give 0.658 along x, and 4.5 give
    // 0.423 along z. The second is the backward speed, although run is true as well. The player
    // ends 0.477 metres from entity 7, which raises "passed".
    EXPECT_EQ(client.call("position"), (Vector3{0.658f, 0, 0.423f}));
    EXPECT_THAT(await("passed"), testing::Contains("passed[7]"));
    std::optional<ClientMsg> move;
    // Other messages, such as a keep-alive, are read and thrown away until the first Move arrives.
    ASSERT_TRUE(host.run_until([&] { return (move = world->try_receive()) && move->is<ClientMsg::Move>(); }));
    // The position is rounded to centimetres, 65.8 to 66 and 42.3 to 42, and the heading of pi
    // becomes 32'768.
    EXPECT_EQ(move, ClientMsg(ClientMsg::Move{1, 66, 42, 32'768, true, 0}));

    world->close();
    EXPECT_THAT(await("closed"), ElementsAre(R"(closed["the server closed the connection"])"));
    EXPECT_EQ(client.call("is_online"), false);
}

TEST_F(ClientSession, RefusesAnIncompleteTicketAndEndsTheRunningSession) {
    enter();
    // Each row spoils one key of a good ticket. The id must be an integer from the 32-bit range:
    // neither 5.0 nor "5" is converted. The texts may not be empty, whether String or StringName.
    const std::pair<const char*, Value> spoilt[] = {
        {"character_id", 5.0},         {"character_id", "5"}, {"character_id", -1},
        {"character_id", 0x100000000}, {"ticket", ""},        {"world", ""_name},
    };
    for (const auto& [key, value] : spoilt) {
        const Value incomplete = ticket();
        incomplete.set(key, value);
        client.call("start_ticket", server.address(), incomplete, "en");
        // No frame runs between the call and this check, so the refusal is raised during the call
        // itself.
        EXPECT_THAT(signals.take(), ElementsAre(Emission{"closed", {"the ticket is incomplete"}})) << incomplete;
        // ticket() leaves out "coins", which the client also looks up. A size of 4 would mean that
        // the lookup had added the key to the caller's dictionary.
        EXPECT_EQ(incomplete.size(), 3) << "reading must not insert";
    }
    EXPECT_EQ(client.call("is_online"), false);
    // The refused ticket has still ended the session from enter(), and the server sees that
    // connection close.
    world->await_close();
}

TEST_F(ClientSession, TakesAnyValueAsATicketsTextAndIgnoresBadCoins) {
    const Value odd = ticket();
    // Texts are lenient where the id is strict: the number is turned into "12345". The negative
    // coins do not stop the sign-in either.
    odd.set("ticket", 12'345);
    odd.set("coins", -5);
    client.call("start_ticket", server.address(), odd, "pt-BR");
    EXPECT_EQ(server.accept().receive<protocol::WorldEnter>(), (protocol::WorldEnter{"12345", "godot", "pt-BR"}));
}

TEST_F(ClientSession, AHandlerMayStopInTheMiddleOfATick) {
    interrupt_a_tick([&] { client.call("stop"); });
    host.run_frame();
    // The tick is finished after the stop: entity 9 still enters and all three move. There is no
    // "closed", because the caller ended the session itself.
    EXPECT_EQ(signals.names(), (Lines{"entity_entered", "entity_entered", "entity_entered", "entity_moved",
                                      "entity_moved", "entity_moved"}));
    EXPECT_EQ(client.call("is_online"), false);
}

TEST_F(ClientSession, AHandlerMayRestartInTheMiddleOfATick) {
    interrupt_a_tick([&] { client.call("start_ticket", server.address(), ticket(), "en"); });
    // Here the tick breaks off, unlike after a stop. The two signals are the entering of 7 and 8;
    // entity 9 must not appear in the new session. Taking them also clears the log for the check
    // below.
    EXPECT_EQ(signals.take().size(), 2);
    EXPECT_EQ(client.call("entity_count"), 0);

    world = server.admit();
    EXPECT_THAT(await("welcomed"), ElementsAre(StartsWith("status"), StartsWith("status"),
                                               StartsWith(R"(server_event[&"character")"), StartsWith("welcomed")));
}

TEST_F(ClientSession, AHandlerMayFreeTheNodeInTheMiddleOfATick) {
    interrupt_a_tick([&] { client.free(); });
    // One more frame, to show that nothing still reaches for the freed node.
    host.run_frame();
    EXPECT_EQ(signals.all().size(), 2);
}

TEST_F(ClientSession, SurvivesWhateverAServerSays) {
    enter();
    server::Arbitrary arbitrary(1);
    for (int round = 0; round < 60; ++round) {
        for (int count = 0; count < 20; ++count) {
            const auto message = arbitrary.message<ServerMsg>();
            // A generated Look would raise entity_look, the end mark of signals_of(), and could
            // make it return before the round's messages are through.
            if (!message.is<ServerMsg::Look>()) world->send(message);
        }
        // Closes the round with a generated Tick and runs frames until the client has handled it.
        // The calls below thus meet whatever state the 20 messages before it left behind.
        signals_of(arbitrary.message<ServerMsg>(ServerMsg(ServerMsg::Tick{}).index()));
        client.call("step", Vector2{1, -1}, true, 0.1);
        client.call("route_to", 1.0, 1.0);
        for (const char* query : {"jump", "feet", "position", "hour", "ping_stats"}) client.call(query);
    }
    EXPECT_EQ(client.call("is_online"), true);
    EXPECT_THAT(host.take_errors(), IsEmpty());
}

}  // namespace
}  // namespace ithmoor::host
