/*
 * Listens to a client::Session and hands what it reports to scripts as signals of a node. Each
 * override answers one kind of session event. The object owns neither the node nor the session, so
 * both must outlive its use.
 */
#pragma once

#include <string_view>

#include "client/listener.h"
#include "client/session.h"
#include "engine/binder.h"

namespace ithmoor::godot_client {

// A declaration is enough for bind, and the header that defines the class includes this one.
class IthmoorClient;

/// Turns what a session has to tell into its node's signals.
class ClientSignals final : public client::Listener {
public:
    // May run before the session is constructed, as it does in IthmoorClient, so it stores the
    // reference and calls nothing through it.
    ClientSignals(engine::Node& node, client::Session& session) : node_(node), session_(session) {}

    static void bind(engine::Binder<IthmoorClient> client);

    void status(std::string_view text) override;
    void welcomed(const protocol::ServerMsg::Welcome& welcome) override;
    void entity_entered(const protocol::EntitySnapshot& entity, client::ScenePoint pos) override;
    void entity_left(client::EntityId id) override;
    void entity_look(client::EntityId id, const protocol::Appearance& look) override;
    void entity_pose(client::EntityId id, std::string_view pose) override;
    void entity_condition(const protocol::ServerMsg::Condition& condition) override;
    void creature_act(client::EntityId id, const protocol::CreatureAct& act) override;
    void entity_moved(client::EntityId id, const client::EntityView& view) override;
    void corrected(client::ScenePoint pos, double heading) override;
    void passed(client::EntityId id) override;
    void chat_line(const protocol::ServerMsg::Chat& chat) override;
    void closed(std::string_view reason) override;
    void server_event(const client::bridge::ServerEvent& event) override;

private:
    void emit(const auto& signal, const auto&... arguments);

    engine::Node& node_;
    client::Session& session_;
};

}  // namespace ithmoor::godot_client
