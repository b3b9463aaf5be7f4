/*
 * Runs a server and a client session in one process, sends one command per round and waits until
 * the server has received it. Each time is reported to the library by hand and also kept, so that
 * a median can be shown.
 */
#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "net/net.h"
#include "server/server.h"

namespace ithmoor::net {
namespace {

/// From `Net::send` on an idle session until the server, over loopback, has decoded the command.
void command_reaches_the_server(benchmark::State& state) {
    server::Server server;
    const Net net = Net::start({.server = server.address(), .ticket = server.ticket()});
    server::Peer world = server.admit();

    std::vector<double> seconds;
    for ([[maybe_unused]] auto round : state) {
        // Lets the session fall idle again, and lies outside the measured span.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point queued = Clock::now();
        net.send(protocol::ClientMsg::Equip{1});
        benchmark::DoNotOptimize(world.receive());
        seconds.push_back(std::chrono::duration<double>(Clock::now() - queued).count());
        state.SetIterationTime(seconds.back());
    }
    // Of 1000 sorted times, index 500 is taken, the upper of the middle two.
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
}

BENCHMARK(command_reaches_the_server)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::net
