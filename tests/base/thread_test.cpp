/*
 * Checks what happens when a started thread throws, and when a `Lasting` leaves its scope with and
 * without other threads running. Channels fix the order of events, so no test relies on sleeping.
 */
#include "base/thread.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "base/channel.h"
#include "base/lasting.h"

namespace ithmoor {
namespace {

void wait_for_all_threads() {
    while (any_thread_running()) std::this_thread::yield();
}

TEST(Thread, AFaultEndsOnlyItsThreadAndClosesItsChannel) {
    auto channel = Channel<int>::open();
    ASSERT_TRUE(start_thread("a-name-longer-than-the-system-takes", [sender = std::move(channel.sender)] {
        sender.send(1);
        throw std::runtime_error("fault");
    }));
    EXPECT_EQ(channel.receiver.receive(), 1);
    // The fault destroys the captured sender, which ends the wait here instead of blocking it
    // forever.
    EXPECT_EQ(channel.receiver.receive(), std::nullopt);
    wait_for_all_threads();
}

TEST(Lasting, IsDestroyedOnlyWhileNoThreadRuns) {
    struct Witness {
        explicit Witness(int* count) : destroyed(count) {}
        ~Witness() { ++*destroyed; }
        int* destroyed;
    };
    int destroyed = 0;
    auto channel = Channel<int>::open();
    // The thread blocks in receive() until the send below, so it is sure to be running when the
    // first `Lasting` goes.
    ASSERT_TRUE(start_thread("", [receiver = std::move(channel.receiver)]() mutable { (void)receiver.receive(); }));
    { const Lasting<Witness> under_a_thread(&destroyed); }
    EXPECT_EQ(destroyed, 0);

    channel.sender.send(0);
    wait_for_all_threads();
    { const Lasting<Witness> alone(&destroyed); }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace ithmoor
