/*
 * Runs one session on its own thread and links it to the engine by two channels, commands going in
 * and events coming out. The thread signs in, enters the world and relays until that ends, then
 * turns the outcome into the final event.
 */
#include "net/net.h"

#include <stdexcept>

#include "base/thread.h"
#include "net/sign_in.h"
#include "net/world.h"

namespace ithmoor::net {
namespace {

/// All that the network thread owns.
struct NetworkThread {
    SessionFile saved;
    Config config;
    Options options;
    Receiver<protocol::ClientMsg> commands;
    Sender<Event> events;

    // The reason is computed first, so `Closed` follows every event that `run` sent.
    void operator()() { events.send(Event::Closed{closing_reason()}); }

    std::string closing_reason() {
        // An exception becomes a reason like any other failure; if it escaped, the engine would
        // never get its `Closed`.
        try {
            const Result<> outcome = run();
            return outcome ? "closed" : outcome.error();
        } catch (const std::exception& fault) {
            return fmt::format("internal fault: {}", fault.what());
        } catch (...) {
            return "internal fault";
        }
    }

    Result<> run() {
        const auto ticket = sign_in(config, saved, events, options);
        if (!ticket) return error_of(ticket);
        auto conn = enter_world(*ticket, config.locale, events, options);
        if (!conn) return error_of(conn);
        return relay(*conn, commands, events);
    }
};

}  // namespace

Net Net::start(Config config, Options options) {
    auto commands = Channel<protocol::ClientMsg>::open();
    auto events = Channel<Event>::open();
    // Made here and not on the new thread, so sessions are numbered in the order of the calls to
    // `start`. It also has to read the path before `config` is moved from.
    SessionFile saved(config.session_file);
    NetworkThread thread{.saved = std::move(saved),
                         .config = std::move(config),
                         .options = std::move(options),
                         .commands = std::move(commands.receiver),
                         .events = std::move(events.sender)};
    if (const auto started = start_thread("net-session", std::move(thread)); !started) {
        throw std::runtime_error(fmt::format("can't start the network thread: {}", started.error()));
    }
    return {std::move(commands.sender), std::move(events.receiver)};
}

bool Net::send(protocol::ClientMsg message) const { return commands_.send(std::move(message)); }

std::optional<Event> Net::next_event() {
    auto event = events_.try_receive();
    if (!event) return std::nullopt;
    return std::move(*event);
}

}  // namespace ithmoor::net
