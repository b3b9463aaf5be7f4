/*
 * Turns a login reply into one line of text for diagnostics and gives access to the token inside a
 * credential. `diagnostic_form` visits the reply and overload resolution picks the `reply_form`
 * for the case it holds, which builds its text from the smaller forms above it.
 */
#include "protocol/login.h"

#include <fmt/format.h>

#include "base/text.h"

namespace ithmoor::protocol {
namespace {

// Gives "[a, b]" for two items and "[]" for none. The separator depends on text being there
// already, so `item_form` must not return an empty string.
template <class Item>
std::string list_form(const std::vector<Item>& items, std::string (*item_form)(const Item&)) {
    std::string joined;
    for (const Item& item : items) joined += (joined.empty() ? "" : ", ") + item_form(item);
    return fmt::format("[{}]", joined);
}

std::string worn_form(const Worn& worn) {
    return fmt::format("Worn {{ slot: {}, kind: {}, color: {} }}", name_of(worn.slot), name_of(worn.kind), worn.color);
}

// Walks the `FEATURES` table through member pointers, so a feature added to that table appears
// here by itself.
std::string look_form(const Appearance& look) {
    std::string features;
    for (const Feature& feature : FEATURES) {
        features += fmt::format("{}: {}, ", feature.name, look.features.*feature.member);
    }
    return fmt::format("Appearance {{ {}worn: {} }}", features, list_form(look.worn, worn_form));
}

std::string character_form(const CharacterInfo& info) {
    return fmt::format("CharacterInfo {{ id: {}, name: {}, coins: {} }}", info.id, quoted_form(info.name), info.coins);
}

std::string entry_form(const CharacterEntry& entry) {
    return fmt::format("CharacterEntry {{ info: {}, look: {}, map: {} }}", character_form(entry.info),
                       look_form(entry.look), quoted_form(entry.map));
}

// Leaves out `ticket` and `session`, which are tokens. A field added to `WorldTicket` stays out of
// the text until it is named here.
std::string reply_form(const WorldTicket& ticket) {
    return fmt::format("Ticket(WorldTicket {{ world: {}, character: {} }})", quoted_form(ticket.world),
                       character_form(ticket.character));
}

std::string reply_form(const LoginReply::Failed& failed) {
    return fmt::format("Failed {{ code: {} }}", name_of(failed.code));
}

std::string reply_form(const LoginInfo& info) {
    return fmt::format("Info(LoginInfo {{ discord: {}, guests: {}, invite_only: {}, max_characters: {} }})",
                       info.discord, info.guests, info.invite_only, info.max_characters);
}

std::string reply_form(const DiscordLink& link) {
    return fmt::format("DiscordLink(DiscordLink {{ url: {}, code: {}, ttl_s: {} }})", quoted_form(link.url),
                       quoted_form(link.code), link.ttl_s);
}

// Names only which kind of credential it is, never its token.
std::string reply_form(const Account& account) {
    return fmt::format("Account(Account {{ who: {}, characters: {}, suggested_name: {} }})",
                       account.who.is<Credential::Session>() ? "Session" : "Signup",
                       list_form(account.characters, entry_form), quoted_form(account.suggested_name));
}

std::string reply_form(LoginReply::Waiting) { return "Waiting"; }
std::string reply_form(LoginReply::SignedOut) { return "SignedOut"; }

}  // namespace

// Every case must have a `token` string. The spelled-out return type keeps this a reference into
// the credential instead of a copy, so it must not outlive the credential or a change of its case.
const std::string& Credential::token() const {
    return std::visit([](const auto& held) -> const std::string& { return held.token; }, *this);
}

// A new case in `LoginReply` needs its own `reply_form`, or this doesn't compile.
std::string diagnostic_form(const LoginReply& reply) {
    return std::visit([](const auto& held) { return reply_form(held); }, reply);
}

}  // namespace ithmoor::protocol
