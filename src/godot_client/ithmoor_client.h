#pragma once

#include <string_view>

#include "client/session.h"
#include "engine/binder.h"
#include "godot_client/client_signals.h"

namespace ithmoor::godot_client {

/// The node through which scripts play: its methods go to a `client::Session`, and its signals come from there.
class IthmoorClient final : public engine::Node {
public:
    static constexpr std::string_view NAME = "IthmoorClient";

    static void bind(engine::Binder<IthmoorClient> client);

    void process(double /*delta_seconds*/) override { session_.process(); }

    [[nodiscard]] client::Session& session() { return session_; }
    [[nodiscard]] const client::Session& session() const { return session_; }

private:
    ClientSignals signals_{*this, session_};
    client::Session session_{signals_};
};

}  // namespace ithmoor::godot_client
