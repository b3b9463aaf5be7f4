/*
 * Exposes a client::Session to scripts as methods of a node. The free functions convert arguments
 * from engine types, pass them to the session and convert the result back, so the state of play
 * stays in the session. bind registers them and then passes the same binder to ClientSignals::bind
 * and bind_commands. What the session reports comes back as signals of the node.
 */
#include "godot_client/ithmoor_client.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "godot_client/client_commands.h"
#include "godot_client/client_values.h"
#include "godot_client/scene_values.h"

namespace ithmoor::godot_client {
namespace {

using engine::Dictionary;
using engine::StringName;
using engine::Vector2;
using engine::Vector3;
using Client = IthmoorClient;

void start(Client& self, std::string url, std::string name, std::string session_file, bool fresh, std::string invite) {
    self.session().start(std::move(url), std::move(name), std::move(session_file), fresh, std::move(invite));
}

void start_ticket(Client& self, std::string url, const Dictionary& ticket, std::string locale) {
    // The reader borrows ticket and is a temporary that ends with this statement, so the session
    // must read what it needs during the call and must not keep the reader.
    self.session().start_ticket(std::move(url), DictionaryReader(ticket), std::move(locale));
}

void walk(Client& self, Vector2 dir, bool run, bool backward, double dt) {
    self.session().walk({.direction = {dir.x, dir.y}, .run = run, .backward = backward, .dt = dt});
}

// A walk that is never backward; both methods share one way into the session.
void step(Client& self, Vector2 dir, bool run, double dt) { walk(self, dir, run, false, dt); }

void say(Client& self, std::string text) {
    // The channel is fixed, so a script cannot choose another one through this method.
    self.session().send_msg(protocol::ClientMsg::Chat{protocol::ChatChannel::Say, std::move(text)});
}

// The height of the point is ignored: (3, 50, 7) is tested just like (3, 0, 7).
bool can_stand(const Client& self, Vector3 at) {
    return self.session().can_stand(static_cast<double>(at.x), static_cast<double>(at.z));
}

engine::PackedVector2Array route_to(const Client& self, double x, double z) {
    // A waypoint lies on the ground plane, so its z travels in the y of a Vector2: x 4 and z 9
    // reach the script as (4, 9).
    const auto waypoint_of = [](client::PlanVector point) { return Vector2{point.x, point.z}; };
    return engine::PackedVector2Array::from(self.session().route_to(x, z), waypoint_of);
}

void stop(Client& self) { self.session().stop(); }
bool jump(Client& self) { return self.session().jump(); }
void set_stance(Client& self, const StringName& stance) { self.session().set_stance(stance.text()); }
void set_heading(Client& self, double heading) { self.session().set_heading(heading); }

// From here on the functions take a const node and so reach the const session: they can query play
// but not steer it.
bool is_online(const Client& self) { return self.session().is_online(); }
bool is_airborne(const Client& self) { return self.session().is_airborne(); }
double vertical_speed(const Client& self) { return self.session().vertical_speed(); }
// Given as a StringName, the type that set_stance takes.
StringName stance(const Client& self) { return engine::constant_name(self.session().stance()); }
Dictionary net_stats(const Client& self) { return to_dictionary(self.session().net_stats()); }
Dictionary ping_stats(const Client& self) { return to_dictionary(self.session().ping_stats()); }
double heading(const Client& self) { return self.session().heading(); }
Vector3 position(const Client& self) { return to_vector3(self.session().position()); }
std::int64_t level(const Client& self) { return self.session().level(); }
Vector3 feet(const Client& self) { return to_vector3(self.session().feet()); }
std::string_view map_id(const Client& self) { return self.session().map_id(); }
// Scripts take signed 64-bit integers; a count too large for one is held at the maximum instead of
// wrapping to a negative number.
std::int64_t entity_count(const Client& self) { return saturate<std::int64_t>(self.session().entity_count()); }
double hour(const Client& self) { return self.session().hour(); }
double server_unix_ms(const Client& self) { return self.session().server_unix_ms(); }
std::int64_t corrections_count(const Client& self) {
    return saturate<std::int64_t>(self.session().corrections_count());
}

}  // namespace

// The name lists follow the parameter order after self, so a change to a function's parameters
// needs the same change here.
void IthmoorClient::bind(engine::Binder<IthmoorClient> client) {
    client.method<start>("start", {"url", "name", "session_file", "fresh", "invite"});
    client.method<start_ticket>("start_ticket", {"url", "ticket", "locale"});
    client.method<stop>("stop");
    client.method<is_online>("is_online");
    client.method<step>("step", {"dir", "run", "dt"});
    client.method<walk>("walk", {"dir", "run", "backward", "dt"});
    client.method<jump>("jump");
    client.method<is_airborne>("is_airborne");
    client.method<vertical_speed>("vertical_speed");
    client.method<set_stance>("set_stance", {"stance"});
    client.method<stance>("stance");
    client.method<net_stats>("net_stats");
    client.method<ping_stats>("ping_stats");
    client.method<set_heading>("set_heading", {"heading"});
    client.method<heading>("heading");
    client.method<position>("position");
    client.method<level>("level");
    client.method<route_to>("route_to", {"x", "z"});
    client.method<feet>("feet");
    client.method<can_stand>("can_stand", {"at"});
    client.method<say>("say", {"text"});
    client.method<map_id>("map_id");
    client.method<entity_count>("entity_count");
    client.method<hour>("hour");
    client.method<server_unix_ms>("server_unix_ms");
    client.method<corrections_count>("corrections_count");
    // The signals are registered on this class because ClientSignals emits them from this node.
    ClientSignals::bind(client);
    bind_commands(client);
}

}  // namespace ithmoor::godot_client
