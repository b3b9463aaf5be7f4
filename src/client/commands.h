/*
 * Lists the commands that scripts may give and builds the protocol message for each. A row pairs a
 * message type with rules: each rule reads its own argument, and the fields they yield are joined
 * and assigned to the message. `for_each_command` hands the rows to its caller, which finds a
 * name, the parameter names and a static `build` in each. Fields are matched by position, so the
 * rules of a row must stand in the order of the message's fields.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "client/command_rules.h"
#include "client/scene.h"
#include "protocol/client_msg.h"

// What a player can do in the world. A command has the name and the parameters that scripts see, and a static `build`
// that turns its arguments into a message, or into none when one of them is refused.

namespace ithmoor::client::commands {

using protocol::ClientMsg;

/// A command whose arguments fill the fields of `Message` in order, each by its rule.
template <class Message, class... Rules>
struct Command {
    std::string_view name;
    std::array<std::string_view, sizeof...(Rules)> parameters;

    // The `Argument` types of the rules make up the signature, one argument for each rule. `read`
    // is static, which is why the rule objects themselves need not be kept.
    static std::optional<ClientMsg> build(typename Rules::Argument... arguments) {
        return message_of(Rules::read(std::move(arguments))...);
    }

private:
    static std::optional<ClientMsg> message_of(auto... fields) {
        // One refusal drops the whole command. Without rules the fold is true, so a command such
        // as `stand` always gives its message.
        if (!(fields.has_value() && ...)) return std::nullopt;
        Message message;
        // A rule may give more than one field, so the tuples are joined before they are assigned.
        // For `drop_item` three arguments make four fields: the item, x, z and the amount.
        Message::fields(message) = std::tuple_cat(*std::move(fields)...);
        return message;
    }
};

// Only the message type has to be spelled out. Of each rule object just the parameter's name is
// stored; its type lives on in the type of the command.
template <class Message, class... Rules>
constexpr Command<Message, Rules...> sends(std::string_view name, Rules... rules) {
    return {name, {rules.parameter...}};
}

/// The one command whose arguments depend on each other: it aims at `ground` or at `target`, as `is_ground` says, and
/// does not look at the other.
struct CombatAction {
    // Has the same members as `Command` has for its callers, so that both can be handled alike.
    // The names must keep the order of the arguments of `build`, as no rule ties them together
    // here.
    std::string_view name = "combat_action";
    std::array<std::string_view, 5> parameters{"request", "kind", "target", "ground", "is_ground"};

    static std::optional<ClientMsg> build(std::int64_t request, const Word& kind, std::int64_t target,
                                          ScenePoint ground, bool is_ground);
};

/// Calls `row` with every command, in the order in which scripts see them listed.
constexpr void for_each_command(auto&& row) {
    using namespace protocol;
    using Msg = ClientMsg;
    // clang-format off
    row(sends<Msg::Chat>           ("chat",             NameOf<ChatChannel>{"channel"}, Text{"text"}));
    row(sends<Msg::Equip>          ("equip",            Id{"item"}));
    row(sends<Msg::Unequip>        ("unequip",          Id{"item"}));
    row(sends<Msg::OpenContainer>  ("open_container",   Id{"prop"}));
    // `Amount` turns 0, a negative number or one beyond 32 bits into an absent field, and the
    // command is still sent.
    row(sends<Msg::TakeItem>       ("take_item",        Id{"prop"}, Id{"item"}, Amount{"amount"}));
    row(sends<Msg::PutItem>        ("put_item",         Id{"prop"}, Id{"item"}, Amount{"amount"}));
    row(sends<Msg::DropItem>       ("drop_item",        Id{"item"}, Point{"at"}, Amount{"amount"}));
    row(sends<Msg::PickUp>         ("pick_up",          Id{"item"}, Flag{"wear"}, Amount{"amount"}));
    row(sends<Msg::MoveGround>     ("move_ground",      Id{"item"}, Point{"at"}, Amount{"amount"}));
    row(sends<Msg::PutGround>      ("put_ground",       Id{"prop"}, Id{"item"}, Amount{"amount"}));
    row(sends<Msg::Give>           ("give",             Id{"item"}, Id{"target"}, Amount{"amount"}));
    // `Count` and not `Amount`: here an amount of 0 refuses the command.
    row(sends<Msg::SplitStack>     ("split_stack",      Id{"item"}, Count{"amount"}));
    row(sends<Msg::MergeStack>     ("merge_stack",      Id{"item"}, Id{"onto"}, Amount{"amount"}));
    row(sends<Msg::TradeAdd>       ("trade_add",        Id{"item"}, Amount{"amount"}));
    row(sends<Msg::TradeRemove>    ("trade_remove",     Id{"item"}));
    // `Id` serves here as a number that fits 32 bits, so 0 coins are accepted, unlike in
    // `storage_coins`.
    row(sends<Msg::TradeCoins>     ("trade_coins",      Id{"coins"}));
    row(sends<Msg::TradeAccept>    ("trade_accept",     Flag{"on"}));
    row(sends<Msg::TradeCancel>    ("trade_cancel"));
    row(sends<Msg::Talk>           ("talk",             Id{"npc"}));
    row(sends<Msg::VendorOpen>     ("vendor_open",      Id{"npc"}));
    row(sends<Msg::VendorBuy>      ("vendor_buy",       Id{"npc"}, NameOf<ItemKind>{"kind"}, Amount{"amount"}));
    row(sends<Msg::VendorSell>     ("vendor_sell",      Id{"npc"}, Id{"item"}, Amount{"amount"}));
    row(sends<Msg::Sit>            ("sit",              Id{"prop"}));
    // Door numbers have 16 bits: 65535 is sent and 65536 refused.
    row(sends<Msg::UseDoor>        ("use_door",         DoorNumber{"door"}));
    row(sends<Msg::Stand>          ("stand"));
    row(sends<Msg::SetWar>         ("set_war",          Flag{"on"}));
    // A number that cannot be an id, such as -1, sends the command with the field empty; 0 still
    // counts as an id.
    row(sends<Msg::SetTarget>      ("set_target",       OptionalId{"id"}));
    // Passed without `sends`, since a rule sees one argument and could not choose between two.
    row(CombatAction{});
    row(sends<Msg::AttackIntent>   ("attack_intent",    OptionalId{"target"}));
    row(sends<Msg::CancelCombat>   ("cancel_combat",    Flag{"cast"}));
    row(sends<Msg::PartyInvite>    ("party_invite",     Id{"target"}));
    row(sends<Msg::PartyReply>     ("party_reply",      Flag{"accept"}));
    row(sends<Msg::PartyLeave>     ("party_leave"));
    row(sends<Msg::FriendAdd>      ("friend_add",       Text{"name"}));
    row(sends<Msg::FriendRemove>   ("friend_remove",    Id{"character"}));
    row(sends<Msg::IgnoreAdd>      ("ignore_add",       Text{"name"}));
    row(sends<Msg::IgnoreRemove>   ("ignore_remove",    Id{"character"}));
    row(sends<Msg::SocialList>     ("social_list"));
    row(sends<Msg::HelpUp>         ("help_up",          Id{"id"}));
    row(sends<Msg::UseAbility>     ("use_ability",      NameOf<AbilityKind>{"ability"}));
    row(sends<Msg::Treat>          ("treat"));
    row(sends<Msg::Hospital>       ("hospital"));
    row(sends<Msg::RenounceYoung>  ("renounce_young"));
    row(sends<Msg::Report>         ("report",           Id{"character"}, Flag{"on"}));
    row(sends<Msg::OpenBag>        ("open_bag",         Id{"bag"}));
    row(sends<Msg::TakeFromBag>    ("take_from_bag",    Id{"bag"}, Id{"item"}, Amount{"amount"}));
    row(sends<Msg::TakeBagCoins>   ("take_bag_coins",   Id{"bag"}));
    row(sends<Msg::StorageOpen>    ("storage_open"));
    row(sends<Msg::StorageDeposit> ("storage_deposit",  Id{"item"}, Amount{"amount"}));
    row(sends<Msg::StorageWithdraw>("storage_withdraw", Id{"item"}, Amount{"amount"}));
    row(sends<Msg::StorageCoins>   ("storage_coins",    Count{"coins"}, Flag{"deposit"}));
    row(sends<Msg::SkillLock>      ("skill_lock",       NameOf<SkillKind>{"skill"}, NameOf<SkillLock>{"lock"}));
    // clang-format on
}

}  // namespace ithmoor::client::commands
