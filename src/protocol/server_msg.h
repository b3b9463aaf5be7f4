/*
 * Declares the records that make up the server's half of the protocol and joins them into one
 * tagged union, `ServerMsg`. Encoding, decoding and comparing all reach a record through its
 * `fields`, so the order inside each `std::tie` is the wire order, and the place of a record in
 * `Any` is its tag. Both orders are therefore a contract with the peer: a change to either needs
 * the same change at the other end. Declaration order carries no meaning on the wire, but it is
 * kept equal here for the reader.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/character.h"
#include "protocol/enums.h"
#include "protocol/geometry.h"
#include "protocol/map_layout.h"
#include "protocol/records.h"
#include "protocol/schema.h"

// Units are those of the records. A message without an `id` is about the player; `server_time_ms` is unix time.

namespace ithmoor::protocol {

// `Welcome` comes first in `Any`, so a default-made `ServerMsg` holds an empty one; decoding
// starts from such a value, which is why the cases need to be default-constructible.
struct ServerMsgCases {
    /// Opens the session.
    struct Welcome {
        // Nothing reads a meaning into the unused members, yet they are listed in `fields` and
        // hold their place on the wire. Dropping one would shift whatever follows it.
        std::uint32_t unused_first = 0;
        std::uint32_t you = 0;  ///< The player's entity id.
        CharacterInfo character;
        std::uint32_t tick = 0;
        std::uint32_t unused_second = 0;
        Pos pos;
        std::uint16_t heading = 0;
        Appearance look;
        MapLayout map;
        // A double holds today's unix milliseconds, about 1.7e12, exactly, since it is exact for
        // whole numbers up to 2^53 (about 9.0e15). A float would step by 131072 ms there, and 32
        // bits of milliseconds wrap after some 49.7 days.
        double server_time_ms = 0;
        // `auto&` binds to a const record as well as to a mutable one, so a single list serves for
        // reading members and for filling them in. The tie holds references and must not outlive
        // the record.
        static auto fields(auto& self) {
            return std::tie(self.unused_first, self.you, self.character, self.tick, self.unused_second, self.pos,
                            self.heading, self.look, self.map, self.server_time_ms);
        }
    };

    /// Who came into view, who left it and who moved; twenty a second.
    struct Tick {
        // At twenty a second, 32 bits of ticks last about 6.8 years.
        std::uint32_t tick = 0;
        std::vector<EntitySnapshot> entered;
        // Ids alone: whoever leaves has to be known already from an earlier `entered`.
        std::vector<std::uint32_t> left;
        std::vector<EntityStep> steps;
        static auto fields(auto& self) { return std::tie(self.tick, self.entered, self.left, self.steps); }
    };

    /// Puts the player back after a move that the server did not accept.
    struct Correction {
        // Keeps its place in front of `pos`, as in `Welcome`.
        std::uint32_t unused = 0;
        Pos pos;
        std::int32_t y = 0;
        static auto fields(auto& self) { return std::tie(self.unused, self.pos, self.y); }
    };

    // The stamp comes back as it was sent, so the sender can work out the round trip against its
    // own clock without remembering its pings.
    struct Pong {
        double stamp = 0;  ///< The ping's own, unchanged.
        std::uint32_t tick = 0;
        double server_time_ms = 0;
        static auto fields(auto& self) { return std::tie(self.stamp, self.tick, self.server_time_ms); }
    };

    // A null `from` says that no entity spoke; an id of 0 would not say the same.
    struct Chat {
        // The empty braces value-initialise it, so that a record made by default has no
        // indeterminate member to compare or encode. The other enumerations here do likewise.
        ChatChannel channel{};
        std::optional<std::uint32_t> from;
        std::string name;
        std::string text;
        static auto fields(auto& self) { return std::tie(self.channel, self.from, self.name, self.text); }
    };

    // Names the reason only; nothing in it tells which line of chat was turned down.
    struct ChatRejected {
        ErrorCode code{};
        static auto fields(auto& self) { return std::tie(self.code); }
    };

    // Has an `id`, so it can be about anyone in view, and carries the whole appearance, not a
    // difference.
    struct Look {
        std::uint32_t id = 0;
        Appearance look;
        static auto fields(auto& self) { return std::tie(self.id, self.look); }
    };

    // A plain list with no mark for a partial change, unlike `Ground`.
    struct Inventory {
        std::vector<ItemView> items;
        static auto fields(auto& self) { return std::tie(self.items); }
    };

    // The same list as `Inventory`, tied by `prop` to the thing that holds it.
    struct Container {
        std::uint32_t prop = 0;
        std::vector<ItemView> items;
        static auto fields(auto& self) { return std::tie(self.prop, self.items); }
    };

    // Works by difference: what is added comes as a whole item, what is gone as a number only.
    struct Ground {
        bool all = false;
        std::vector<GroundItem> added;
        std::vector<std::uint32_t> gone;
        static auto fields(auto& self) { return std::tie(self.all, self.added, self.gone); }
    };

    /// An action of the player's was refused.
    struct Refused {
        ErrorCode code{};
        static auto fields(auto& self) { return std::tie(self.code); }
    };

    // Unlike in `Chat`, the speaker is not optional and there is no channel.
    struct Speech {
        std::uint32_t from = 0;
        std::string name;
        std::string line;
        std::optional<std::string> to;  ///< The name of whoever is addressed.
        static auto fields(auto& self) { return std::tie(self.from, self.name, self.line, self.to); }
    };

    struct Pose {
        std::uint32_t id = 0;
        // Null is a state of its own, distinct from an empty text.
        std::optional<std::string> pose;
        static auto fields(auto& self) { return std::tie(self.id, self.pose); }
    };

    /// Places the player anew.
    struct Placement {
        Pos pos;
        std::uint16_t heading = 0;
        static auto fields(auto& self) { return std::tie(self.pos, self.heading); }
    };

    // Without an `id`, so these are the player's own. Each is one byte, 0 to 255.
    struct Vitals {
        std::uint8_t stamina = 0;
        std::uint8_t focus = 0;
        static auto fields(auto& self) { return std::tie(self.stamina, self.focus); }
    };

    // Tells of two entities, the one that acts and its target, so it also serves for onlookers.
    struct AbilityWindup {
        std::uint32_t id = 0;
        std::uint32_t target = 0;
        AbilityKind ability{};
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.id, self.target, self.ability, self.ms); }
    };

    // The two ids follow the ability here, whereas `AbilityWindup` puts them before it; the orders
    // are not interchangeable.
    struct AbilityImpact {
        AbilityKind ability{};
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::optional<Pos> pushed;  ///< Where the target was pushed to.
        static auto fields(auto& self) { return std::tie(self.ability, self.from, self.to, self.pushed); }
    };

    // Without an `id`: the player's own ability.
    struct AbilityCooldown {
        AbilityKind ability{};
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.ability, self.ms); }
    };

    struct Slowed {
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.ms); }
    };

    // The lists are named from the npc's side: what the player can buy stands in `sells`.
    struct Vendor {
        std::uint32_t npc = 0;
        std::vector<VendorOffer> sells;
        std::vector<VendorWant> buys;
        static auto fields(auto& self) { return std::tie(self.npc, self.sells, self.buys); }
    };

    // Unsigned, so it cannot express a loss as a negative difference.
    struct Coins {
        std::uint32_t coins = 0;
        static auto fields(auto& self) { return std::tie(self.coins); }
    };

    struct Restarting {
        // A span and not a point in time, so the two clocks need not agree.
        std::uint32_t in_s = 0;
        static auto fields(auto& self) { return std::tie(self.in_s); }
    };

    /// Before the welcome it ends the attempt to enter; afterwards the session goes on.
    struct Error {
        ErrorCode code{};
        static auto fields(auto& self) { return std::tie(self.code); }
    };

    struct Condition {
        std::uint32_t id = 0;
        std::uint8_t health = 0;
        Notoriety notoriety{};
        bool war = false;
        static auto fields(auto& self) { return std::tie(self.id, self.health, self.notoriety, self.war); }
    };

    // Reports the attack without a result; damage and blocking come in `Hit`.
    struct Attack {
        std::uint32_t id = 0;
        std::uint32_t target = 0;
        bool ranged = false;
        static auto fields(auto& self) { return std::tie(self.id, self.target, self.ranged); }
    };

    struct Hit {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        // One byte, so a single hit can report at most 255.
        std::uint8_t damage = 0;
        bool ranged = false;
        Weapon weapon{};
        bool blocked = false;
        // `from` and `to` have the same type. Swapping them would still compile and pass the check
        // that every member is listed, because that check compares counts and not order.
        static auto fields(auto& self) {
            return std::tie(self.from, self.to, self.damage, self.ranged, self.weapon, self.blocked);
        }
    };

    /// The player starts channelling or, without a kind, stops.
    struct Channel {
        std::optional<ChannelKind> kind;
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.kind, self.ms); }
    };

    struct Downed {
        // Null when nobody is named, which differs from an empty name.
        std::optional<std::string> by;
        std::uint32_t ends_in_s = 0;
        std::vector<Reportable> reports;
        static auto fields(auto& self) { return std::tie(self.by, self.ends_in_s, self.reports); }
    };

    /// The player got up again.
    struct Woke {
        std::optional<std::string> by;
        std::optional<Pos> bag;
        // Listed unconditionally, so it is on the wire even when `bag` is null; look at `bag`
        // first.
        std::uint32_t bag_expires_in_s = 0;
        static auto fields(auto& self) { return std::tie(self.by, self.bag, self.bag_expires_in_s); }
    };

    // Without an `id`, so it is about the player. All four amounts share one type, and only their
    // order in `fields` tells them apart.
    struct Arrested {
        std::uint32_t fine = 0;
        std::uint32_t returned = 0;
        std::uint32_t lost_items = 0;
        std::uint32_t lost_coins = 0;
        bool red = false;
        static auto fields(auto& self) {
            return std::tie(self.fine, self.returned, self.lost_items, self.lost_coins, self.red);
        }
    };

    // Both times are seconds still to go, counted from arrival.
    struct Standing {
        std::uint32_t gray_in_s = 0;
        std::uint32_t recovery_in_s = 0;
        std::uint8_t counts = 0;
        static auto fields(auto& self) { return std::tie(self.gray_in_s, self.recovery_in_s, self.counts); }
    };

    struct Bag {
        // A number here, whereas the `bag` in `Woke` is a position.
        std::uint32_t bag = 0;
        std::string owner;
        std::vector<ItemView> items;
        std::uint32_t coins = 0;
        std::uint32_t expires_in_s = 0;
        static auto fields(auto& self) {
            return std::tie(self.bag, self.owner, self.items, self.coins, self.expires_in_s);
        }
    };

    // Like `Bag`, but with neither a number nor an owner, since it is the player's.
    struct Storage {
        std::vector<ItemView> items;
        std::uint32_t coins = 0;
        std::uint32_t slots = 0;
        static auto fields(auto& self) { return std::tie(self.items, self.coins, self.slots); }
    };

    // One shape for all codes. `who` can be absent, but `n` is always sent, so a zero cannot be
    // told from having no number.
    struct Notice {
        NoticeCode code{};
        std::optional<std::string> who;
        std::uint32_t n = 0;
        static auto fields(auto& self) { return std::tie(self.code, self.who, self.n); }
    };

    // Both sides travel in every message, so one message is enough to show the whole trade. `mine`
    // and `theirs` share a type, so a swap would go unnoticed by the compiler.
    struct Trade {
        std::string with;
        std::uint32_t with_id = 0;
        TradeSide mine;
        TradeSide theirs;
        static auto fields(auto& self) { return std::tie(self.with, self.with_id, self.mine, self.theirs); }
    };

    // Identifies the partner by name only; `with_id` is not repeated.
    struct TradeEnded {
        TradeEnd end{};
        std::string with;
        static auto fields(auto& self) { return std::tie(self.end, self.with); }
    };

    struct Creature {
        std::uint32_t id = 0;
        CreatureAct act;
        static auto fields(auto& self) { return std::tie(self.id, self.act); }
    };

    // The list form; `SkillNote` speaks of a single skill.
    struct Skills {
        std::vector<SkillView> skills;
        static auto fields(auto& self) { return std::tie(self.skills); }
    };

    struct SkillNote {
        SkillKind skill{};
        // Has to be qualified: inside this struct the bare name `SkillNote` means the struct
        // itself.
        protocol::SkillNote note{};
        std::uint16_t tenths = 0;
        std::uint16_t now = 0;
        static auto fields(auto& self) { return std::tie(self.skill, self.note, self.tenths, self.now); }
    };

    /// The progress of one of the player's own combat actions.
    struct ActionUpdate {
        // Tells apart two uses of the same ability, which `ability` alone could not.
        std::uint32_t request = 0;
        CombatKind ability{};
        CombatTarget target;
        ActionPhase phase{};
        std::uint32_t ms = 0;
        std::uint32_t gcd_ms = 0;
        std::uint32_t cooldown_ms = 0;
        // Null unless there is an error to report, so no error code has to stand for success.
        std::optional<ErrorCode> error;
        static auto fields(auto& self) {
            return std::tie(self.request, self.ability, self.target, self.phase, self.ms, self.gcd_ms, self.cooldown_ms,
                            self.error);
        }
    };

    // The view of a cast by its caster's `id`; it has no `request`, unlike `ActionUpdate`.
    struct CombatCast {
        std::uint32_t id = 0;
        CombatKind ability{};
        CombatTarget target;
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.id, self.ability, self.target, self.ms); }
    };

    // Repeats `id` and `ability`, by which it can be matched to its `CombatCast`.
    struct CombatEnd {
        std::uint32_t id = 0;
        CombatKind ability{};
        ActionPhase phase{};
        static auto fields(auto& self) { return std::tie(self.id, self.ability, self.phase); }
    };

    struct Guarded {
        std::uint32_t id = 0;
        std::uint32_t ms = 0;
        static auto fields(auto& self) { return std::tie(self.id, self.ms); }
    };

    struct PartyInvite {
        std::uint32_t from = 0;
        std::string name;
        static auto fields(auto& self) { return std::tie(self.from, self.name); }
    };

    // The list of members as a whole, with nothing to mark a partial change.
    struct Party {
        std::vector<PartyMember> members;
        static auto fields(auto& self) { return std::tie(self.members); }
    };

    // Two separate lists with types of their own; `SocialNotice` reports on one character at a
    // time.
    struct Social {
        std::vector<Friend> friends;
        std::vector<Ignored> ignored;
        static auto fields(auto& self) { return std::tie(self.friends, self.ignored); }
    };

    struct SocialNotice {
        SocialNote note{};
        std::uint32_t character = 0;
        std::string name;
        static auto fields(auto& self) { return std::tie(self.note, self.character, self.name); }
    };

    struct Young {
        std::uint32_t id = 0;
        bool young = false;
        std::uint32_t played_min = 0;
        static auto fields(auto& self) { return std::tie(self.id, self.young, self.played_min); }
    };

    struct Door {
        // Nothing in this record ties the index to the size of the layout, so check it before
        // using it there.
        std::uint16_t door = 0;  ///< Its index in the map's layout.
        bool open = false;
        static auto fields(auto& self) { return std::tie(self.door, self.open); }
    };

    using Any = OneOf<Welcome, Tick, Correction, Pong, Chat, ChatRejected, Look, Inventory, Container, Ground, Refused,
                      Speech, Pose, Placement, Vitals, AbilityWindup, AbilityImpact, AbilityCooldown, Slowed, Vendor,
                      Coins, Restarting, Error, Condition, Attack, Hit, Channel, Downed, Woke, Arrested, Standing, Bag,
                      Storage, Notice, Trade, TradeEnded, Creature, Skills, SkillNote, ActionUpdate, CombatCast,
                      CombatEnd, Guarded, PartyInvite, Party, Social, SocialNotice, Young, Door>;
};

/// Everything that a world server says to the client.
struct ServerMsg : ServerMsgCases, ServerMsgCases::Any {
    using Any::Any;
    // A literal, because `WireError` keeps only a view of the name. An unknown tag 200 would read
    // "no ServerMsg variant 200".
    static constexpr std::string_view TYPE_NAME = "ServerMsg";
};

}  // namespace ithmoor::protocol
