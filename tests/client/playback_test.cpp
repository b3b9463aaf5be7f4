/*
 * Feeds server ticks to a session at chosen times and compares the lines it reports about other
 * entities. Ticks are 50 ms apart and are shown 150 ms after they are due, which leaves room to
 * blend between two of them. Steps and poses wait for that moment, while entries, departures and
 * poses with nothing to wait for are reported at once. The clock estimate behind this is checked
 * through the network statistics.
 */
#include "client/session_fixture.h"

namespace ithmoor::client {
namespace {

using testing::IsEmpty;

class RemotePlayback : public SessionFixture {
protected:
    /// Entity 7 stands at the origin from tick 20, which arrives on time.
    void SetUp() override {
        enter_at({-3000, 0});
        EXPECT_EQ(deliver(1000, entering(20, 7, {0, 0})), (Lines{"entered 7 (0, 0, 0)", "moved 7 (0, 0, 0) 0"}));
    }

    static ServerMsg::Tick stepping(std::uint32_t tick, protocol::EntityStep step) {
        return {.tick = tick, .steps = {step}};
    }
};

TEST_F(RemotePlayback, RunsBehindThePresentAndReportsOnlyChanges) {
    EXPECT_THAT(deliver(1050, stepping(21, {.id = 7, .dx = 100})), IsEmpty());
    EXPECT_THAT(deliver(1100, stepping(22, {.id = 7, .dz = -40, .heading = 64})), IsEmpty());
    EXPECT_THAT(frame(1150), IsEmpty());
    // 1175 - 150 is 1025, halfway between tick 20 at 1000 and tick 21 at 1050, hence half of the
    // 100 cm step.
    EXPECT_EQ(frame(1175), Lines{"moved 7 (0.5, 0, 0) 0 moving"});
    // Halfway to tick 22: -20 of -40 cm, and half of heading 64, which is a quarter turn out of
    // 256.
    EXPECT_EQ(frame(1225), Lines{"moved 7 (1, 0, -0.2) 0.785 moving"});
    EXPECT_EQ(frame(1251), Lines{"moved 7 (1, 0, -0.4) 1.57"});
    EXPECT_THAT(frame(1300), IsEmpty());
}

TEST_F(RemotePlayback, CountsStallsAcrossSessionsAndFollowsTheEarliestTick) {
    deliver(1250, stepping(21, {.id = 7, .dx = 100}));
    EXPECT_EQ(entry<double>(session.net_stats(), "clock_offset_ms"), 4) << "2 % of a tick that is 200 ms late";
    deliver(1250, ServerMsg::Tick{.tick = 30});
    // 1250 - 30 * 50 is -250. An early tick moves the estimate at once, a late one by a small
    // share.
    EXPECT_EQ(entry<double>(session.net_stats(), "clock_offset_ms"), -250);

    stage.start();
    EXPECT_EQ(entry<std::int64_t>(session.net_stats(), "stalls"), 1);
    // At 1250 the view had reached 1100, 100 ms beyond tick 20, the newest it had. Stalls outlive
    // the restart; the clock offset and the entities do not.
    EXPECT_EQ(entry<double>(session.ping_stats(), "stall_max_ms"), 100);
    EXPECT_EQ(entry<double>(session.net_stats(), "clock_offset_ms"), 0);
    EXPECT_EQ(session.entity_count(), 0);
}

TEST_F(RemotePlayback, HoldsAPoseBackUntilItReachesTheNextTick) {
    stage.arrives(ServerMsg::Pose{7, "wave"});
    EXPECT_EQ(deliver(1010, ServerMsg::Pose{7, "sit"}), (Lines{"event pose", "event pose"}));
    deliver(1050, stepping(21, {.id = 7, .dx = 100}));
    deliver(1100, ServerMsg::Tick{.tick = 22});
    EXPECT_EQ(frame(1199), Lines{"moved 7 (0.98, 0, 0) 0 moving"});
    // Tick 21 is shown from 1200 on. Both poses waited for it, and the later one replaced the
    // earlier.
    EXPECT_EQ(frame(1200), (Lines{"moved 7 (1, 0, 0) 0 moving", "pose 7 'sit'"}));
    EXPECT_EQ(frame(2000), Lines{"moved 7 (1, 0, 0) 0"});
}

TEST_F(RemotePlayback, ReportsOtherPosesAtOnce) {
    // Entity 99 is unknown, so there is no playback for its pose to wait for.
    EXPECT_EQ(deliver(1000, ServerMsg::Pose{99, "wave"}), (Lines{"event pose", "pose 99 'wave'"}));

    deliver(1000, ServerMsg::Pose{7, "sit"});
    EXPECT_EQ(deliver(1000, ServerMsg::Pose{7, {}}), (Lines{"event pose", "pose 7 ''"}));
    deliver(1050, ServerMsg::Tick{.tick = 21});
    EXPECT_THAT(frame(2000), IsEmpty()) << "the cleared pose never shows";

    // The character's own pose also sets its stance, and the two need not share a name: "sit"
    // leaves it standing.
    for (const auto& [pose, stance] : {std::pair{"crouch", "crouch"}, {"sit_ground", "sit"}, {"sit", "stand"}}) {
        EXPECT_EQ(deliver(2000, ServerMsg::Pose{ME, pose}).size(), 2);
        EXPECT_EQ(session.stance(), stance);
    }
}

TEST_F(RemotePlayback, TakesATickInOrderAndVisitsEntitiesById) {
    // Entries come first, then departures, then steps: 5 enters and leaves, so its step is void.
    // The character's own entry and the unknown 42 are passed over.
    const ServerMsg::Tick tick{.tick = 21,
                               .entered = {{.id = 9}, {.id = ME}, {.id = 3}, {.id = 7, .pos = {100, 0}}, {.id = 5}},
                               .left = {5, 42},
                               .steps = {{.id = 3, .dx = 50}, {.id = 5, .dx = 50}}};
    // Entries keep the order of the message, but moves go by id: 3, 7, 9.
    EXPECT_EQ(deliver(1050, tick),
              (Lines{"entered 9 (0, 0, 0)", "entered 3 (0, 0, 0)", "entered 7 (1, 0, 0)", "entered 5 (0, 0, 0)",
                     "left 5", "moved 3 (0.5, 0, 0) 0", "moved 7 (1, 0, 0) 0", "moved 9 (0, 0, 0) 0"}));
    EXPECT_EQ(session.entity_count(), 3);

    EXPECT_EQ(deliver(1100, welcome_at({})), (Lines{"event character", "welcomed 1"}));
    EXPECT_EQ(session.entity_count(), 0);
}

TEST_F(RemotePlayback, DrawsEntitiesOnStoreysStairsAndBenches) {
    // Up to 6 cm above the floor counts as standing. The bench is 45 cm high, so 51 is on it and
    // 52 is in the air. A height of 0 on the stairs or upstairs is raised to the floor there.
    const struct {
        Pos pos;
        std::int32_t height;
        const char* shown;
    } places[] = {
        {{0, 0}, 6, "(0, 0.06, 0) 0"},          {{0, 0}, 7, "(0, 0.07, 0) 0 air"},
        {{100, 2050}, 51, "(1, 0.51, 20.5) 0"}, {{100, 2050}, 52, "(1, 0.52, 20.5) 0 air"},
        {{400, 3250}, 0, "(4, 1.5, 32.5) 0"},   {{UPSTAIRS.x + 800, 3500}, 0, "(8, 3, 35) 0"},
    };
    for (const auto& [pos, height, shown] : places) {
        const Lines heard = deliver(1000, ServerMsg::Tick{.tick = 20, .entered = {{.id = 7, .pos = pos, .y = height}}});
        EXPECT_EQ(heard.back(), std::string("moved 7 ") + shown);
    }
}

TEST_F(RemotePlayback, WrapsStepsAndTakesTheLastTickNumber) {
    constexpr std::int32_t FURTHEST = 0x7FFFFFFF;
    // Two steps of 2^31 - 1 add up to 2^32 - 2, which wraps to -2 cm.
    stage.arrives(stepping(0xFFFFFFFF, {.id = 7, .dx = FURTHEST}));
    deliver(1050, stepping(0xFFFFFFFF, {.id = 7, .dx = FURTHEST}));
    // The due time, 4,294,967,295 * 50 ms, needs more than 32 bits.
    EXPECT_EQ(entry<double>(session.net_stats(), "clock_offset_ms"), 1050 - 214'748'364'750);
    EXPECT_EQ(frame(2000), Lines{"moved 7 (-0.02, 0, 0) 0"});
}

}  // namespace
}  // namespace ithmoor::client
