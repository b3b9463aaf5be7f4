/*
 * Opens channels, destroys their ends in a chosen order and checks what the other end sees. An end
 * closes by being destroyed, so `drop` moves it into a local that dies at once.
 */
#include "base/channel.h"

#include <array>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ithmoor {
namespace {

template <class End>
void drop(End& end) {
    const End dropped = std::move(end);
}

TEST(Channel, DeliversWhatIsQueuedBeforeItReportsClosing) {
    auto [sender, receiver] = Channel<int>::open();
    int wakes = 0;
    receiver.set_waker([&] { ++wakes; });
    auto copy = sender;
    drop(sender);
    EXPECT_EQ(receiver.try_receive().error(), NoMessage::Empty);

    copy.send(7);
    drop(copy);
    // Two wakes for three events: one of two senders dropped, a message sent, the last sender
    // dropped.
    EXPECT_EQ(wakes, 2);
    EXPECT_TRUE(receiver.senders_gone());
    EXPECT_EQ(receiver.pending(), 1u);
    EXPECT_EQ(receiver.try_receive().value(), 7);
    EXPECT_EQ(receiver.try_receive().error(), NoMessage::Closed);
}

TEST(Channel, DropsMessagesOnceTheReceiverIsGone) {
    auto [sender, receiver] = Channel<std::shared_ptr<int>>::open();
    const auto message = std::make_shared<int>();
    EXPECT_TRUE(sender.send(message));
    drop(receiver);
    EXPECT_TRUE(sender.receiver_gone());
    EXPECT_FALSE(sender.send(message));
    // The refused message was not kept, and the one still queued was released with the receiver.
    EXPECT_EQ(message.use_count(), 1);
}

TEST(Channel, KeepsEachSendersOrderAcrossThreads) {
    struct Numbered {
        std::size_t producer;
        int number;
    };
    constexpr int each = 2000;
    auto channel = Channel<Numbered>::open();
    std::array<int, 3> received{};
    std::vector<std::jthread> producers;
    for (std::size_t producer = 0; producer < received.size(); ++producer) {
        producers.emplace_back([producer, sender = channel.sender] {
            for (int number = 0; number < each; ++number) sender.send({producer, number});
        });
    }
    // The producers hold copies, so this original must go too, or the loop below would wait
    // forever after the last message.
    drop(channel.sender);
    while (const auto message = channel.receiver.receive()) ASSERT_EQ(message->number, received[message->producer]++);
    EXPECT_EQ(received, (std::array{each, each, each}));
}

}  // namespace
}  // namespace ithmoor
