/*
 * Passes on to scripts what happens in the session. Each event method converts client or protocol
 * values into engine values and emits one of the signals declared here as constants. bind
 * registers those same constants, so a signal is emitted under the name and parameters it was
 * registered with. Every emission runs through emit, which stops the session once the node has
 * been freed.
 */
#include "godot_client/client_signals.h"

#include <cstdint>

#include "client/floor_frames.h"
#include "client/heading.h"
#include "godot_client/appearance.h"
#include "godot_client/client_values.h"
#include "godot_client/map_dictionary.h"
#include "godot_client/put.h"
#include "godot_client/scene_values.h"

namespace ithmoor::godot_client {
namespace {

using client::EntityId;
using client::ScenePoint;
using engine::Dictionary;
using engine::Signal;
using engine::StringName;
using engine::Vector3;
using protocol::ServerMsg;
using Int = std::int64_t;
using Text = std::string_view;

// The constructor of Signal checks that there are as many names as types, not that they stand in
// the same order. The arguments of the emit calls below follow this order too, so a change here
// has to be made in both places.
constexpr Signal<Text> STATUS{"status", {"text"}};
constexpr Signal<Dictionary> WELCOMED{"welcomed", {"info"}};
constexpr Signal<Int, Dictionary> ENTITY_ENTERED{"entity_entered", {"id", "info"}};
constexpr Signal<Int> ENTITY_LEFT{"entity_left", {"id"}};
constexpr Signal<Int, Dictionary> ENTITY_LOOK{"entity_look", {"id", "look"}};
constexpr Signal<Int, StringName> ENTITY_POSE{"entity_pose", {"id", "pose"}};
constexpr Signal<Int, Int, StringName, bool> ENTITY_CONDITION{"entity_condition", {"id", "health", "notoriety", "war"}};
constexpr Signal<Int, StringName, Dictionary> CREATURE_ACT{"creature_act", {"id", "act", "info"}};
constexpr Signal<Int, Vector3, double, bool, bool> ENTITY_MOVED{"entity_moved",
                                                                {"id", "pos", "heading", "moving", "air"}};
constexpr Signal<Vector3, double> CORRECTED{"corrected", {"pos", "heading"}};
constexpr Signal<Int> PASSED{"passed", {"id"}};
constexpr Signal<StringName, Text, Text> CHAT_LINE{"chat_line", {"channel", "from", "text"}};
constexpr Signal<Text> CLOSED{"closed", {"reason"}};
constexpr Signal<StringName, Dictionary> SERVER_EVENT{"server_event", {"kind", "data"}};

Dictionary welcome_info(const ServerMsg::Welcome& welcome) {
    Dictionary info;
    map::put(info, "you", welcome.you);
    map::put(info, "name", welcome.character.name);
    map::put(info, "character_id", welcome.character.id);
    // The welcome's own position goes through ground first, whereas entity_info is given a
    // finished scene position by its caller.
    map::put(info, "pos", to_vector3(client::map::ground(welcome.pos)));
    // Headings from the protocol are converted to radians here and in entity_info, while
    // entity_moved and corrected pass theirs on as they come.
    map::put(info, "heading", client::radians_of(welcome.heading));
    map::put(info, "tick", welcome.tick);
    map::put(info, "look", appearance::to_dict(welcome.look));
    map::put(info, "map", map::to_godot(welcome.map));
    return info;
}

Dictionary entity_info(const protocol::EntitySnapshot& entity, ScenePoint pos) {
    // A missing role becomes an empty text. It is kept in a variable because both "role" and
    // "creature" are made from it.
    const std::string role = entity.role.value_or("");
    Dictionary info;
    map::put(info, "kind", entity.kind);
    map::put(info, "name", entity.name);
    map::put(info, "pos", to_vector3(pos));
    map::put(info, "heading", client::radians_of(entity.heading));
    map::put(info, "role", role);
    map::put(info, "pose", entity.pose.value_or(""));
    // Only a creature has its role repeated here, as a StringName; any other kind gets an empty
    // one, even if its "role" holds text. The key itself is always there, so scripts can read it
    // without asking first.
    map::put(info, "creature", entity.kind == protocol::EntityKind::Creature ? StringName(role) : StringName());
    map::put(info, "look", appearance::to_dict(entity.look));
    map::put(info, "health", entity.health);
    map::put(info, "notoriety", entity.notoriety);
    map::put(info, "war", entity.war);
    return info;
}

}  // namespace

void ClientSignals::bind(engine::Binder<IthmoorClient> client) {
    // A signal added above must be listed here as well, or the engine does not know it when it is
    // emitted.
    client.signals(STATUS, WELCOMED, ENTITY_ENTERED, ENTITY_LEFT, ENTITY_LOOK, ENTITY_POSE, ENTITY_CONDITION,
                   CREATURE_ACT, ENTITY_MOVED, CORRECTED, PASSED, CHAT_LINE, CLOSED, SERVER_EVENT);
}

void ClientSignals::emit(const auto& signal, const auto&... arguments) {
    // Handlers that are not connected as deferred run inside this call, so one of them may have
    // freed the node by the time it returns. That is why the test comes after the emission; made
    // before it, it would miss this case.
    node_.emit(signal, arguments...);
    // A freed node lingers until the running call returns, and must take in nothing more meanwhile.
    if (node_.is_freed()) session_.stop();
}

void ClientSignals::status(std::string_view text) { emit(STATUS, text); }

void ClientSignals::welcomed(const ServerMsg::Welcome& welcome) { emit(WELCOMED, welcome_info(welcome)); }

void ClientSignals::entity_entered(const protocol::EntitySnapshot& entity, ScenePoint pos) {
    emit(ENTITY_ENTERED, entity.id, entity_info(entity, pos));
}

void ClientSignals::entity_left(EntityId id) { emit(ENTITY_LEFT, id); }

void ClientSignals::entity_look(EntityId id, const protocol::Appearance& look) {
    // The same form of look as in the info of welcomed and entity_entered, so scripts can handle
    // all three alike.
    emit(ENTITY_LOOK, id, appearance::to_dict(look));
}

void ClientSignals::entity_pose(EntityId id, std::string_view pose) { emit(ENTITY_POSE, id, StringName(pose)); }

void ClientSignals::entity_condition(const ServerMsg::Condition& condition) {
    // The values bear the names they have in entity_info, so a script can write them over those it
    // kept from entity_entered.
    emit(ENTITY_CONDITION, condition.id, condition.health, condition.notoriety, condition.war);
}

void ClientSignals::creature_act(EntityId id, const protocol::CreatureAct& act) {
    // constant_name searches the engine's table only once for a name, while entity_pose makes a
    // new StringName from its text on every call. The details depend on the act and travel as one
    // dictionary, which lets a single signal serve them all.
    emit(CREATURE_ACT, id, engine::constant_name(act.name()), to_dictionary(client::bridge::act_details(act)));
}

void ClientSignals::entity_moved(EntityId id, const client::EntityView& view) {
    emit(ENTITY_MOVED, id, to_vector3(view.pos), view.heading, view.moving, view.air);
}

void ClientSignals::corrected(ScenePoint pos, double heading) { emit(CORRECTED, to_vector3(pos), heading); }

void ClientSignals::passed(EntityId id) { emit(PASSED, id); }

// The chat's name reaches scripts as the parameter "from".
void ClientSignals::chat_line(const ServerMsg::Chat& chat) { emit(CHAT_LINE, chat.channel, chat.name, chat.text); }

void ClientSignals::closed(std::string_view reason) { emit(CLOSED, reason); }

void ClientSignals::server_event(const client::bridge::ServerEvent& event) {
    // Kind and data are passed on without a look at either, so a new kind of event needs no signal
    // of its own.
    emit(SERVER_EVENT, engine::constant_name(event.kind), to_dictionary(event.data));
}

}  // namespace ithmoor::godot_client
