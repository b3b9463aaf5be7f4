#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <string>
#include <vector>

#include "server/server.h"
#include "world/dice.h"

namespace ithmoor::soak {

/// A login and world server that says anything that the wire allows, in frames that it splits and holds back, and
/// ends its connections in every way. Each of them has a thread, and lasts a few seconds at most.
class WildServer {
public:
    explicit WildServer(std::uint64_t seed);

    [[nodiscard]] std::string address() const { return server_.address(); }

    /// Starts a conversation with everyone who has connected since the last call.
    void attend();

private:
    server::Server server_;
    world::Dice dice_;
    const std::vector<protocol::MapLayout> towns_;
    std::list<std::future<void>> conversations_;
};

}  // namespace ithmoor::soak
