#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "client/yard.h"
#include "host/host.h"
#include "server/server.h"

namespace ithmoor::host {

using protocol::ClientMsg;
using protocol::ServerMsg;
using Lines = std::vector<std::string>;

inline StringName operator""_name(const char* text, std::size_t size) { return {{text, size}}; }

/// A client node in the tree, and a server for it to enter.
class ClientFixture : public testing::Test {
protected:
    ClientFixture() { client.add_to_tree(); }

    [[nodiscard]] Value ticket() const {
        return Dictionary{{"ticket", "pass"}, {"world", server.address()}, {"character_id", 2}};
    }

    /// Goes online, and leaves the signal log empty.
    void enter(const ServerMsg::Welcome& welcome = {.you = 1, .map = client::yard()}) {
        client.call("start_ticket", server.address(), ticket(), "en");
        world = server.admit(welcome);
        await("welcomed");
    }

    /// Runs frames until the signal comes. Gives all signals since the last call, as "name[arguments]".
    Lines await(std::string_view signal) {
        EXPECT_TRUE(host.run_until([&] { return !signals.of(signal).empty(); })) << signal;
        Lines lines;
        for (const auto& [name, arguments] : signals.take()) lines.push_back(name + Value(arguments).text());
        return lines;
    }

    /// The signals that a message raises. A look follows it, to show when the client is through.
    Lines signals_of(const ServerMsg& message) {
        world->send(message, ServerMsg(ServerMsg::Look{}));
        Lines lines = await("entity_look");
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("entity_look"); });
        return lines;
    }

    /// The client's next message that is no keep-alive.
    ClientMsg next_message() {
        for (;;) {
            if (ClientMsg message = world->receive(); !message.is<ClientMsg::Ping>()) return message;
        }
    }

    Host host;
    server::Server server;
    std::optional<server::Peer> world;
    const Object client = host.create("IthmoorClient");
    const SignalLog signals = client.record_signals();
};

}  // namespace ithmoor::host
