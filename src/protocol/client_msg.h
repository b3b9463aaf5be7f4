/*
 * Declares what a client can say to a world server, as plain records joined in one tagged union.
 * Each record ties its members in `fields`, and the codec walks that tie to write and to read, so
 * its order is the order on the wire. A record's place in the `Any` list is its tag: `Hello` is 0
 * and `Move` is 1. Reordering, removing or inserting fields or cases therefore changes the
 * protocol, and both ends must change together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/enums.h"
#include "protocol/records.h"
#include "protocol/schema.h"

// x and z are world centimetres on the ground and y is the height. An `amount` is none when the player gave none.

namespace ithmoor::protocol {

// A base of `ClientMsg`, so that the cases can be named as `ClientMsg::Move` and the like. The
// order of the declarations has no effect on the tags; only the `Any` list at the end counts.
struct ClientMsgCases {
    /// Only holds its tag: a connection opens with the handshake and `WorldEnter`.
    struct Hello {
        std::uint32_t number = 0;
        std::string first_text;
        std::string second_text;
        static auto fields(auto& self) { return std::tie(self.number, self.first_text, self.second_text); }
    };

    // The height travels last, apart from x and z, so follow `fields` and not the habit of x, y,
    // z. For example, seq 1, x 100, z -1 and zeros elsewhere become nine bytes with the tag: 01,
    // 01, C8 01, 01, 00 00, 00, 00.
    struct Move {
        std::uint32_t seq = 0;  ///< One higher in every move.
        std::int32_t x = 0;
        std::int32_t z = 0;
        // Takes two fixed bytes on the wire, unlike the 32-bit numbers around it, which are
        // varints.
        std::uint16_t heading = 0;
        bool run = false;  ///< Whether the character ran since the last move.
        std::int32_t y = 0;
        static auto fields(auto& self) { return std::tie(self.seq, self.x, self.z, self.heading, self.run, self.y); }
    };

    struct Ping {
        // Travels as its eight raw bytes, so an echo can equal exactly the stamp that the relay
        // recorded.
        double stamp = 0;  ///< The session's clock in milliseconds; the pong echoes it.
        static auto fields(auto& self) { return std::tie(self.stamp); }
    };

    struct Chat {
        ChatChannel channel{};
        // The writer does not check the text, but the codec's reader refuses anything that is not
        // valid UTF-8.
        std::string text;
        static auto fields(auto& self) { return std::tie(self.channel, self.text); }
    };

    struct Equip {
        std::uint32_t item = 0;
        static auto fields(auto& self) { return std::tie(self.item); }
    };

    struct Unequip {
        std::uint32_t item = 0;
        static auto fields(auto& self) { return std::tie(self.item); }
    };

    struct OpenContainer {
        std::uint32_t prop = 0;
        static auto fields(auto& self) { return std::tie(self.prop); }
    };

    struct TakeItem {
        std::uint32_t prop = 0;
        std::uint32_t item = 0;
        // None is the single byte 0, while 5 is the bytes 1 and 5. An amount of 0 is written as 1
        // and 0, so it is not the same as none.
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.prop, self.item, self.amount); }
    };

    // Laid out exactly like `TakeItem`; only the tag, 8 instead of 7, tells the two directions
    // apart.
    struct PutItem {
        std::uint32_t prop = 0;
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.prop, self.item, self.amount); }
    };

    // Gives a place on the ground without a height, unlike `Move`.
    struct DropItem {
        std::uint32_t item = 0;
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.x, self.z, self.amount); }
    };

    struct PickUp {
        std::uint32_t item = 0;
        // Sits between the item and the amount on the wire, so this record cannot be read as a
        // plain item and amount.
        bool wear = false;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.wear, self.amount); }
    };

    // Has the same layout as `DropItem`, so a mix-up of the two would decode without an error.
    struct MoveGround {
        std::uint32_t item = 0;
        std::int32_t x = 0;
        std::int32_t z = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.x, self.z, self.amount); }
    };

    struct PutGround {
        std::uint32_t prop = 0;
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.prop, self.item, self.amount); }
    };

    struct Give {
        std::uint32_t item = 0;
        std::uint32_t target = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.target, self.amount); }
    };

    // Here the amount is required, so it travels without the flag byte that the optional amounts
    // have.
    struct SplitStack {
        std::uint32_t item = 0;
        std::uint32_t amount = 0;
        static auto fields(auto& self) { return std::tie(self.item, self.amount); }
    };

    struct MergeStack {
        std::uint32_t item = 0;
        // Both ids have the same type, so swapping them in `fields` would still compile and
        // decode, but would exchange the two stacks.
        std::uint32_t onto = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.onto, self.amount); }
    };

    struct TradeAdd {
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.amount); }
    };

    struct TradeRemove {
        std::uint32_t item = 0;
        static auto fields(auto& self) { return std::tie(self.item); }
    };

    struct TradeCoins {
        std::uint32_t coins = 0;
        static auto fields(auto& self) { return std::tie(self.coins); }
    };

    struct TradeAccept {
        bool on = false;
        static auto fields(auto& self) { return std::tie(self.on); }
    };

    // With no fields to write, the message is its tag alone: the single byte 20.
    struct TradeCancel : NoFields {};

    struct Talk {
        std::uint32_t npc = 0;
        static auto fields(auto& self) { return std::tie(self.npc); }
    };

    struct VendorOpen {
        std::uint32_t npc = 0;
        static auto fields(auto& self) { return std::tie(self.npc); }
    };

    // Names the goods by kind, where `VendorSell` names one item by its id. The kind travels as
    // its index, and the reader refuses an index beyond the last kind.
    struct VendorBuy {
        std::uint32_t npc = 0;
        ItemKind kind{};
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.npc, self.kind, self.amount); }
    };

    struct VendorSell {
        std::uint32_t npc = 0;
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.npc, self.item, self.amount); }
    };

    struct Sit {
        std::uint32_t prop = 0;
        static auto fields(auto& self) { return std::tie(self.prop); }
    };

    struct Stand : NoFields {};

    struct SetWar {
        bool on = false;
        static auto fields(auto& self) { return std::tie(self.on); }
    };

    struct SetTarget {
        // None is sent as a flag byte of 0, so having no target needs no reserved id.
        std::optional<std::uint32_t> target;
        static auto fields(auto& self) { return std::tie(self.target); }
    };

    struct HelpUp {
        std::uint32_t id = 0;
        static auto fields(auto& self) { return std::tie(self.id); }
    };

    struct UseAbility {
        AbilityKind ability{};
        static auto fields(auto& self) { return std::tie(self.ability); }
    };

    struct Treat : NoFields {};

    struct Hospital : NoFields {};

    struct Report {
        std::uint32_t character = 0;
        bool on = false;
        static auto fields(auto& self) { return std::tie(self.character, self.on); }
    };

    struct OpenBag {
        std::uint32_t bag = 0;
        static auto fields(auto& self) { return std::tie(self.bag); }
    };

    // Matches the layout of `TakeFromBag`'s counterpart for props, `TakeItem`, with a bag's id in
    // place of the prop's.
    struct TakeFromBag {
        std::uint32_t bag = 0;
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.bag, self.item, self.amount); }
    };

    // Has no amount, so a part of the coins cannot be asked for.
    struct TakeBagCoins {
        std::uint32_t bag = 0;
        static auto fields(auto& self) { return std::tie(self.bag); }
    };

    struct StorageOpen : NoFields {};

    struct StorageDeposit {
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.amount); }
    };

    struct StorageWithdraw {
        std::uint32_t item = 0;
        std::optional<std::uint32_t> amount;
        static auto fields(auto& self) { return std::tie(self.item, self.amount); }
    };

    struct StorageCoins {
        std::uint32_t coins = 0;
        // Chooses the direction. The count of coins is unsigned and cannot show it by a sign; for
        // items, two separate cases do this.
        bool deposit = false;
        static auto fields(auto& self) { return std::tie(self.coins, self.deposit); }
    };

    struct SkillLock {
        SkillKind skill{};
        // Inside this struct the bare name `SkillLock` means the struct itself, so the type of the
        // lock needs its namespace.
        protocol::SkillLock lock{};
        static auto fields(auto& self) { return std::tie(self.skill, self.lock); }
    };

    struct Stance {
        // Qualified for the same reason as in `SkillLock`: the case hides the type that shares its
        // name.
        protocol::Stance stance{};
        static auto fields(auto& self) { return std::tie(self.stance); }
    };

    struct CombatAction {
        std::uint32_t request = 0;  ///< Ours to choose; the server's updates repeat it.
        CombatKind kind{};
        // Written in place right after the kind, with no length in front, so a change to
        // `CombatTarget` changes this message too.
        CombatTarget target;
        static auto fields(auto& self) { return std::tie(self.request, self.kind, self.target); }
    };

    // Carries the same optional id as `SetTarget`, under tag 44 instead of 28.
    struct AttackIntent {
        std::optional<std::uint32_t> target;
        static auto fields(auto& self) { return std::tie(self.target); }
    };

    struct CancelCombat {
        bool cast = false;
        static auto fields(auto& self) { return std::tie(self.cast); }
    };

    struct PartyInvite {
        std::uint32_t target = 0;
        static auto fields(auto& self) { return std::tie(self.target); }
    };

    struct PartyReply {
        bool accept = false;
        static auto fields(auto& self) { return std::tie(self.accept); }
    };

    struct PartyLeave : NoFields {};

    // Adding goes by name, but `FriendRemove` takes the character's id. The ignore list is split
    // the same way.
    struct FriendAdd {
        std::string name;
        static auto fields(auto& self) { return std::tie(self.name); }
    };

    struct FriendRemove {
        std::uint32_t character = 0;
        static auto fields(auto& self) { return std::tie(self.character); }
    };

    struct IgnoreAdd {
        std::string name;
        static auto fields(auto& self) { return std::tie(self.name); }
    };

    struct IgnoreRemove {
        std::uint32_t character = 0;
        static auto fields(auto& self) { return std::tie(self.character); }
    };

    struct SocialList : NoFields {};

    struct RenounceYoung : NoFields {};

    // Currently the last case, with tag 55. A new case appended after it in `Any` leaves the
    // existing tags as they are.
    struct UseDoor {
        std::uint16_t door = 0;  ///< Its index in the map's layout.
        static auto fields(auto& self) { return std::tie(self.door); }
    };

    using Any =
        OneOf<Hello, Move, Ping, Chat, Equip, Unequip, OpenContainer, TakeItem, PutItem, DropItem, PickUp, MoveGround,
              PutGround, Give, SplitStack, MergeStack, TradeAdd, TradeRemove, TradeCoins, TradeAccept, TradeCancel,
              Talk, VendorOpen, VendorBuy, VendorSell, Sit, Stand, SetWar, SetTarget, HelpUp, UseAbility, Treat,
              Hospital, Report, OpenBag, TakeFromBag, TakeBagCoins, StorageOpen, StorageDeposit, StorageWithdraw,
              StorageCoins, SkillLock, Stance, CombatAction, AttackIntent, CancelCombat, PartyInvite, PartyReply,
              PartyLeave, FriendAdd, FriendRemove, IgnoreAdd, IgnoreRemove, SocialList, RenounceYoung, UseDoor>;
};

/// Everything that the client says to a world server once it has entered.
struct ClientMsg : ClientMsgCases, ClientMsgCases::Any {
    using Any::Any;
    // The reader puts this name in its error when a tag matches no case. There are 56 cases, so 56
    // is the first tag refused.
    static constexpr std::string_view TYPE_NAME = "ClientMsg";
};

}  // namespace ithmoor::protocol
