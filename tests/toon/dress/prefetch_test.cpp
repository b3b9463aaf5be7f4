/*
 * Runs Prefetch on its real worker thread and compares its results with those of figure() called
 * directly. The tests poll through eventually(), as the work finishes at no fixed time. They rely
 * on the order of service: once a later order is ready, an earlier one that is still absent was
 * skipped, not late.
 */
#include "toon/dress/prefetch.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "base/thread.h"
#include "toon/crowd.h"

namespace ithmoor::toon {
namespace {

using namespace std::chrono_literals;

template <class Condition>
bool eventually(Condition holds, std::chrono::seconds patience = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Order stranger(std::size_t number) { return {{.role = std::to_string(number)}, {}}; }

/// Orders are served in turn, so whatever was queued before this one is done too.
void serve(Prefetch& prefetch, const Order& order) {
    prefetch.request(order);
    ASSERT_TRUE(eventually([&] { return prefetch.is_prepared(order.key(), Level::Mid); }));
}

TEST(Prefetch, PreparesWhatTheCallerWouldDressWithTheSettingsOfTheKey) {
    Prefetch prefetch;
    ASSERT_TRUE(prefetch.start());
    const Settings settings{.detail = Detail::High, .life = false};
    for (const Look& look : crowd(12)) {
        const Order order(look, settings);
        EXPECT_EQ(order.key(), look.text() + "#d2l0");
        // The thread works on this while the test dresses the same look itself; serve() then
        // requests a key that is already known.
        prefetch.request(order);
        const Surfaces near = figure(look, {Level::Near, settings});
        const Surfaces mid = figure(look, {Level::Mid, settings});
        serve(prefetch, order);

        // Taking a level hands it out once and leaves the key's other level in place.
        EXPECT_TRUE(prefetch.prepared_of(order.key(), Level::Near).value() == near);
        EXPECT_FALSE(prefetch.is_prepared(order.key(), Level::Near));
        EXPECT_FALSE(prefetch.prepared_of(order.key(), Level::Near));
        EXPECT_TRUE(prefetch.prepared_of(order.key(), Level::Mid).value() == mid);
    }
}

TEST(Prefetch, PreparesAKeyOnlyOnceUntilItIsCleared) {
    Prefetch prefetch;
    ASSERT_TRUE(prefetch.start());
    const Order first = stranger(0);
    serve(prefetch, first);
    ASSERT_TRUE(prefetch.prepared_of(first.key(), Level::Mid));
    prefetch.request(first);
    // Mid was taken above, so a second preparation of the first key would be visible once stranger
    // 1 is done.
    serve(prefetch, stranger(1));
    EXPECT_FALSE(prefetch.is_prepared(first.key(), Level::Mid));

    prefetch.clear();
    EXPECT_FALSE(prefetch.is_prepared(first.key(), Level::Near));
    serve(prefetch, first);
}

TEST(Prefetch, ServesNothingWithoutAThreadAndStartsAfreshAfter128Keys) {
    Prefetch prefetch;
    // Orders placed before the start are never worked off, yet their keys count: with 126 and 127
    // they make 128, so the next request starts afresh and key 0 can be prepared.
    for (std::size_t number = 0; number < 126; ++number) prefetch.request(stranger(number));
    ASSERT_TRUE(prefetch.start());
    serve(prefetch, stranger(126));
    serve(prefetch, stranger(127));
    EXPECT_FALSE(prefetch.is_prepared(stranger(0).key(), Level::Near));
    EXPECT_TRUE(prefetch.is_prepared(stranger(126).key(), Level::Near));

    serve(prefetch, stranger(0));
    EXPECT_FALSE(prefetch.is_prepared(stranger(126).key(), Level::Near));
}

TEST(Prefetch, DropsTheWaitingOrdersWhenItIsDestroyed) {
    {
        Prefetch prefetch;
        ASSERT_TRUE(prefetch.start());
        // Half a minute of work.
        for (std::size_t number = 0; number < 20'000; ++number) prefetch.request(stranger(number));
    }
    // The ten seconds run from the destructor's return; a thread still busy with the queue would
    // outlast them.
    EXPECT_TRUE(eventually([] { return !any_thread_running(); }, 10s));
}

}  // namespace
}  // namespace ithmoor::toon
