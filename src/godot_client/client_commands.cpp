/*
 * Binds the script methods of the client: one for each command in the table, and a few queries
 * beside them. A command's method is generated from the signature of its build: send reads the
 * script's arguments through Passed, builds the message and gives it to the session. The queries
 * leave the client unused and convert what the bridge returns.
 */
#include "godot_client/client_commands.h"

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "client/catalogues.h"
#include "client/chat.h"
#include "client/commands.h"
#include "godot_client/client_values.h"

namespace ithmoor::godot_client {
namespace {

namespace bridge = client::bridge;
using engine::Dictionary;
using engine::StringName;
using engine::Variant;
using Client = IthmoorClient;

/// The type that scripts pass for a command's argument.
template <class Argument>
struct Passed {
    using Type = Argument;
    // Hands on a reference to the caller's argument, which lives until the build call is over.
    static const Argument& read(const Type& value) { return value; }
};

template <>
struct Passed<client::commands::Word> {
    using Type = StringName;
    static client::commands::Word read(const Type& name) { return {name.text()}; }
};

template <>
struct Passed<client::ScenePoint> {
    using Type = engine::Vector3;
    static client::ScenePoint read(const Type& point) { return {point.x, point.y, point.z}; }
};

/// The script method of a command, whose parameters follow from those of its `build`.
template <class Command, class Build = decltype(Command::build)>
struct MethodOf;

// Matches only a build that returns an optional ClientMsg; with another return type the primary
// template stays undefined and the binding does not compile. The decay lets a parameter of type
// const Word& find Passed<Word>.
template <class Command, class... Arguments>
struct MethodOf<Command, std::optional<protocol::ClientMsg>(Arguments...)> {
    static void send(const Client& self, const typename Passed<std::decay_t<Arguments>>::Type&... arguments) {
        // An empty result of build is not tested here but goes on to send_msg like a full one, and
        // the script gets no return value.
        self.session().send_msg(Command::build(Passed<std::decay_t<Arguments>>::read(arguments)...));
    }
};

Dictionary parse_chat(const Client& /*self*/, std::string_view input) {
    const auto chat = bridge::parse_chat(input);
    if (!chat) return {};
    return to_dictionary({{"channel", chat->channel}, {"text", chat->text}});
}

Dictionary item_info(const Client& /*self*/, const StringName& name) {
    const auto kind = from_name<protocol::ItemKind>(name.text());
    // An unknown name is no fault: the script gets an empty dictionary, as it does from parse_chat
    // for an input that yields nothing.
    if (!kind) return {};
    return to_dictionary(bridge::item_info(*kind));
}

Dictionary constants(const Client& /*self*/) { return to_dictionary(bridge::constants()); }
Variant skill_catalog(const Client& /*self*/) { return to_array(bridge::skill_catalog()); }
Variant abilities(const Client& /*self*/) { return to_array(bridge::abilities()); }

}  // namespace

void bind_commands(engine::Binder<IthmoorClient> client) {
    client::commands::for_each_command([&]<class Command>(const Command& command) {
        // The method's types come from build but its parameter names from the table row, so the
        // two must agree in number and order.
        client.method<MethodOf<Command>::send>(command.name, std::span(command.parameters));
        // Scripts find it listed beside the command that it prepares for.
        if (command.name == "chat") client.method<parse_chat>("parse_chat", {"input"});
    });
    client.method<item_info>("item_info", {"kind"});
    client.method<constants>("constants");
    client.method<skill_catalog>("skill_catalog");
    client.method<abilities>("abilities");
}

}  // namespace ithmoor::godot_client
