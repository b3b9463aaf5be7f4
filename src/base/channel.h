#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <tl/expected.hpp>

// An unbounded queue between threads, with any number of senders and one receiver. Sending never waits for the
// receiver, and either side learns when the other is gone. A moved-from end may only be assigned to or destroyed.

namespace ithmoor {

enum class NoMessage {
    Empty,   ///< Nothing is queued, but something may still come.
    Closed,  ///< Nothing is queued and every sender is gone.
};

template <class T>
struct Channel;

namespace detail {

template <class T>
struct ChannelState {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<T> queue;
    std::function<void()> waker;
    bool senders_gone = false;
    bool receiver_gone = false;

    /// Called with the mutex held, so that the waker cannot run once the receiver is gone.
    void wake_receiver() {
        changed.notify_one();
        if (waker) waker();
    }
};

}  // namespace detail

/// The sending end. Copies feed the same channel, which closes when the last of them is destroyed.
template <class T>
class Sender {
public:
    /// Queues a message. False, and the message is dropped, when the receiver is gone.
    bool send(T message) const {
        State& state = *end_->state;
        const std::lock_guard lock(state.mutex);
        if (state.receiver_gone) return false;
        state.queue.push_back(std::move(message));
        state.wake_receiver();
        return true;
    }

    [[nodiscard]] bool receiver_gone() const {
        const std::lock_guard lock(end_->state->mutex);
        return end_->state->receiver_gone;
    }

private:
    friend struct Channel<T>;
    using State = detail::ChannelState<T>;

    struct SharedEnd {
        explicit SharedEnd(std::shared_ptr<State> shared) : state(std::move(shared)) {}
        ~SharedEnd() {
            const std::lock_guard lock(state->mutex);
            state->senders_gone = true;
            state->wake_receiver();
        }
        std::shared_ptr<State> state;
    };

    explicit Sender(std::shared_ptr<State> state) : end_(std::make_shared<SharedEnd>(std::move(state))) {}

    std::shared_ptr<SharedEnd> end_;
};

/// The receiving end. Destroying it drops whatever is queued.
template <class T>
class Receiver {
public:
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }

    ~Receiver() {
        if (!state_) return;
        const std::lock_guard lock(state_->mutex);
        state_->receiver_gone = true;
        state_->waker = nullptr;
        state_->queue.clear();
    }

    /// The oldest message, without waiting. All that was sent is delivered before `Closed` is reported.
    [[nodiscard]] tl::expected<T, NoMessage> try_receive() {
        const std::lock_guard lock(state_->mutex);
        if (!state_->queue.empty()) return pop();
        return tl::unexpected(state_->senders_gone ? NoMessage::Closed : NoMessage::Empty);
    }

    /// Waits for the oldest message; none once the queue is empty and every sender is gone.
    [[nodiscard]] std::optional<T> receive() {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [this] { return !state_->queue.empty() || state_->senders_gone; });
        if (state_->queue.empty()) return std::nullopt;
        return pop();
    }

    /// How many messages are queued right now.
    [[nodiscard]] std::size_t pending() const {
        const std::lock_guard lock(state_->mutex);
        return state_->queue.size();
    }

    /// Whether every sender is gone. Messages may still be queued.
    [[nodiscard]] bool senders_gone() const {
        const std::lock_guard lock(state_->mutex);
        return state_->senders_gone;
    }

    /// For a receiver that waits on something else, such as a socket: `waker` runs on the sending thread after each
    /// message and when the channel closes. It must neither block, throw nor use this channel.
    void set_waker(std::function<void()>&& waker) {
        const std::lock_guard lock(state_->mutex);
        state_->waker = std::move(waker);
    }

private:
    friend struct Channel<T>;
    using State = detail::ChannelState<T>;

    explicit Receiver(std::shared_ptr<State> state) : state_(std::move(state)) {}

    T pop() {
        T message = std::move(state_->queue.front());
        state_->queue.pop_front();
        return message;
    }

    std::shared_ptr<State> state_;
};

/// A new channel's two ends: `auto [sender, receiver] = Channel<Event>::open();`
template <class T>
struct Channel {
    Sender<T> sender;
    Receiver<T> receiver;

    [[nodiscard]] static Channel open() {
        const auto state = std::make_shared<detail::ChannelState<T>>();
        return {Sender<T>(state), Receiver<T>(state)};
    }
};

}  // namespace ithmoor
