/*
 * Plays the server's side of each connection at random, on a thread of its own. `attend()`
 * collects the conversations that have ended and starts one for each waiting caller, seeded from
 * the server's dice. A conversation shakes hands, tells a login from a world connection by the
 * first body, answers or streams messages, and then leaves in a random way. It remembers the map,
 * the player's place and the tick count, so that part of what it sends is plausible enough to get
 * past a client's first checks.
 */
#include "soak/wild_server.h"

#include <span>
#include <thread>

#include "server/arbitrary.h"
#include "soak/layouts.h"
#include "world/map/catalogue.h"

namespace ithmoor::soak {
namespace {

using namespace protocol;
using std::chrono::milliseconds;

constexpr std::int32_t MOST_BURSTS = 150;

class Conversation {
public:
    // `arbitrary_` draws its seed from `dice_`, so `dice_` must be declared before it.
    Conversation(server::Peer peer, std::uint64_t seed, std::string address, std::span<const MapLayout> towns)
        : peer_(std::move(peer)), dice_(seed), arbitrary_(dice_.bits()), address_(std::move(address)), towns_(towns) {}

    // Only a `std::runtime_error` counts as the client's leaving. Anything else is kept in the
    // future and thrown again by `get()` in `attend()`.
    void operator()() {
        try {
            if (!dice_.one_in(20)) talk();
            leave();
        } catch (const std::runtime_error&) {
            // The client has gone, as it may at any time.
        }
    }

private:
    void talk() {
        peer_.receive_handshake();
        deliver(frame::handshake(dice_.one_in(30) ? 0 : PROTOCOL_VERSION));
        // Both services share the port, and what a world connection opens with is no login request.
        if (wire::from_bytes<LoginRequest>(peer_.receive_body())) {
            deliver(server::frames(login_reply()));
        } else {
            run_world();
        }
    }

    LoginReply login_reply() {
        auto reply = dice_.one_in(2) ? LoginReply(WorldTicket{"pass", "", "token"}) : arbitrary_.message<LoginReply>();
        // An arbitrary ticket is pointed back here too, so the client never follows a random
        // address.
        if (auto* ticket = reply.as<WorldTicket>()) ticket->world = address_;
        return reply;
    }

    void run_world() {
        if (!dice_.one_in(10)) deliver(server::frames(welcome()));
        for (std::int32_t bursts = dice_.between(0, MOST_BURSTS); bursts > 0; --bursts) {
            // Answers to waiting commands go in front of the burst's own messages, and all are
            // delivered together.
            Bytes burst;
            while (const std::optional<ClientMsg> command = peer_.try_receive()) listen_to(*command, burst);
            for (std::int32_t count = dice_.between(1, 6); count > 0; --count) frame::append(message(), burst);
            deliver(burst);
            pause(dice_.one_in(50) ? 400 : 15);
        }
    }

    void listen_to(const ClientMsg& command, Bytes& answers) {
        if (const auto* move = command.as<ClientMsg::Move>()) player_ = {move->x, move->z};
        if (const auto* ping = command.as<ClientMsg::Ping>()) {
            auto pong = any<ServerMsg::Pong>();
            pong.stamp = ping->stamp;
            frame::append(ServerMsg(pong), answers);
        }
    }

    // Each chance counts only if those before it failed: about 31% of messages are ticks and 62%
    // arbitrary.
    ServerMsg message() {
        if (dice_.one_in(200)) return welcome();
        if (dice_.one_in(30)) return ServerMsg::Placement{.pos = player_ = spot_in(map_, dice_)};
        if (dice_.one_in(30)) return ServerMsg::Vitals{.stamina = 100};
        if (dice_.one_in(3)) return tick();
        return arbitrary_.message<ServerMsg>();
    }

    ServerMsg welcome() {
        auto welcome = any<ServerMsg::Welcome>();
        if (!dice_.one_in(5)) {
            welcome.map = dice_.one_in(12) ? dice_.among(towns_) : jumbled_layout(dice_);
            welcome.pos = spot_in(welcome.map, dice_);
        }
        // Kept even when arbitrary, since later placements and ticks are laid out by them.
        map_ = welcome.map;
        player_ = welcome.pos;
        return welcome;
    }

    /// In step with the clock and close to the player, where an arbitrary tick seldom is.
    ServerMsg tick() {
        auto tick = any<ServerMsg::Tick>();
        tick.tick = ++ticks_;
        for (EntitySnapshot& entity : tick.entered) entity.pos = dice_.near(player_, 150);
        for (EntityStep& step : tick.steps) {
            step.dx %= 40;
            step.dz %= 40;
        }
        return tick;
    }

    template <class Case>
    Case any() {
        // The index is read off a default `Case`, so the message made always holds that case and
        // `std::get` cannot throw.
        return std::get<Case>(arbitrary_.message<ServerMsg>(ServerMsg(Case{}).index()));
    }

    void deliver(ByteView bytes) {
        // For 100 bytes the second argument runs from 3 to 51. The added one keeps it above zero
        // when there are fewer bytes than the divisor.
        if (dice_.one_in(10)) return peer_.trickle(bytes, bytes.size() / dice_.between(2, 40) + 1);
        peer_.send_bytes(bytes);
    }

    /// In good order, with a reset or by falling silent; perhaps after half a frame, or one that is not valid.
    void leave() {
        if (dice_.one_in(3)) {
            Bytes last = server::frames(arbitrary_.message<ServerMsg>());
            last[dice_.bits() % last.size()] = wrap<std::uint8_t>(dice_.bits());
            if (dice_.one_in(2)) last.resize(last.size() / 2);
            deliver(last);
        }
        // Reset and close get a third each. In the last third the socket stays open for up to 300
        // ms, half the time after `hang_up()`, and goes with the conversation.
        if (dice_.one_in(3)) return peer_.reset();
        if (dice_.one_in(2)) return peer_.close();
        if (dice_.one_in(2)) peer_.hang_up();
        pause(300);
    }

    void pause(std::int32_t most_ms) { std::this_thread::sleep_for(milliseconds(dice_.between(0, most_ms))); }

    server::Peer peer_;
    world::Dice dice_;
    server::Arbitrary arbitrary_;
    std::string address_;
    // Points into the `WildServer`. Its list of futures is its last member, so it is destroyed
    // first and waits there for every thread before the towns go.
    std::span<const MapLayout> towns_;
    MapLayout map_;
    Pos player_;
    std::uint32_t ticks_ = 0;
};

}  // namespace

WildServer::WildServer(std::uint64_t seed)
    : dice_(seed), towns_{world::map::by_id("kingsford").value(), world::map::by_id("brindlecross").value()} {}

void WildServer::attend() {
    conversations_.remove_if([](std::future<void>& conversation) {
        if (conversation.wait_for(milliseconds(0)) != std::future_status::ready) return false;
        conversation.get();
        return true;
    });
    // The seed is drawn here on the caller's thread, so `dice_` needs no lock.
    while (server_.has_caller()) {
        // Moved into the call, so that the socket closes when the conversation ends and not when it is collected.
        conversations_.push_back(std::async(
            std::launch::async, [](Conversation conversation) { conversation(); },
            Conversation(server_.accept_socket(), dice_.bits(), address(), towns_)));
    }
}

}  // namespace ithmoor::soak
