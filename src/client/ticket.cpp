/*
 * Carries a world ticket through a script dictionary and back, checking on return what the scripts
 * handed in.
 */
#include "client/ticket.h"

#include "base/numeric.h"

namespace ithmoor::client::account {
namespace {

// A missing key, a float and a number outside 32 unsigned bits, such as -1, all give none.
std::optional<std::uint32_t> number_at(const ScriptDictionary& dictionary, std::string_view key) {
    const auto number = dictionary.integer(key);
    return number ? if_fits<std::uint32_t>(*number) : std::nullopt;
}

}  // namespace

// The keys must match those that `ticket_from_dict` reads.
Val::Map ticket_to_dict(const protocol::WorldTicket& ticket) {
    return {{"ticket", ticket.ticket},       {"world", ticket.world},
            {"session", ticket.session},     {"character_id", ticket.character.id},
            {"name", ticket.character.name}, {"coins", ticket.character.coins}};
}

std::optional<protocol::WorldTicket> ticket_from_dict(const ScriptDictionary& dictionary) {
    const auto id = number_at(dictionary, "character_id");
    if (!id) return std::nullopt;
    protocol::WorldTicket ticket{
        .ticket = dictionary.text("ticket"),
        .world = dictionary.text("world"),
        .session = dictionary.text("session"),
        .character = {.id = *id, .name = dictionary.text("name"), .coins = number_at(dictionary, "coins").value_or(0)},
    };
    // An empty session or name is let through; only these two texts and the character's id are
    // required.
    if (ticket.ticket.empty() || ticket.world.empty()) return std::nullopt;
    return ticket;
}

}  // namespace ithmoor::client::account
