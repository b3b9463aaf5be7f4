/*
 * Walks, jumps and turns the player's own character and checks where it ends up and which moves go
 * to the server. The session applies strides at once, and a later frame reports the result in
 * whole centimetres. Corrections and placements from the server then override that state without
 * being sent back. The tests also cover storeys, doors and other bodies, which decide whether a
 * stride counts in full, slowly or not at all. Time is set by hand, so limits are tested to the
 * millisecond.
 */
#include <limits>
#include <numbers>

#include "client/floor_frames.h"
#include "client/session_fixture.h"

namespace ithmoor::client {
namespace {

using testing::IsEmpty;
using Move = ClientMsg::Move;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr PlanVector EAST{1, 0};
constexpr Stride WALK_EAST{.direction = EAST, .dt = 0.1};
constexpr Stride RUN_EAST{.direction = EAST, .run = true, .dt = 0.1};
// Without a direction a stride just lets time pass, as a jump needs.
constexpr Stride WAIT{.dt = 0.1};

class Prediction : public SessionFixture {
protected:
    /// How many centimetres east the stride takes the character.
    double gain(const Stride& stride) {
        const float before = session.position().x;
        session.walk(stride);
        return static_cast<double>(session.position().x - before) * 100;
    }
};

TEST_F(Prediction, MovesAtThePaceOfTheStanceAndSaysWhenItRan) {
    // Walking covers 42.3 cm in 0.1 s, running 65.8 and crouching 23.5. Being slowed takes a
    // quarter off: 42.3 * 0.75 is 31.725. Going backward or crouching turns running off, and the
    // message must then say so too.
    const struct {
        const char* stance;
        bool slowed, run, backward;
        double cm;
        bool ran;
    } paces[] = {
        {"stand", false, false, false, 42.3, false},  {"stand", false, true, false, 65.8, true},
        {"stand", true, false, false, 31.725, false}, {"stand", true, true, false, 49.35, true},
        {"stand", false, true, true, 42.3, false},    {"stand", true, true, true, 31.725, false},
        {"crouch", false, true, false, 23.5, false},  {"crouch", true, false, true, 17.625, false},
    };
    for (const auto& [stance, slowed, run, backward, cm, ran] : paces) {
        // Each row starts again at time 0 with a new session, so no pace or stance carries over.
        stage.set_time(0);
        enter_at({});
        session.set_stance(stance);
        deliver(0, ServerMsg::Slowed{slowed ? 1u : 0u});
        EXPECT_NEAR(gain({EAST, run, backward, 0.1}), cm, 1e-4);
        frame(50);
        EXPECT_EQ(stage.sent().back().as<Move>()->run, ran) << cm;
    }
}

TEST_F(Prediction, MakesSenseOfAnyDirectionAndTimeStep) {
    EXPECT_EQ(gain(WALK_EAST), 0) << "there is no map yet";
    enter_at({});
    // Directions are scaled to length 1: (300, 400) gives 0.6 of 42.3 eastward. A step of 0.25 s
    // counts as 0.1. Lengths that are tiny, not finite or too large to square in a float give no
    // movement.
    const struct {
        PlanVector direction;
        double dt, cm;
    } strides[] = {
        {{300, 400}, 0.1, 25.38}, {{0.0002f, 0}, 0.25, 42.3}, {{0.0001f, 0}, 0.1, 0}, {EAST, -1, 0},
        {EAST, NOT_A_NUMBER, 0},  {{INFINITE, 0}, 0.1, 0},    {{3e30f, 0}, 0.1, 0},   {{1, INFINITE * 0}, 0.1, 0},
    };
    for (const auto& [direction, dt, cm] : strides) EXPECT_NEAR(gain({.direction = direction, .dt = dt}), cm, 1e-4);
}

TEST_F(Prediction, JumpsOutOfSittingAndLands) {
    EXPECT_FALSE(session.jump());
    enter_at({});
    session.set_stance("sit");
    // Takes the messages sent so far, so that the comparison below sees just the jump.
    stage.sent();

    EXPECT_TRUE(session.jump());
    EXPECT_FALSE(session.jump());
    EXPECT_EQ(session.stance(), "stand");
    EXPECT_EQ(session.vertical_speed(), 7.96);

    session.walk({.dt = NOT_A_NUMBER});
    EXPECT_FALSE(session.is_airborne()) << "no time has passed, so it is still at the floor";
    session.jump();
    session.walk(WAIT);
    session.walk({.dt = NOT_A_NUMBER});
    // 7.96 * 0.1 less half of 19.29 * 0.1 * 0.1 is 0.69955. At that gravity the flight lasts 0.825
    // s, so it is still airborne after eight steps and down after nine.
    EXPECT_FLOAT_EQ(session.feet().y, 0.69955f);
    frame(50);
    EXPECT_EQ(stage.sent(), (Messages{Move{.seq = 1, .y = 70}}));

    for (int step = 0; step < 7; ++step) session.walk(WAIT);
    EXPECT_TRUE(session.is_airborne());
    session.walk(WAIT);
    EXPECT_FALSE(session.is_airborne());
}

TEST_F(Prediction, ReportsOnlyNewsAndAtMostEveryFiftyMilliseconds) {
    enter_at({});
    frame(100);
    EXPECT_THAT(stage.sent(), IsEmpty());

    session.walk(RUN_EAST);
    frame(125);
    // 65.8 cm is sent as 66.
    EXPECT_EQ(stage.sent(), (Messages{Move{.seq = 1, .x = 66, .run = true}}));

    session.set_heading(std::numbers::pi);
    // The last message went out at 125, so the next may go at 175. Half a turn is 32,768 of
    // 65,536.
    frame(174.9);
    EXPECT_THAT(stage.sent(), IsEmpty());
    frame(175);
    EXPECT_EQ(stage.sent(), (Messages{Move{.seq = 2, .x = 66, .heading = 32'768}}));

    stage.start();
    deliver(175, welcome_at({}));
    session.walk(WALK_EAST);
    frame(225);
    // The sequence number runs on across sessions, although position and clock start afresh.
    EXPECT_EQ(stage.sent(), (Messages{Move{.seq = 3, .x = 42}})) << "a new session's clock begins again";
}

TEST_F(Prediction, TurnsAnyAngleIntoAHeading) {
    constexpr double PI = std::numbers::pi;
    // A full turn added to -1e-300 rounds to 2π itself, which must become 0 for the heading to
    // stay below a full turn.
    const std::pair<double, double> angles[] = {{-PI / 2, 3 * PI / 2}, {5 * PI, PI},      {2 * PI - 1e-9, 0},
                                                {-1e-300, 0},          {NOT_A_NUMBER, 0}, {HUGE_VAL, 0}};
    for (const auto& [given, kept] : angles) {
        session.set_heading(given);
        EXPECT_EQ(session.heading(), kept) << given;
    }
}

TEST_F(Prediction, YieldsToTheServerWithoutEchoingIt) {
    enter_at({});
    session.set_heading(1);
    session.walk(WALK_EAST);
    // A correction brings no heading, so the 1 set above remains.
    EXPECT_EQ(deliver(100, ServerMsg::Correction{.pos = {100, 2050}, .y = 49}), Lines{"corrected (1, 0, 20.5) 1"});
    EXPECT_FALSE(session.is_airborne()) << "within 4 cm of the bench";
    deliver(200, ServerMsg::Correction{.pos = {100, 2050}, .y = 50});
    EXPECT_TRUE(session.is_airborne());

    const ServerMsg::Placement upstairs{{UPSTAIRS.x + 800, 3500}, 16'384};
    EXPECT_EQ(deliver(300, upstairs), Lines{"corrected (8, 3, 35) 1.57"});
    EXPECT_EQ(map::MY_OFFSET, UPSTAIRS);
    // The position is relative to the building and leaves the height out: upstairs, y is 0 here
    // while the line above reports 3.
    EXPECT_EQ(session.position(), (ScenePoint{8, 0, 35}));
    EXPECT_TRUE(session.can_stand(1, 31));
    EXPECT_FALSE(session.can_stand(0, 0)) << "that is outside the inn, on the upper storey";
    // The two corrections count; the placement does not.
    EXPECT_EQ(session.corrections_count(), 2);
    EXPECT_THAT(stage.sent(), IsEmpty());
}

TEST_F(Prediction, HopsUpstairsRightAfterReportingTheLastStep) {
    enter_at({480, 3250});
    session.walk(WALK_EAST);
    // One millisecond before the report is due, so the character is still on the stairs.
    frame(49);
    EXPECT_EQ(session.level(), 0);
    EXPECT_FLOAT_EQ(session.feet().y, 2.41f);

    frame(50);
    frame(100);
    // The step is reported in the coordinates of the lower storey before the hop changes the
    // offset, and the hop itself adds no message.
    EXPECT_EQ(stage.sent(), (Messages{Move{.seq = 1, .x = 522, .z = 3250}}));
    EXPECT_EQ(session.level(), 1);
    // The hop goes on from the whole centimetres reported: 480 + 42.3 becomes 522.
    EXPECT_EQ(session.feet(), (ScenePoint{5.22f, 3, 32.5f}));
    EXPECT_EQ(map::MY_OFFSET, UPSTAIRS);

    const ServerMsg::Placement landing{{UPSTAIRS.x + 522, 3250}};
    // The server's placement confirms the hop already made, so nothing is reported. That
    // confirmation is used up once: the same placement again is a correction.
    EXPECT_THAT(deliver(150, landing), IsEmpty());
    EXPECT_EQ(deliver(200, landing), Lines{"corrected (5.22, 3, 32.5) 0"});
}

TEST_F(Prediction, DoesNotHopInTheAir) {
    // The same stride as in the test above, but begun with a jump.
    enter_at({480, 3250});
    session.jump();
    session.walk(WALK_EAST);
    frame(50);
    EXPECT_EQ(session.level(), 0);
}

TEST_F(Prediction, PutsTheFeetOnTheHillsUntilTheMapIsGone) {
    const protocol::MapLayout hills{.name = "brindlecross", .bounds = {-90'000, -90'000, 90'000, 90'000}};
    const auto ground = static_cast<float>(world::terrain::Terrain(hills).height(-250, -200));
    // On flat ground the feet would match even if the terrain were ignored.
    ASSERT_NE(ground, 0);

    stage.start();
    deliver(0, ServerMsg::Welcome{.pos = {-25'000, -20'000}, .map = hills});
    EXPECT_EQ(session.feet(), (ScenePoint{-250, ground, -200}));
    EXPECT_EQ(session.position(), (ScenePoint{-250, 0, -200}));
    stage.start();
    EXPECT_EQ(session.feet(), (ScenePoint{-250, 0, -200}));
}

TEST_F(Prediction, WrapsTheHeightOfAnAbsurdStorey) {
    ServerMsg::Welcome welcome = welcome_at({UPSTAIRS.x + 800, 3500});
    welcome.map.floors.at(0).level = std::numeric_limits<std::int32_t>::max();
    stage.start();
    deliver(0, welcome);
    // 300 cm times the largest level wraps to -300.
    EXPECT_EQ(session.feet(), (ScenePoint{8, -3, 35}));
}

TEST_F(Prediction, StopsAtADoorUntilTheServerOpensIt) {
    enter_at({60, 1000});
    // Opens the other door first, to show that the number decides which one gives way.
    deliver(0, ServerMsg::Door{.door = 1, .open = true});
    EXPECT_EQ(gain(WALK_EAST), 0);
    EXPECT_EQ(session.route_to(3, 10).back(), (PlanVector{3, 10})) << "routes lead through doors";
    deliver(0, ServerMsg::Door{.door = 0, .open = true});
    EXPECT_NEAR(gain(WALK_EAST), 42.3, 1e-4);

    // In centimetres, 0.5 becomes 1 and -1.5 becomes -1.
    EXPECT_EQ(session.route_to(0.005, -0.015).back(), (PlanVector{0.01f, -0.01f})) << "halves round up";
    EXPECT_THAT(session.route_to(900, 0), IsEmpty());
}

TEST_F(Prediction, SqueezesThroughOneBodyAndThenMustWait) {
    enter_at({});
    stage.arrives(entering(0, 7, {70, 0}));
    deliver(0, entering(0, 8, {230, 0}));

    EXPECT_NEAR(gain(WALK_EAST), 42.3, 1e-4);
    EXPECT_EQ(diary.take(), Lines{"passed 7"});
    // 23.265 is 0.55 of 42.3. The four steps end at 135.36, about 65 cm past the first body, where
    // the full pace returns.
    for (int step = 0; step < 4; ++step) EXPECT_NEAR(gain(WALK_EAST), 23.265, 1e-4) << "slowly while they touch";

    stage.set_time(3749);
    // The first pass began at 0, and the next may begin 3750 ms later.
    EXPECT_EQ(gain(WALK_EAST), 0);
    stage.set_time(3750);
    EXPECT_NEAR(gain(WALK_EAST), 42.3, 1e-4);
    EXPECT_EQ(diary.take(), Lines{"passed 8"});

    // The second pass began at 3750 and lasts 2000 ms. The stride of 0.01 s keeps the character
    // touching the body when it ends.
    stage.set_time(5749);
    session.walk(WAIT);
    EXPECT_NEAR(gain({.direction = EAST, .dt = 0.01}), 2.3265, 1e-4);
    stage.set_time(5750);
    session.walk(WAIT);
    EXPECT_EQ(gain(WALK_EAST), 0) << "the pass has run out";
}

TEST_F(Prediction, IsBlockedWhenTiredButNeverByTheFallen) {
    enter_at({});
    // The same approach as in the test above, which got through without this message.
    stage.arrives(ServerMsg::Vitals{.stamina = 99});
    deliver(0, entering(0, 7, {70, 0}));
    EXPECT_EQ(gain(WALK_EAST), 0);

    deliver(0, ServerMsg::Pose{7, "down"});
    // The fallen body stops blocking at once, with no later tick needed, and walking over it is no
    // pass.
    EXPECT_NEAR(gain(WALK_EAST), 42.3, 1e-4);
    EXPECT_THAT(diary.take(), IsEmpty());
}

}  // namespace
}  // namespace ithmoor::client
