/*
 * Times a client node's frame and its walking step while a real server feeds it. `LiveTown` starts
 * the client, admits it and sends it a crowd, after which a separate thread sends a movement tick
 * every 50 ms. Ticks therefore come by the clock and not by the iteration, and the `moves` counter
 * tells how many movement signals an average frame brought. The timed loops call the node's
 * entries directly.
 */
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/allocations.h"
#include "host/host.h"
#include "server/server.h"
#include "world/map/catalogue.h"

namespace ithmoor::host {
namespace {

using namespace std::chrono_literals;
using protocol::ServerMsg;

constexpr std::uint32_t PROCESS_HASH = 373806689;

/// A client node in Brindlecross, with a server that keeps a crowd pacing to and fro in real time.
class LiveTown {
public:
    explicit LiveTown(std::uint32_t population) : world_(enter(population)), ticker_([=, this] { tick(population); }) {
        // Lets the host run for 400 ms, about eight ticks' worth, before a benchmark gets the
        // town.
        const auto warm = std::chrono::steady_clock::now() + 400ms;
        host.run_until([&] { return std::chrono::steady_clock::now() > warm; });
    }

    // The thread uses members of this object, so it has to end before they are destroyed. It may
    // still sleep out its current wait and send one more tick, so this can take about 50 ms.
    ~LiveTown() {
        closing_ = true;
        ticker_.join();
    }

    Host host{{.entry = Entry::Typed}};
    const Object client = host.create("IthmoorClient");

private:
    server::Peer enter(std::uint32_t population) {
        const Value ticket = Dictionary{{"ticket", "pass"}, {"world", server_.address()}, {"character_id", 1}};
        client.add_to_tree();
        client.call("start_ticket", server_.address(), ticket, "en");
        const protocol::MapLayout layout = world::map::by_id("brindlecross").value();
        server::Peer peer = server_.admit({.pos = layout.spawn, .map = layout});

        ServerMsg::Tick arrivals;
        for (std::uint32_t id = 1; id <= population; ++id) {
            // Rows of 71, with 2.8 m between columns and 1.5 m between rows. Entity 100 falls in
            // column 29 of row 1, which puts it at x = 29 * 280 - 10,000 = -1,880 and 1,150 beyond
            // the spawn point's y.
            const auto column = static_cast<std::int32_t>(id % 71);
            const auto row = static_cast<std::int32_t>(id / 71);
            arrivals.entered.push_back({.id = id, .pos = {column * 280 - 10'000, layout.spawn.y + 1000 + row * 150}});
        }
        peer.send(ServerMsg(arrivals));
        return peer;
    }

    void tick(std::uint32_t population) {
        const auto start = std::chrono::steady_clock::now();
        for (std::uint32_t number = 1; !closing_; ++number) {
            // Each deadline is counted from the common start, so the time spent on building and
            // sending ticks doesn't add up to a delay.
            std::this_thread::sleep_until(start + number * 50ms);
            ServerMsg::Tick moves{.tick = number};
            for (std::uint32_t id = 1; id <= population; ++id) {
                moves.steps.push_back({.id = id, .dx = number % 16 < 8 ? 20 : -20});
            }
            world_.send(ServerMsg(moves));
        }
    }

    // The order of these members matters, as they are initialised from top to bottom. `enter` uses
    // the server along with the host and client above, and the thread comes last because it reads
    // `closing_` and `world_` once it is running.
    server::Server server_;
    server::Peer world_;
    std::atomic<bool> closing_ = false;
    std::thread ticker_;
};

/// Includes the host's delivery of one signal for each entity.
void client_frame_with_moving_entities(benchmark::State& state) {
    LiveTown town(static_cast<std::uint32_t>(state.range(0)));
    std::int64_t moves = 0;
    town.client.connect("entity_moved", [&](std::span<const Value>) { ++moves; });

    // Called directly, because the host's own frame loop allocates.
    const auto process = town.host.class_info("IthmoorClient").find_virtual("_process", PROCESS_HASH);
    void* const instance = town.client.instance();
    const double dt = 1.0 / 60;
    const void* const arguments[]{&dt};
    // Counts this thread's calls only, so what the ticker allocates for its messages stays out.
    const AllocationReport allocations(state);
    for (auto _ : state) process(instance, arguments, nullptr);
    state.counters["moves"] = {static_cast<double>(moves), benchmark::Counter::kAvgIterations};
}
BENCHMARK(client_frame_with_moving_entities)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void client_step_with_nobody_near(benchmark::State& state) {
    const LiveTown town(500);
    const MethodInfo& step = town.host.class_info("IthmoorClient").method("step");
    void* const instance = town.client.instance();
    Vector2 direction{1, 0};
    const bool run = true;
    const double dt = 1.0 / 60;
    const void* const arguments[]{&direction, &run, &dt};

    std::uint32_t steps = 0;
    const AllocationReport allocations(state);
    for (auto _ : state) {
        // `arguments` already points at `direction`, so changing it in place is enough. The walk
        // turns round every 32 steps.
        direction.x = steps++ % 64 < 32 ? 1 : -1;
        step.typed_entry(step.data, instance, arguments, nullptr);
    }
}
BENCHMARK(client_step_with_nobody_near);

}  // namespace
}  // namespace ithmoor::host
