#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "portrait/sheet.h"
#include "server/server.h"

namespace ithmoor::visit {

/// One player's short stay in Brindlecross. It plays both the game's scripts and the server, with the library between
/// them. Each step says what happened, or throws.
class Visit {
public:
    Visit(std::string library, std::string picture);

    std::string load();
    std::string sign_up();
    std::string enter();
    std::string dress();
    std::string walk();
    std::string meet();
    std::string chat();
    std::string draw();

private:
    /// The arguments of the client's latest signal of this name, waiting for it if there has been none.
    host::Array await(std::string_view signal);

    /// Plays one frame on the way to a waypoint, and returns how many metres that has covered.
    float step_toward(host::Vector2 waypoint);
    void animate(double moved);
    void take_picture(std::string_view label, float azimuth);
    host::Vector2 position() const;

    std::string library_;
    std::string picture_;
    host::Host host_;
    server::Server server_;
    std::optional<server::Peer> world_;
    protocol::MapLayout town_;

    host::Object client_;
    host::SignalLog signals_;
    host::Value ticket_;
    host::Value look_;
    host::Value figure_;
    host::Object skeleton_;
    host::Object rig_;
    portrait::Sheet sheet_;
};

struct Step {
    std::string_view name;
    std::string (Visit::*play)();
};

inline constexpr Step STEPS[] = {
    {"load", &Visit::load}, {"sign up", &Visit::sign_up}, {"enter", &Visit::enter}, {"dress", &Visit::dress},
    {"walk", &Visit::walk}, {"meet", &Visit::meet},       {"chat", &Visit::chat},   {"draw", &Visit::draw},
};

}  // namespace ithmoor::visit
