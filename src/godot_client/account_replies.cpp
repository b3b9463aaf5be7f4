/*
 * Turns the outcome of a login request into the dictionary that scripts read. reply_to_dict sends
 * a failed request to error and otherwise picks the to_dict overload for the alternative that the
 * reply holds. They all end in reply, which puts the "kind" in front, so scripts can branch on
 * that key before they read the rest.
 */
#include "godot_client/account_replies.h"

#include <string>
#include <string_view>
#include <variant>

#include "client/ticket.h"
#include "godot_client/appearance.h"
#include "godot_client/client_values.h"
#include "godot_client/put.h"

namespace ithmoor::godot_client::account {
namespace {

using client::Val;
using engine::Dictionary;
using protocol::LoginReply;

Dictionary reply(std::string_view kind, Val::Map entries = {}) {
    // The map is taken by value, so the kind can be inserted at the front without touching the
    // caller's entries.
    entries.insert(entries.begin(), {"kind", Val::Name{kind}});
    return to_dictionary(entries);
}

Dictionary error(std::string_view code, const std::string& message) {
    return reply("error", {{"code", Val::Name{code}}, {"message", message}});
}

Dictionary character_to_dict(const protocol::CharacterEntry& entry) {
    const protocol::CharacterInfo& info = entry.info;
    Dictionary result =
        to_dictionary({{"id", info.id}, {"name", info.name}, {"coins", info.coins}, {"map", entry.map}});
    // The look is already an engine dictionary, so it is added once the plain values have been
    // converted.
    map::put(result, "look", appearance::to_dict(entry.look));
    return result;
}

Dictionary account_to_dict(const protocol::Account& account) {
    const bool signing_up = account.who.is<protocol::Credential::Signup>();
    // Both token keys are always present: the token goes under "signup" for a signup credential
    // and under "session" for any other, and the remaining key holds an empty text.
    Dictionary result = reply("account", {{"session", signing_up ? "" : account.who.token()},
                                          {"signup", signing_up ? account.who.token() : ""},
                                          {"suggested_name", account.suggested_name}});
    map::put(result, "characters", engine::Array::from(account.characters, character_to_dict));
    return result;
}

Dictionary to_dict(const LoginReply::Info& info) {
    return reply("info", {{"discord", info.discord},
                          {"guests", info.guests},
                          {"invite_only", info.invite_only},
                          {"max_characters", info.max_characters}});
}

Dictionary to_dict(const LoginReply::DiscordLink& link) {
    return reply("link", {{"wait", link.wait}, {"url", link.url}, {"code", link.code}, {"ttl_s", link.ttl_s}});
}

Dictionary to_dict(const LoginReply::Ticket& ticket) {
    return reply("ticket", client::account::ticket_to_dict(ticket));
}
Dictionary to_dict(const LoginReply::Account& account) { return account_to_dict(account); }
// The message is the same for every refusal; only the code tells them apart.
Dictionary to_dict(const LoginReply::Failed& failed) { return error(name_of(failed.code), "refused by the server"); }
Dictionary to_dict(const LoginReply::Waiting& /*waiting*/) { return reply("waiting"); }
Dictionary to_dict(const LoginReply::SignedOut& /*signed_out*/) { return reply("signed_out"); }

}  // namespace

Dictionary reply_to_dict(const Result<LoginReply>& outcome) {
    if (!outcome) return error("network", outcome.error());
    // Each alternative of the reply needs a to_dict overload above, or this does not compile.
    return std::visit([](const auto& one) { return to_dict(one); }, *outcome);
}

}  // namespace ithmoor::godot_client::account
