/*
 * Checks a session from start to close: when it goes online, when it pings, how it measures round
 * trips and the server's clock, and what happens when a handler stops, restarts or re-enters it.
 * Tests feed it through the stage's channels and compare both the diary's lines and the messages
 * sent. Handlers hooked to a particular line let a test act in the middle of a frame.
 */
#include <limits>

#include "client/session_fixture.h"

namespace ithmoor::client {
namespace {

using testing::IsEmpty;
using Event = net::Event;

class SessionLife : public SessionFixture {
protected:
    // Runs `act` on each line that begins with `line`, and replaces the handler set before.
    void upon(std::string line, std::function<void()> act) {
        diary.react = [line = std::move(line), act = std::move(act)](const std::string& heard) {
            if (heard.starts_with(line)) act();
        };
    }

    // `now` must be the stage's current time; what remains is the offset the session has learnt
    // from the server.
    double server_lead_ms(double now) const { return session.server_unix_ms() - Stage::WALL_AT_ZERO_MS - now; }
};

TEST_F(SessionLife, IsOnlineFromTheWelcomeUntilTheConnectionCloses) {
    session.send_msg(ClientMsg::Treat{});
    session.start(" host", "Ann", "saved", true, "");
    EXPECT_EQ(std::tie(stage.config.server, stage.config.name, stage.config.session_file, stage.config.locale),
              std::tuple(" host", "Ann", "saved", "en"));
    EXPECT_TRUE(stage.config.fresh);
    EXPECT_FALSE(stage.config.invite);

    session.set_stance("sit");
    session.send_msg(ClientMsg::Stand{});
    // Neither the message sent before the start nor the stance set before the welcome turns up,
    // now or later.
    EXPECT_EQ(stage.sent(), Messages{ClientMsg::Stand{}}) << "commands wait for the welcome, but a stance does not";

    stage.post(Event::Status{"entering"});
    stage.arrives(welcome_at({}));
    EXPECT_EQ(
        deliver(0, ServerMsg::Error{protocol::ErrorCode::NotFound}),
        (Lines{"status entering", "event character", "welcomed 1", "event error", "status server error NotFound"}));
    EXPECT_TRUE(session.is_online());

    for (const char* stance : {"sit", "sit", "Sit"}) session.set_stance(stance);
    // The repeated "sit" sends nothing. Names are case-sensitive, and "Sit", which is not
    // recognised, counts as standing.
    EXPECT_EQ(stage.sent(),
              (Messages{ClientMsg::Stance{protocol::Stance::Sit}, ClientMsg::Stance{protocol::Stance::Stand}}));

    upon("closed", [&] { EXPECT_FALSE(session.is_online()); });
    stage.post(Event::Closed{"gone"});
    // At 9000 a ping would be due, but the close is handled first and nothing is sent.
    EXPECT_EQ(frame(9000), Lines{"closed gone"});
    EXPECT_THAT(stage.sent(), IsEmpty());
    EXPECT_EQ(session.map_id(), "yard");
}

TEST_F(SessionLife, PingsAfterOneSecondAndThenEveryFive) {
    enter_at({});
    for (const double ms : {999.0, 1000.0, 5999.0, 6250.0, 11'249.0, 11'250.0}) frame(ms);
    // The interval runs from the ping that was sent, not from when it was due: 6250 + 5000 =
    // 11,250, so the frame at 11,249 stays silent.
    EXPECT_EQ(stage.sent(), (Messages{ClientMsg::Ping{1000}, ClientMsg::Ping{6250}, ClientMsg::Ping{11'250}}));
}

TEST_F(SessionLife, KeepsTheLastTwelvePlausibleRoundTrips) {
    enter_at({});
    const auto figure = [&](const char* key) { return entry<double>(session.ping_stats(), key); };
    for (const double ms : {-1.0, 30'001.0, std::numeric_limits<double>::quiet_NaN(), 160.0, 0.0}) {
        stage.post(Event::Rtt{ms});
    }
    frame(0);
    // Only 160 and 0 are accepted. Their mean is 80, and the jitter is a sixteenth of the jump
    // between them: 160 / 16 = 10.
    EXPECT_EQ(std::tuple(figure("rtt_ms"), figure("avg_ms"), figure("worst_ms"), figure("jitter_ms")),
              std::tuple(0, 80, 160, 10));

    for (int count = 0; count < 11; ++count) stage.post(Event::Rtt{24});
    frame(0);
    EXPECT_EQ(entry<std::int64_t>(session.ping_stats(), "samples"), 12);
    // The thirteenth accepted sample pushes out the 160, leaving one 0 and eleven 24s: 264 / 12 =
    // 22.
    EXPECT_EQ(std::tuple(figure("avg_ms"), figure("worst_ms")), std::tuple(22, 24));

    deliver(0, welcome_at({}));
    EXPECT_EQ(std::tuple(figure("avg_ms"), figure("jitter_ms")), std::tuple(0, 0));
}

TEST_F(SessionLife, DriftsTowardTheServersClockAndJumpsWhenItIsFarOff) {
    constexpr double NOW = 8000;
    constexpr double WALL = Stage::WALL_AT_ZERO_MS + NOW;
    enter_at({});
    EXPECT_EQ(server_lead_ms(0), 0) << "a server time of 0 is no reading";
    EXPECT_FLOAT_EQ(static_cast<float>(session.hour()), 19 + 13 / 60.0f + 20 / 3600.0f);

    // In the second row the stamp lies in the future, so the round trip counts as 0; the reading
    // of 2000 is 1000 away and moves the lead by 15%, to 1150. The third reads 5150 + 1000 = 6150,
    // and a gap of 5000 is taken whole. An infinite time is ignored.
    const struct {
        double stamp, server_time, lead;
    } pongs[] = {
        {NOW - 100, WALL + 950, 1000},  // The first reading, plus half the round trip.
        {NOW + 100, WALL + 2000, 1150},
        {NOW - 5000, WALL + 5150, 6150},  // The round trip counts as two seconds.
        {NOW, HUGE_VAL, 6150},
    };
    for (const auto& [stamp, server_time, lead] : pongs) {
        EXPECT_EQ(deliver(NOW, ServerMsg::Pong{stamp, 0, server_time}), Lines{"event pong"});
        EXPECT_EQ(server_lead_ms(NOW), lead);
    }
}

TEST_F(SessionLife, LeavesWhatArrivesDuringAFrameToTheNext) {
    stage.start();
    // The handler matches "status again" too, so a frame that kept draining the channel would
    // never end.
    upon("status", [&] { stage.post(Event::Status{"again"}); });
    stage.post(Event::Status{"first"});
    EXPECT_EQ(frame(0), Lines{"status first"});
    EXPECT_EQ(frame(16), Lines{"status again"});
}

TEST_F(SessionLife, AStopInAHandlerFinishesTheMessageAndDropsTheRest) {
    enter_at({});
    upon("entered 7", [&] { session.stop(); });
    stage.arrives(ServerMsg::Tick{.entered = {{.id = 7}, {.id = 8}}});
    stage.post(Event::Closed{"gone"});
    // Both entities are still announced and moved, but the queued close is not heard and the ping
    // due at 1000 is not sent.
    EXPECT_EQ(frame(1000),
              (Lines{"entered 7 (0, 0, 0)", "entered 8 (0, 0, 0)", "moved 7 (0, 0, 0) 0", "moved 8 (0, 0, 0) 0"}));
    EXPECT_THAT(stage.sent(), IsEmpty());
}

TEST_F(SessionLife, AStopOnHearingOfTheWelcomeStaysOffline) {
    stage.start();
    // This line comes before "welcomed 1", which is then never heard.
    upon("event character", [&] { session.stop(); });
    EXPECT_EQ(deliver(0, welcome_at({})), Lines{"event character"});
    EXPECT_FALSE(session.is_online());
}

TEST_F(SessionLife, AStartInAHandlerEndsTheFrame) {
    const Lines whole_frame{"event pose",          "pose 9 ''", "entered 7 (0, 0, 0)", "entered 8 (0, 0, 0)",
                            "entered 9 (0, 0, 0)", "left 9",    "moved 7 (0, 0, 0) 0", "moved 8 (0, 0, 0) 0"};
    for (auto last = whole_frame.begin(); last != whole_frame.end(); ++last) {
        // The clock still stands at 61,000 from the previous round, and `enter_at` starts the
        // session before it sets the time.
        stage.set_time(0);
        enter_at({});
        upon(*last, [&] {
            stage.start();
            stage.arrives(welcome_at({}));
        });
        stage.arrives(ServerMsg::Pose{9, {}});
        stage.arrives(ServerMsg::Tick{.entered = {{.id = 7}, {.id = 8}, {.id = 9}}, .left = {9}});
        EXPECT_EQ(frame(60'000), Lines(whole_frame.begin(), last + 1));
        EXPECT_EQ(session.entity_count(), 0);

        frame(60'000);
        frame(61'000);
        // Ping times count from the session's own start: it began at 60,000, so the frame at
        // 61,000 sends 1000.
        EXPECT_EQ(stage.sent(), Messages{ClientMsg::Ping{1000}})
            << "the old clock's time must not reach the new session";
    }
}

TEST_F(SessionLife, SurvivesAFrameInsideAFrame) {
    enter_at({});
    // Changes the set of entities while the outer frame is still reporting moves. As 7 leaves
    // here, the handler does not trigger itself again.
    upon("moved 7", [&] { deliver(0, ServerMsg::Tick{.entered = {{.id = 2}, {.id = 3}, {.id = 4}}, .left = {7, 8}}); });
    // The inner frame took the earlier lines. The outer one still reports 8, although it has left
    // by then.
    EXPECT_EQ(deliver(0, ServerMsg::Tick{.entered = {{.id = 7}, {.id = 8}}}), Lines{"moved 8 (0, 0, 0) 0"});
}

}  // namespace
}  // namespace ithmoor::client
