/*
 * Tests the part of the client node that turns method calls into messages for the server, and the
 * queries it answers by itself. One table pairs a signature with sample arguments and the message
 * they must become. The first test compares its signatures with the registered ones, and the
 * second plays the arguments through the node and reads the results at the server's end. The other
 * tests cover refused arguments, the conversion of points to map coordinates, and queries without
 * a session. A message can be read only after enter(), which sets the peer.
 */
#include <cmath>
#include <limits>

#include "godot_client/client_fixture.h"

namespace ithmoor::host {
namespace {

using namespace protocol;
using Msg = ClientMsg;

// The highest id that fits in 32 unsigned bits. It is held in 64 bits so that LAST_ID + 1 is
// 4'294'967'296, a real value out of range, and does not wrap to 0.
constexpr std::int64_t LAST_ID = 0xFFFFFFFF;
// Whether a point that is not finite is refused depends on the command: combat_action drops one
// given as its ground, while drop_item still sends it.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

struct Command {
    // Compared as a whole with the registered text, and cut at the parenthesis to get the name to
    // call: "talk(npc: int)" gives "talk". A renamed parameter therefore fails the listing test
    // but not the sending test.
    std::string signature;
    // Passed in the order of the signature. Some rows hold values that look bad but are accepted:
    // combat_action ignores a NaN ground when is_ground is false, and attack_intent takes -1 to
    // mean no target.
    Array arguments;
    // An amount of 0, -3 or LAST_ID + 1 becomes an empty amount here, while 3 and LAST_ID arrive
    // unchanged. split_stack has no such fallback, and its 0 is refused in a later test.
    ClientMsg message;
};

/// In the order of registration.
std::vector<Command> all_commands() {
    // Metres become whole centimetres, with halves rounded away from zero: 0.125 is 12.5 and gives
    // 13, and -0.125 gives -13. Both values are exact in a float, so the tie is real. The height
    // of 5 must leave no trace in the message.
    const Vector3 at{0.125f, 5, -0.125f};
    // clang-format off
    return {
        {"chat(channel: StringName, text: String)", {"Global"_name, " é "}, Msg::Chat{ChatChannel::Global, " é "}},
        {"equip(item: int)", {LAST_ID}, Msg::Equip{LAST_ID}},
        {"unequip(item: int)", {0}, Msg::Unequip{0}},
        {"open_container(prop: int)", {1}, Msg::OpenContainer{1}},
        {"take_item(prop: int, item: int, amount: int)", {1, 2, 3}, Msg::TakeItem{1, 2, 3}},
        {"put_item(prop: int, item: int, amount: int)", {1, 2, 0}, Msg::PutItem{1, 2, {}}},
        {"drop_item(item: int, at: Vector3, amount: int)", {1, at, -3}, Msg::DropItem{1, 13, -13, {}}},
        {"pick_up(item: int, wear: bool, amount: int)", {1, true, LAST_ID + 1}, Msg::PickUp{1, true, {}}},
        {"move_ground(item: int, at: Vector3, amount: int)", {1, at, 0}, Msg::MoveGround{1, 13, -13, {}}},
        {"put_ground(prop: int, item: int, amount: int)", {1, 2, 0}, Msg::PutGround{1, 2, {}}},
        {"give(item: int, target: int, amount: int)", {1, 2, 0}, Msg::Give{1, 2, {}}},
        {"split_stack(item: int, amount: int)", {7, 1}, Msg::SplitStack{7, 1}},
        {"merge_stack(item: int, onto: int, amount: int)", {1, 2, 0}, Msg::MergeStack{1, 2, {}}},
        {"trade_add(item: int, amount: int)", {1, LAST_ID}, Msg::TradeAdd{1, LAST_ID}},
        {"trade_remove(item: int)", {1}, Msg::TradeRemove{1}},
        {"trade_coins(coins: int)", {0}, Msg::TradeCoins{0}},
        {"trade_accept(on: bool)", {true}, Msg::TradeAccept{true}},
        {"trade_cancel()", {}, Msg::TradeCancel{}},
        {"talk(npc: int)", {1}, Msg::Talk{1}},
        {"vendor_open(npc: int)", {1}, Msg::VendorOpen{1}},
        {"vendor_buy(npc: int, kind: StringName, amount: int)", {1, "Coat", 0}, Msg::VendorBuy{1, ItemKind::Coat, {}}},
        {"vendor_sell(npc: int, item: int, amount: int)", {1, 2, 0}, Msg::VendorSell{1, 2, {}}},
        {"sit(prop: int)", {1}, Msg::Sit{1}},
        {"use_door(door: int)", {65'535}, Msg::UseDoor{65'535}},
        {"stand()", {}, Msg::Stand{}},
        {"set_war(on: bool)", {true}, Msg::SetWar{true}},
        {"set_target(id: int)", {0}, Msg::SetTarget{0}},
        {"combat_action(request: int, kind: StringName, target: int, ground: Vector3, is_ground: bool)",
            {1, "Mend", 2, Vector3{NOT_A_NUMBER, 0, 0}, false},
            Msg::CombatAction{1, CombatKind::Mend, CombatTarget::Entity{2}}},
        {"attack_intent(target: int)", {-1}, Msg::AttackIntent{}},
        {"cancel_combat(cast: bool)", {true}, Msg::CancelCombat{true}},
        {"party_invite(target: int)", {1}, Msg::PartyInvite{1}},
        {"party_reply(accept: bool)", {true}, Msg::PartyReply{true}},
        {"party_leave()", {}, Msg::PartyLeave{}},
        {"friend_add(name: String)", {"Ann"}, Msg::FriendAdd{"Ann"}},
        {"friend_remove(character: int)", {1}, Msg::FriendRemove{1}},
        {"ignore_add(name: String)", {""}, Msg::IgnoreAdd{""}},
        {"ignore_remove(character: int)", {1}, Msg::IgnoreRemove{1}},
        {"social_list()", {}, Msg::SocialList{}},
        {"help_up(id: int)", {1}, Msg::HelpUp{1}},
        {"use_ability(ability: StringName)", {"StaticPulse"}, Msg::UseAbility{AbilityKind::StaticPulse}},
        {"treat()", {}, Msg::Treat{}},
        {"hospital()", {}, Msg::Hospital{}},
        {"renounce_young()", {}, Msg::RenounceYoung{}},
        {"report(character: int, on: bool)", {1, true}, Msg::Report{1, true}},
        {"open_bag(bag: int)", {1}, Msg::OpenBag{1}},
        {"take_from_bag(bag: int, item: int, amount: int)", {1, 2, 0}, Msg::TakeFromBag{1, 2, {}}},
        {"take_bag_coins(bag: int)", {1}, Msg::TakeBagCoins{1}},
        {"storage_open()", {}, Msg::StorageOpen{}},
        {"storage_deposit(item: int, amount: int)", {1, 0}, Msg::StorageDeposit{1, {}}},
        {"storage_withdraw(item: int, amount: int)", {1, 0}, Msg::StorageWithdraw{1, {}}},
        {"storage_coins(coins: int, deposit: bool)", {5, true}, Msg::StorageCoins{5, true}},
        {"skill_lock(skill: StringName, lock: StringName)", {"Fishing", "Lower"},
            Msg::SkillLock{SkillKind::Fishing, SkillLock::Lower}},
    };
    // clang-format on
}

using ClientCommands = ClientFixture;

TEST_F(ClientCommands, AreListedAfterTheSessionMethodsWithTheQueries) {
    Lines expected;
    for (const Command& command : all_commands()) expected.push_back("const " + command.signature);
    // Registration puts parse_chat directly after chat, the first command, so it goes in at index
    // 1. The table cannot hold it, because it sends no message.
    expected.insert(expected.begin() + 1, "const parse_chat(input: String) -> Dictionary");
    expected.insert(expected.end(),
                    {"const item_info(kind: StringName) -> Dictionary", "const constants() -> Dictionary",
                     "const skill_catalog() -> Variant", "const abilities() -> Variant"});

    const Lines listed = host.class_info("IthmoorClient").method_signatures();
    // The 83 are 26 session methods, 52 commands and 5 queries. A wrong count must stop the test
    // here, or the iterator 26 places in could lie past the end.
    ASSERT_EQ(listed.size(), 83);
    // The first 26 signatures are checked in the session test, which cuts its list at the same
    // number. A new session method moves both.
    EXPECT_EQ(Lines(listed.begin() + 26, listed.end()), expected);
}

TEST_F(ClientCommands, EachPutsItsMessageOnTheWire) {
    enter();
    // Runs the whole table once for each way the host can call a method, since arguments are
    // converted on both paths. One session serves both rounds.
    for (const Entry entry : {Entry::Variant, Entry::Typed}) {
        host.use_entry(entry);
        for (const auto& [signature, arguments, message] : all_commands()) {
            // A failed call would leave no message to read, so the test stops here and does not go
            // on to wait for one.
            ASSERT_FALSE(client.try_call_with(signature.substr(0, signature.find('(')), arguments).failed());
            // Messages are read in the order sent, so a command that sent two would also spoil the
            // comparison for the row after it.
            EXPECT_EQ(next_message(), message) << signature;
        }
    }
}

TEST_F(ClientCommands, SendNothingForABadArgumentOrWithoutASession) {
    // Called before there is a connection. Had the client kept it for later, Stand would come out
    // in place of the first Treat below.
    client.call("stand");
    enter();
    // Most rows spoil one argument of a call that would otherwise go out. Bounds sit right beside
    // accepted values: door 65'535 passes in the table and 65'536 does not. Names must match in
    // case, so "say" and "cap" are unknown. MakeSpace is an ability but no combat kind. With
    // is_ground true the height must be finite too, and the last row lies one float step beyond
    // -100'000 metres.
    const std::pair<const char*, Array> refused[] = {
        {"equip", {-1}},
        {"equip", {LAST_ID + 1}},
        {"take_item", {1, -1, 1}},
        {"split_stack", {1, 0}},
        {"storage_coins", {0, true}},
        {"use_door", {65'536}},
        {"chat", {"say", "hello"}},
        {"vendor_buy", {1, "cap", 1}},
        {"skill_lock", {"Mining", "raise"}},
        {"combat_action", {-1, "Mend", 1, Vector3{}, false}},
        {"combat_action", {1, "MakeSpace", 1, Vector3{}, false}},
        {"combat_action", {1, "Mend", -1, Vector3{}, false}},
        {"combat_action", {1, "Mend", 1, Vector3{0, INFINITE, 0}, true}},
        {"combat_action", {1, "Mend", 1, Vector3{NOT_A_NUMBER, 0, 0}, true}},
        {"combat_action", {1, "Mend", 1, Vector3{0, 0, std::nextafter(-100'000.0f, -INFINITE)}, true}},
    };
    for (const auto& [method, arguments] : refused) {
        // A refusal is silent: the call itself still counts as successful.
        ASSERT_FALSE(client.try_call_with(method, arguments).failed());
        // Silence cannot be read from a connection, so a known message follows. If Treat is the
        // next to arrive, the refused call sent nothing.
        client.call("treat");
        EXPECT_EQ(next_message(), Msg(Msg::Treat{})) << method << Value(arguments);
    }
}

TEST_F(ClientCommands, TakePointsOnThePlayersStorey) {
    // The upper storey lies beside the ground floor on the flat map, shifted along x by
    // UPSTAIRS.x. A point from the scene carries no such shift, so the client must add it from the
    // player's own position.
    enter({.pos = {client::UPSTAIRS.x + 500, 3500}, .map = client::yard()});
    client.call("combat_action", 1, "FlameCircle", -1, Vector3{100'000, 0, 2}, true);
    // The x of 100'000 metres is the largest accepted: it makes 10'000'000 centimetres, and the
    // shift of 200'000 gives 10'200'000. The target of -1 does no harm, because is_ground is true.
    EXPECT_EQ(next_message(),
              Msg(Msg::CombatAction{1, CombatKind::FlameCircle, CombatTarget::Ground{{10'200'000, 200}}}));
    client.call("drop_item", 1, Vector3{INFINITE, 0, NOT_A_NUMBER}, 2);
    // Infinity is first held at 2'147'483'647; adding 200'000 then wraps in 32 bits to
    // -2'147'283'649. NaN becomes 0.
    EXPECT_EQ(next_message(), Msg(Msg::DropItem{1, -2'147'283'649, 0, 2}));
}

TEST_F(ClientCommands, AnswerQueriesWithoutASession) {
    EXPECT_EQ(client.call("parse_chat", "/g Hi").text(), R"({ "channel": &"Global", "text": "Hi" })");
    // A channel prefix with no text after it gives an empty dictionary, not a channel with an
    // empty text.
    EXPECT_EQ(client.call("parse_chat", "/g"), Dictionary{});

    EXPECT_EQ(client.call("item_info", "Coat").text(),
              R"({ "weight_g": 1800, "stack_limit": 1, "value": 14, "tier": &"Uncommon", )"
              R"("tier_color": (0.11764706, 1, 0, 1), "slot": &"Torso" })");
    // Entries are present even where a kind has nothing to put in them: the value is then -1 and
    // the slot an empty name. Callers can read them without asking first.
    EXPECT_EQ(client.call("item_info", "DefeatBag")["value"], -1);
    EXPECT_EQ(client.call("item_info", "Bandage")["slot"], ""_name);
    // An unknown kind gives an empty dictionary. The match is exact, so the lower-case name does
    // not find Bandage.
    EXPECT_EQ(client.call("item_info", "bandage"), Dictionary{});

    const Value abilities = client.call("abilities");
    EXPECT_EQ(abilities.size(), 7);
    EXPECT_EQ(abilities[0].text(),
              R"({ "id": &"Shove", "reach_m": 1.6, "windup_ms": 450, "cooldown_ms": 6000, "damage": 6, "stamina": 20, )"
              R"("focus": 0, "hostile": true, "stationary": false, "off_gcd": false })");

    const Value groups = client.call("skill_catalog");
    std::vector<std::size_t> sizes;
    for (const Value& group : groups.as<Array>()) sizes.push_back(group["skills"].size());
    // Fixes the order of the eight groups as well as their sizes, 41 skills in total. The text
    // check below relies on that order when it takes the group at index 4.
    EXPECT_THAT(sizes, testing::ElementsAre(3, 9, 5, 9, 4, 4, 3, 4));
    EXPECT_THAT(groups[4].text(),
                testing::StartsWith(R"({ "group": &"Magic", "skills": [{ "skill": &"Magery", )"
                                    R"("works": true }, { "skill": &"Meditation", "works": false })"));

    // Comparing the text also fixes the order of the keys and the number types, since 3.0 and 3
    // print differently. The jump values depend on each other: 19.29 times 0.8253 squared, divided
    // by 8, is the height of 1.6423. A change to gravity or jump time must change the height too.
    EXPECT_EQ(client.call("constants").text(),
              R"({ "carry_capacity_g": 30000, "walk_only_load_g": 45000, "use_range_m": 3.0, "talk_range_m": 4.0, )"
              R"("drop_range_m": 2.0, "say_range_m": 18.0, "skill_cap": 1000, "skill_total_cap": 7000, )"
              R"("young_hours": 20, "young_skill_tenths": 600, "skill_practice": 5, "storage_slots": 24, )"
              R"("max_buy": 99, "max_health": 100, "stamina_max": 100.0, "run_speed_m": 7.0, "walk_speed_m": 4.5, )"
              R"("backpedal_speed_m": 4.5, "crouch_speed_m": 2.5, "jump_seconds": 0.8252980709075928, )"
              R"("jump_height_m": 1.6423431396484376, "gravity_m": 19.29, "step_up_m": 0.5, "focus_max": 60.0, )"
              R"("chat_max_chars": 200, "max_friends": 50, "max_ignored": 50, "gcd_ms": 1500, "push_m": 2.0, )"
              R"("slow_ms": 2000, "slow_percent": 25.0, )"
              R"("vendor_roles": ["provisioner", "smith", "tailor", "carpenter", "healer"], "clerk_role": "banker" })");
}

}  // namespace
}  // namespace ithmoor::host
