/*
 * Holds a session together with the far ends of its channels and a clock that moves only when told
 * to. Events posted here reach the session at its next frame, and what it sends is read back from
 * the other channel. Each start replaces both channels, so posting and reading concern the newest
 * connection and need an earlier start.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "client/session.h"

namespace ithmoor::client {

/// A session whose clocks are turned by hand and whose network is two bare channels.
class Stage {
public:
    static constexpr double WALL_AT_ZERO_MS = 1'700'000'000'000;

    // The callbacks capture `this`, so a stage must stay where it was built. The session is
    // declared last because they use the other members.
    explicit Stage(Listener& listener)
        : session(listener, [this](net::Config wanted) { return connect(std::move(wanted)); },
                  {.monotonic = [this] { return std::chrono::steady_clock::time_point(elapsed_); },
                   .wall = [this] { return wall_time(); }}) {}

    void start() { session.start("localhost", "", "", false, ""); }

    /// Counted from the stage's construction.
    void set_time(double ms) { elapsed_ = std::chrono::nanoseconds(std::llround(ms * 1e6)); }

    void post(net::Event event) { events_->send(std::move(event)); }
    void arrives(protocol::ServerMsg message) { post(net::Event::Message{std::move(message)}); }

    void frame(double ms) {
        set_time(ms);
        session.process();
    }

    /// What the newest session has sent since the last call.
    std::vector<protocol::ClientMsg> sent() {
        std::vector<protocol::ClientMsg> messages;
        while (auto message = commands_->try_receive()) messages.push_back(*std::move(message));
        return messages;
    }

private:
    net::Net connect(net::Config wanted) {
        config = std::move(wanted);
        auto commands = Channel<protocol::ClientMsg>::open();
        auto events = Channel<net::Event>::open();
        // Assigning over the old ends drops them, along with messages of an earlier session that
        // were not yet read.
        commands_ = std::move(commands.receiver);
        events_ = std::move(events.sender);
        return {std::move(commands.sender), std::move(events.receiver)};
    }

    [[nodiscard]] std::chrono::system_clock::time_point wall_time() const {
        const std::chrono::milliseconds at_zero(std::llround(WALL_AT_ZERO_MS));
        // Rounded down to microseconds because some standard libraries count system time in them,
        // and nanoseconds would not convert implicitly there.
        return std::chrono::system_clock::time_point(at_zero + std::chrono::floor<std::chrono::microseconds>(elapsed_));
    }

    std::chrono::nanoseconds elapsed_{};
    std::optional<Sender<net::Event>> events_;
    std::optional<Receiver<protocol::ClientMsg>> commands_;

public:
    net::Config config;  ///< Of the newest start.
    Session session;
};

}  // namespace ithmoor::client
