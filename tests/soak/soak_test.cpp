#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "soak/process.h"
#include "soak/scripts.h"
#include "soak/wild_server.h"

// The seed fixes what each side would like to do. How the threads interleave it does not, so a failure may take a few
// runs to come back.

namespace ithmoor::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// No frame takes this long unless it hangs, even under a sanitizer on a busy machine.
constexpr unsigned HANG_SECONDS = 60;

/// How much longer a slow machine gets for trying everything.
constexpr auto MOST_OVERTIME = 120s;

constexpr int ROUNDS_PER_HALF = 4;

std::uint64_t setting(const char* variable, std::uint64_t fallback) {
    const char* const text = std::getenv(variable);
    return text && *text ? std::stoull(text) : fallback;
}

class Soak : public testing::Test {
protected:
    ~Soak() override { alarm(0); }

    void play_until(Clock::time_point end) {
        do {
            alarm(HANG_SECONDS);
            server.attend();
            scripts.play_frame();
            std::this_thread::sleep_for(1ms);
        } while (Clock::now() < end);
    }

    void play_a_round() {
        const auto longest = saturate<std::int32_t>(duration / ROUNDS_PER_HALF / 1ms);
        play_until(Clock::now() + dice.between(0, std::min(longest, 5000)) * 1ms);
    }

    /// Frees all objects, and waits for every thread of the library and of the server to end.
    bool wind_down() {
        scripts.free_everything();
        return host.run_until([&] {
            server.attend();
            return resources_in_use().threads <= at_start.threads;
        });
    }

    void load() {
        host.load(dice.among({host::Level::Core, host::Level::Scene}));
        scripts.forget_sessions();
        ++loads;
    }

    const std::uint64_t seed = setting("ITHMOOR_SOAK_SEED", 1);
    const std::chrono::milliseconds duration = setting("ITHMOOR_SOAK_SECONDS", 15) * 1s;
    world::Dice dice{seed};
    WildServer server{dice.bits()};
    const Resources at_start = resources_at_start();
    const net::ScratchFolder folder;
    host::Host host{{.library = copy_library_into(folder)}};
    Scripts scripts{host, dice.bits(), server.address()};
    int loads = 1;
};

TEST_F(Soak, TheLibraryOutlastsAWildServerAndWildScripts) {
    fmt::print("seed {}\n", seed);
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();

    // These reloads come first, because one under a running thread keeps the library in memory for good.
    while (Clock::now() < start + duration / 2) {
        play_a_round();
        ASSERT_TRUE(wind_down()) << "a thread hangs";
        host.unload();
        ASSERT_FALSE(host.is_mapped());
        ASSERT_EQ(resources_in_use(), at_start);
        load();
    }
    do {
        play_a_round();
        host.unload();
        load();
    } while (Clock::now() < start + duration + (scripts.untried().empty() ? 0s : MOST_OVERTIME));

    ASSERT_TRUE(wind_down()) << "a thread hangs";
    EXPECT_EQ(resources_in_use().descriptors, at_start.descriptors);
    EXPECT_THAT(scripts.untried(), testing::IsEmpty());
    fmt::print("{} loads, {}\n", loads, scripts.summary());
}

}  // namespace
}  // namespace ithmoor::soak
