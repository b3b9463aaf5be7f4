#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "host/host.h"
#include "server/server.h"

namespace ithmoor::host {
namespace {

TEST(Library, RegistersItsClassesInOrderAndUnloadsCompletely) {
    const std::vector<std::string> classes{"NightClock",  "IthmoorMaps",    "IthmoorTerrain", "ShardSky",
                                           "IthmoorToon", "IthmoorToonRig", "IthmoorAccount", "IthmoorClient"};
    Host host({.first_level = std::nullopt});
    for (const Level first_level : {Level::Core, Level::Scene}) {
        host.load(first_level);
        EXPECT_EQ(host.class_names(), classes);
        for (const std::string& name : classes) EXPECT_TRUE(host.class_info(name).is_runtime_class) << name;
        host.unload();
        EXPECT_FALSE(host.is_mapped());
    }
}

#ifdef __linux__
std::ptrdiff_t thread_count() { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); }

// OpenSSL likes to stay: with exit handlers, with state in every thread that used it, and by pinning its own file.
TEST(Library, UnloadsCompletelyAfterATlsHandshake) {
    setenv("IM_TLS", "1", 1);
    server::Server stranger;
    const std::ptrdiff_t threads_before = thread_count();
    Host host({.first_level = std::nullopt});
    for (const Level first_level : {Level::Core, Level::Scene}) {
        host.load(first_level);
        const Object account = host.create("IthmoorAccount");
        const SignalLog replies = account.record_signals();
        account.add_to_tree();
        account.call("set_server", stranger.address(), "en");
        account.call("info", 1);
        EXPECT_FALSE(stranger.accept_socket().secure(server::Authority().issue()));

        ASSERT_TRUE(host.run_until([&] { return !replies.all().empty() && thread_count() == threads_before; }));
        EXPECT_THAT(replies.take().at(0).arguments[1]["message"].text(), testing::StartsWith("tls:verify:"));
        account.free();
        host.unload();
        EXPECT_FALSE(host.is_mapped());
    }
    unsetenv("IM_TLS");
}
#endif

}  // namespace
}  // namespace ithmoor::host
