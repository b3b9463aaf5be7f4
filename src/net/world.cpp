/*
 * Enters a world server, then relays messages in one loop until the command sender is gone. Each
 * pass puts the queued commands into one write, handles at most one incoming frame, and sleeps
 * only when no frame is ready. Input on the socket and a signal from the command channel both end
 * that sleep. Ping stamps are recorded once sent and looked up when a pong echoes them, which
 * gives the round-trip times.
 */
#include "net/world.h"

#include <memory>
#include <vector>

#include "net/login.h"
#include "net/ping_clock.h"

namespace ithmoor::net {
namespace {

using protocol::ClientMsg;
using protocol::ServerMsg;

Result<ServerMsg> await_welcome(Conn& conn) {
    for (;;) {
        auto message = conn.expect<ServerMsg>("waiting for the welcome");
        // A failed receive leaves by this return as well. A server error becomes the failure's
        // text, and other messages are dropped while the wait goes on.
        if (!message || message->is<ServerMsg::Welcome>()) return message;
        if (const auto* error = message->as<ServerMsg::Error>()) return tl::unexpected(server_error_text(error->code));
    }
}

/// The commands that leave together in one write.
class Batch {
public:
    static constexpr std::size_t USUAL_BYTES = 512;

    Batch() { frames_.reserve(USUAL_BYTES); }

    /// Starts afresh with all that is queued. False when the sender is gone.
    bool collect(Receiver<ClientMsg>& commands) {
        frames_.clear();
        ping_stamps_.clear();
        // Counted first, so that a sender that never pauses cannot keep the batch from leaving.
        for (std::size_t queued = commands.pending(); queued > 0; --queued) {
            // `value` relies on the count taken above: this loop must be the only one taking
            // commands from the channel.
            const ClientMsg command = commands.try_receive().value();
            protocol::frame::append(command, frames_);
            if (const auto* ping = command.as<ClientMsg::Ping>()) ping_stamps_.push_back(ping->stamp);
        }
        return !commands.senders_gone();
    }

    Result<> send(Conn& conn, PingClock& pings) const {
        if (frames_.empty()) return {};
        if (auto sent = conn.send_frames(frames_); !sent) return sent;
        // Recorded only after the write succeeded, and with one time for all, since the frames
        // left together.
        const Clock::time_point now = Clock::now();
        for (const double stamp : ping_stamps_) pings.record(stamp, now);
        return {};
    }

private:
    protocol::Bytes frames_;
    std::vector<double> ping_stamps_;
};

Result<> deliver(protocol::ByteView body, PingClock& pings, const Sender<Event>& events) {
    auto message = protocol::wire::from_bytes<ServerMsg>(body);
    if (!message) return fail("undecodable message: {}", message.error().text());
    if (const auto* pong = message->as<ServerMsg::Pong>()) {
        // A pong without a round trip to report is still passed on below, like other messages.
        if (const auto round_trip = pings.answered(Clock::now(), pong->stamp)) events.send(Event::Rtt{*round_trip});
    }
    events.send(Event::Message{std::move(*message)});
    return {};
}

}  // namespace

Result<Conn> enter_world(const protocol::WorldTicket& ticket, const std::string& locale, const Sender<Event>& events,
                         const Options& options) {
    events.send(Event::Status{"entering the world"});
    auto conn = open(ticket.world, options);
    if (!conn) return conn;
    if (auto sent = conn->send(protocol::WorldEnter{.ticket = ticket.ticket, .locale = locale}); !sent)
        return error_of(sent);
    auto welcome = await_welcome(*conn);
    if (!welcome) return error_of(welcome);

    const bool secure = conn->stream().session() != nullptr;
    events.send(Event::Status{secure ? "secure connection (TLS 1.3)" : "plain connection (loopback address, no TLS)"});
    events.send(Event::Message{std::move(*welcome)});
    return conn;
}

Result<> relay(Conn& conn, Receiver<ClientMsg>& commands, const Sender<Event>& events) {
    auto opened = Wakeup::open();
    if (!opened) return error_of(opened);
    // Shared, because the channel may signal it after this function has returned.
    const auto wakeup = std::make_shared<const Wakeup>(std::move(*opened));
    // Set before the first `collect`, so that a command queued from here on is either collected or
    // leaves a signal that ends the next wait.
    commands.set_waker([wakeup] { wakeup->signal(); });

    Batch batch;
    PingClock pings;
    // One frame a pass, so that a flood from the server cannot hold the player's commands back.
    while (batch.collect(commands)) {
        if (auto sent = batch.send(conn, pings); !sent) return sent;
        // Only looks for a frame without waiting. The waiting is left to `wait_for_input`, which a
        // new command can interrupt too.
        const auto incoming = conn.next_body(Duration::zero());
        if (!incoming) return error_of(incoming);
        if (const std::optional<protocol::ByteView> body = *incoming) {
            if (auto delivered = deliver(*body, pings, events); !delivered) return delivered;
        } else {
            conn.stream().socket().wait_for_input(*wakeup);
        }
    }
    conn.stream().close();
    return {};
}

}  // namespace ithmoor::net
