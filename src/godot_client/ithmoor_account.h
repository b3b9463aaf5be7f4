#pragma once

#include <string_view>

#include "client/account.h"
#include "engine/binder.h"

namespace ithmoor::godot_client {

/// The node through which scripts sign in and manage their characters. Every request is answered by one `done`.
class IthmoorAccount final : public engine::Node {
public:
    static constexpr std::string_view NAME = "IthmoorAccount";

    static void bind(engine::Binder<IthmoorAccount> account);

    /// Delivers every waiting reply, also one that a handler brings about meanwhile.
    void process(double delta_seconds) override;

    [[nodiscard]] client::account::Requests& requests() { return requests_; }
    [[nodiscard]] const client::account::Requests& requests() const { return requests_; }

private:
    client::account::Requests requests_;
};

}  // namespace ithmoor::godot_client
