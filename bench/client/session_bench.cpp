/*
 * Times a client stage with a crowd around the player, once for the frame that takes in a tick
 * moving everybody and once for a single walking step. Both benchmarks build a `Town`, which
 * starts the stage, feeds it a welcome and the arrivals and runs a first frame, all before the
 * timed loop. The frame benchmark then queues one tick with the clock stopped and runs one frame
 * with the clock going, while the listener counts the movements reported to it.
 */
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/splitmix.h"
#include "client/stage.h"
#include "world/map/catalogue.h"

namespace ithmoor::client {
namespace {

using protocol::Pos;
using protocol::ServerMsg;

constexpr double TICK_MS = 50;

struct MoveCounter final : Listener {
    std::int64_t moves = 0;

    void entity_moved(EntityId, const EntityView&) override { ++moves; }

    void status(std::string_view) override {}
    void welcomed(const ServerMsg::Welcome&) override {}
    void entity_entered(const protocol::EntitySnapshot&, ScenePoint) override {}
    void entity_left(EntityId) override {}
    void entity_look(EntityId, const protocol::Appearance&) override {}
    void entity_pose(EntityId, std::string_view) override {}
    void entity_condition(const ServerMsg::Condition&) override {}
    void creature_act(EntityId, const protocol::CreatureAct&) override {}
    void corrected(ScenePoint, double) override {}
    void passed(EntityId) override {}
    void chat_line(const ServerMsg::Chat&) override {}
    void closed(std::string_view) override {}
    void server_event(const bridge::ServerEvent&) override {}
};

// Places in Brindlecross, as offsets from its spawn point.
constexpr Pos IN_TOWN{0, 0};
// In centimetres, so 250 m and 200 m from the spawn point along the two axes.
constexpr Pos ON_THE_HILLS{-25'000, -20'000};

/// The player, and others strewn up to 100 m round them, none nearer than 10 m.
class Town {
public:
    Town(Pos place, std::int64_t population) {
        const protocol::MapLayout layout = world::map::by_id("brindlecross").value();
        const Pos centre{layout.spawn.x + place.x, layout.spawn.y + place.y};
        stage.start();
        stage.arrives(ServerMsg::Welcome{.pos = centre, .map = layout});

        SplitMix64 random(1);
        // The remainder runs from 0 to 19,999, so an offset lies between -10,000 and 9,999. The
        // fixed seed gives the same crowd in every run.
        const auto offset = [&] { return static_cast<std::int32_t>(random.next() % 20'000) - 10'000; };
        ServerMsg::Tick arrivals;
        while (std::ssize(arrivals.entered) < population) {
            const Pos away{offset(), offset()};
            // Thrown away only if both offsets are short: (500, -900) is drawn again, (500, 3000)
            // stays. The loop counts accepted entities, so a redraw costs nobody.
            if (std::abs(away.x) < 1000 && std::abs(away.y) < 1000) continue;
            // The lowest bit is set so that no identifier is zero.
            const auto id = static_cast<EntityId>(random.next()) | 1;
            arrivals.entered.push_back({.id = id, .pos = {centre.x + away.x, centre.y + away.y}});
            ids_.push_back(id);
        }
        stage.arrives(arrivals);
        stage.frame(0);
    }

    /// Everybody paces to and fro, and one in ten is off the ground.
    void queue_tick() {
        ServerMsg::Tick tick{.tick = ++tick_};
        // Ticks 1 to 7 add 140, ticks 8 to 15 take 160 away and ticks 16 to 23 add it again, so
        // nobody drifts off however long the run is.
        const std::int32_t stride = tick_ % 16 < 8 ? 20 : -20;
        for (const EntityId id : ids_) {
            // The size is read before the new step goes in, so steps 0, 10, 20 and so on are the
            // raised ones.
            tick.steps.push_back({.id = id, .dx = stride, .dz = stride, .y = tick.steps.size() % 10 == 0 ? 80 : 0});
        }
        stage.arrives(std::move(tick));
    }

    // Tick 3 is followed by a frame at 151 ms, so frame time moves on by 50 ms with each queued
    // tick.
    void run_frame() { stage.frame(tick_ * TICK_MS + 1); }

    MoveCounter listener;
    Stage stage{listener};

private:
    std::vector<EntityId> ids_;
    std::uint32_t tick_ = 0;
};

/// The dearest kind of frame: one in which a tick arrives.
void frame_with_moving_entities(benchmark::State& state, Pos place) {
    Town town(place, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        town.queue_tick();
        state.ResumeTiming();
        town.run_frame();
    }
    // Divided by the number of iterations, so it shows the movements reported per frame.
    state.counters["moves"] = {static_cast<double>(town.listener.moves), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(frame_with_moving_entities, in_town, IN_TOWN)->Arg(500)->Arg(5000);
BENCHMARK_CAPTURE(frame_with_moving_entities, on_the_hills, ON_THE_HILLS)->Arg(500)->Arg(5000);

/// The argument is the number of entities in view.
void step_with_nobody_near(benchmark::State& state) {
    Town town(IN_TOWN, state.range(0));
    std::uint32_t steps = 0;
    for (auto _ : state) {
        // Turns round after every 32 steps, which keeps the player near the middle of the crowd.
        const float way = steps++ % 64 < 32 ? 1 : -1;
        town.stage.session.walk({.direction = {way, way}, .run = true, .dt = 1.0 / 60});
    }
}
BENCHMARK(step_with_nobody_near)->Arg(0)->Arg(500);

}  // namespace
}  // namespace ithmoor::client
