#pragma once

#include <string_view>

#include "client/events.h"
#include "client/remotes.h"
#include "client/scene.h"
#include "protocol/server_msg.h"

namespace ithmoor::client {

/// A remote entity as this frame shows it.
struct EntityView {
    ScenePoint pos;
    double heading = 0;  ///< Radians.
    bool moving = false;
    bool air = false;
};

/// Hears of everything that happens in a session. It may call any method of that session from within any of these,
/// even to stop it or to start another; the arguments stay valid whatever it does.
class Listener {
public:
    /// Progress on the way in, and errors that do not end the session.
    virtual void status(std::string_view text) = 0;
    virtual void welcomed(const protocol::ServerMsg::Welcome& welcome) = 0;
    virtual void entity_entered(const protocol::EntitySnapshot& entity, ScenePoint pos) = 0;
    virtual void entity_left(EntityId id) = 0;
    virtual void entity_look(EntityId id, const protocol::Appearance& look) = 0;
    /// The empty pose is none.
    virtual void entity_pose(EntityId id, std::string_view pose) = 0;
    virtual void entity_condition(const protocol::ServerMsg::Condition& condition) = 0;
    virtual void creature_act(EntityId id, const protocol::CreatureAct& act) = 0;
    virtual void entity_moved(EntityId id, const EntityView& view) = 0;
    /// The server has moved the player. The heading is in radians.
    virtual void corrected(ScenePoint pos, double heading) = 0;
    /// The player starts to squeeze through this entity.
    virtual void passed(EntityId id) = 0;
    virtual void chat_line(const protocol::ServerMsg::Chat& chat) = 0;
    /// Not for a session that was stopped or replaced.
    virtual void closed(std::string_view reason) = 0;
    /// Comes before the session handles the same message.
    virtual void server_event(const bridge::ServerEvent& event) = 0;

protected:
    ~Listener() = default;
};

}  // namespace ithmoor::client
