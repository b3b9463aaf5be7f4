/*
 * Tests how messages from the server come out of the client node as signals. Most kinds raise the
 * general server_event with a name and a dictionary, and a table holds a message and the expected
 * text for each of them. Some also raise a signal of their own after it, while placements,
 * corrections, looks and ticks raise just their own. The tests send a message through the fixture
 * and compare the recorded signals as text, so the order of keys and the type of a value count as
 * well. signals_of() uses a Look as its end mark, which is why a Look itself has to be tested
 * without it.
 */
#include <set>

#include <fmt/format.h>

#include "godot_client/client_fixture.h"

namespace ithmoor::host {
namespace {

using namespace protocol;
using Msg = ServerMsg;
using testing::ElementsAre;
using testing::StartsWith;

// In centimetres on the map, x and then z. The scene gets metres with a height between them, so
// this reads (2.5, 0, -4) in the expected texts.
constexpr Pos OUTSIDE{250, -400};
// On the upper storey, which the map keeps far off along x. The client takes that shift away and
// puts the storey into the height, which gives (5, 3, 35).
constexpr Pos IN_THE_INN{client::UPSTAIRS.x + 500, 3500};

// A message with the signal it must raise. A kind may have several rows, where an optional part or
// a variant changes the dictionary.
struct Event {
    ServerMsg message;
    std::string kind;
    // The inside of the dictionary without its outer braces, which the test adds. Two styles occur
    // for a missing part. Mostly the key stays and holds a neutral value, such as -1 for an absent
    // id, "" for a name or (0, 0, 0) for the bag of an empty Woke. An AbilityImpact without a push
    // leaves "pos" out instead, so a reader must look at "pushed" first.
    std::string entries;
};

std::vector<Event> all_events() {
    // The colour shows that the top byte is dropped: 0xAAFF0033 gives red 1, green 0 and blue 0x33
    // / 255 = 0.2, with an alpha of 1 whatever the 0xAA says.
    const ItemView cap{1, ItemKind::Cap, 2, 0xAAFF0033, EquipSlot::Head, true};
    // Shared by the inventory, bag, storage and trade rows, so that items must look the same in
    // all four. The weight is that of the whole stack, here 2 times 150. In the container row
    // below, 100'000'000 bandages exceed 32 bits, and the weight stops at 4294967295 and does not
    // wrap.
    const std::string caps = R"([{ "id": 1, "kind": &"Cap", "amount": 2, "color": (1, 0, 0.2, 1), "worn": &"Head", )"
                             R"("newbie": true, "weight_g": 300, "stack_limit": 1 }])";
    // clang-format off
    return {
        {Msg::Welcome{.you = 0xFFFFFFFF, .character = {2, "Ann", 3}, .map = client::yard()},
            "character", R"("id": 4294967295, "character_id": 2, "name": "Ann", "coins": 3)"},
        {Msg::Pong{1e9, 2, 3}, "pong", R"("rtt_ms": 0.0, "tick": 2, "server_time_ms": 3.0)"},
        {Msg::Chat{ChatChannel::Say, 7, "Ann", "hi"},
            "chat", R"("channel": &"Say", "from": 7, "name": "Ann", "text": "hi")"},
        {Msg::Chat{ChatChannel::Global}, "chat", R"("channel": &"Global", "from": -1, "name": "", "text": "")"},
        {Msg::ChatRejected{ErrorCode::TooLong}, "chat_rejected", R"("code": &"TooLong")"},
        {Msg::Inventory{{cap}}, "inventory", R"("items": )" + caps},
        {Msg::Container{9, {{1, ItemKind::Bandage, 100'000'000}}},
            "container", R"("prop": 9, "items": [{ "id": 1, "kind": &"Bandage", "amount": 100000000, )"
            R"("color": (0, 0, 0, 1), "worn": &"", "newbie": false, "weight_g": 4294967295, "stack_limit": 10 }])"},
        {Msg::Ground{true, {{1, ItemKind::Coat, 2, 0xFF00, OUTSIDE, 3}}, {5, 3}},
            "ground", R"("all": true, "added": [{ "id": 1, "kind": &"Coat", "amount": 2, "color": (0, 1, 0, 1), )"
            R"("pos": (2.5, 0, -4), "decays_in_s": 3, "is_bag": false, "bag_owner": "", "bag_owner_id": -1, )"
            R"("weight_g": 3600, "stack_limit": 1 }], "gone": [5, 3])"},
        {Msg::Ground{false, {{1, ItemKind::DefeatBag, 1, 0, IN_THE_INN, 3, BagMark{4, "Ann"}}}},
            "ground", R"("all": false, "added": [{ "id": 1, "kind": &"DefeatBag", "amount": 1, "color": (0, 0, 0, 1), )"
            R"("pos": (5, 3, 35), "decays_in_s": 3, "is_bag": true, "bag_owner": "Ann", "bag_owner_id": 4, )"
            R"("weight_g": 0, "stack_limit": 1 }], "gone": [])"},
        {Msg::Refused{ErrorCode::TooFar}, "refused", R"("code": &"TooFar")"},
        {Msg::Speech{1, "Ann", "hi", "Bo"}, "speech", R"("from": 1, "name": "Ann", "line": "hi", "to": "Bo")"},
        {Msg::Pose{1, {}}, "pose", R"("id": 1, "pose": "")"},
        {Msg::Vitals{1, 2}, "vitals", R"("stamina": 1, "focus": 2)"},
        {Msg::AbilityWindup{1, 2, AbilityKind::MakeSpace, 3},
            "ability_windup", R"("id": 1, "target": 2, "ability": &"MakeSpace", "ms": 3)"},
        {Msg::AbilityImpact{AbilityKind::MakeSpace, 1, 2, {}},
            "ability_impact", R"("ability": &"MakeSpace", "from": 1, "to": 2, "pushed": false)"},
        {Msg::AbilityImpact{AbilityKind::MakeSpace, 1, 2, IN_THE_INN},
            "ability_impact", R"("ability": &"MakeSpace", "from": 1, "to": 2, "pushed": true, "pos": (5, 3, 35))"},
        {Msg::AbilityCooldown{AbilityKind::StaticPulse, 1},
            "ability_cooldown", R"("ability": &"StaticPulse", "ms": 1)"},
        {Msg::Slowed{1}, "slowed", R"("ms": 1)"},
        {Msg::Vendor{1, {{ItemKind::Cap, 2, 0xFF}}, {{ItemKind::Coat, 3}}},
            "vendor", R"("npc": 1, "sells": [{ "kind": &"Cap", "price": 2, "color": (0, 0, 1, 1) }], )"
            R"("buys": [{ "kind": &"Coat", "price": 3 }])"},
        {Msg::Coins{1}, "coins", R"("coins": 1)"},
        {Msg::Restarting{1}, "restarting", R"("in_s": 1)"},
        {Msg::Error{ErrorCode::Busy}, "error", R"("code": &"Busy")"},
        {Msg::Condition{1, 2, Notoriety::Criminal, true},
            "condition", R"("id": 1, "health": 2, "notoriety": &"Criminal", "war": true)"},
        {Msg::Attack{1, 2, true}, "attack", R"("id": 1, "target": 2, "ranged": true)"},
        {Msg::Hit{1, 2, 3, false, Weapon::Blade, true},
            "hit", R"("from": 1, "to": 2, "damage": 3, "ranged": false, "weapon": &"Blade", "blocked": true)"},
        {Msg::Channel{{}, 1}, "channel", R"("kind": &"", "ms": 1)"},
        {Msg::Downed{"Bo", 1, {{2, "Cy", true}}},
            "downed", R"("by": "Bo", "ends_in_s": 1, "reports": [{ "character": 2, "name": "Cy", "reported": true }])"},
        {Msg::Woke{"Bo", OUTSIDE, 1},
            "woke", R"("by": "Bo", "has_bag": true, "bag": (2.5, 0, -4), "bag_expires_in_s": 1)"},
        {Msg::Woke{}, "woke", R"("by": "", "has_bag": false, "bag": (0, 0, 0), "bag_expires_in_s": 0)"},
        {Msg::Arrested{1, 2, 3, 4, true},
            "arrested", R"("fine": 1, "returned": 2, "lost_items": 3, "lost_coins": 4, "red": true)"},
        {Msg::Standing{1, 2, 3}, "standing", R"("gray_in_s": 1, "recovery_in_s": 2, "counts": 3)"},
        {Msg::Bag{1, "Bo", {cap}, 2, 3},
            "bag", R"("bag": 1, "owner": "Bo", "items": )" + caps + R"(, "coins": 2, "expires_in_s": 3)"},
        {Msg::Storage{{cap}, 1, 2}, "storage", R"("items": )" + caps + R"(, "coins": 1, "slots": 2)"},
        {Msg::Notice{NoticeCode::Treated, "Bo", 1}, "notice", R"("code": &"Treated", "who": "Bo", "n": 1)"},
        {Msg::Trade{"Bo", 1, {{cap}, 2, true}, {{}, 3, false}},
            "trade", R"("with": "Bo", "with_id": 1, "mine": { "items": )" + caps +
            R"(, "coins": 2, "accepted": true }, "theirs": { "items": [], "coins": 3, "accepted": false })"},
        {Msg::TradeEnded{TradeEnd::Away, "Bo"}, "trade_ended", R"("end": &"Away", "with": "Bo")"},
        {Msg::Creature{1, CreatureAct::Tell{2, OUTSIDE, 3}},
            "creature", R"("id": 1, "act": &"Tell", "target": 2, "aim": (2.5, 0, -4), "ms": 3)"},
        {Msg::Creature{1, CreatureAct::Lunge{OUTSIDE, 2}},
            "creature", R"("id": 1, "act": &"Lunge", "to": (2.5, 0, -4), "ms": 2)"},
        {Msg::Creature{1, CreatureAct::Stagger{}}, "creature", R"("id": 1, "act": &"Stagger")"},
        {Msg::Creature{1, CreatureAct::Dissolve{OUTSIDE, true}},
            "creature", R"("id": 1, "act": &"Dissolve", "pos": (2.5, 0, -4), "defeated": true)"},
        {Msg::Skills{{{SkillKind::Fishing, 1, SkillLock::Hold}}},
            "skills", R"("skills": [{ "skill": &"Fishing", "tenths": 1, "lock": &"Hold" }])"},
        {Msg::SkillNote{SkillKind::Fishing, SkillNote::Lost, 1, 2},
            "skill_note", R"("skill": &"Fishing", "note": &"Lost", "tenths": 1, "now": 2)"},
        {Msg::ActionUpdate{1, CombatKind::Mend, CombatTarget::Entity{2}, ActionPhase::Refused, 3, 4, 5,
                           ErrorCode::Busy},
            "action_update", R"("request": 1, "ability": &"Mend", "target": { "id": 2 }, "phase": &"Refused", )"
            R"("ms": 3, "gcd_ms": 4, "cooldown_ms": 5, "error": &"Busy")"},
        {Msg::CombatCast{1, CombatKind::Mend, CombatTarget::Ground{OUTSIDE}, 2},
            "combat_cast", R"("id": 1, "ability": &"Mend", "target": { "pos": (2.5, 0, -4) }, "ms": 2)"},
        {Msg::CombatEnd{1, CombatKind::Guard, ActionPhase::Resolved},
            "combat_end", R"("id": 1, "ability": &"Guard", "phase": &"Resolved")"},
        {Msg::Guarded{1, 2}, "guarded", R"("id": 1, "ms": 2)"},
        {Msg::PartyInvite{1, "Bo"}, "party_invite", R"("from": 1, "name": "Bo")"},
        {Msg::Party{{{1, 2, "Bo"}}}, "party", R"("members": [{ "id": 1, "character": 2, "name": "Bo" }])"},
        {Msg::Social{{{1, "Bo", true, false, "Inn"}}, {{2, "Cy"}}},
            "social", R"("friends": [{ "character": 1, "name": "Bo", "online": true, "mutual": false, )"
            R"("place": "Inn" }], "ignored": [{ "character": 2, "name": "Cy" }])"},
        {Msg::SocialNotice{SocialNote::AddedYou, 1, "Bo"},
            "social_notice", R"("note": &"AddedYou", "character": 1, "name": "Bo")"},
        {Msg::Young{1, true, 2}, "young", R"("id": 1, "young": true, "played_min": 2)"},
        {Msg::Door{1, true}, "door", R"("door": 1, "open": true)"},
    };
    // clang-format on
}

using ClientEvents = ClientFixture;

// Checks the first signal alone, because some kinds raise more. The next test covers what follows
// it.
TEST_F(ClientEvents, EachKindComesFirstAndWithItsDictionary) {
    enter();
    std::set<std::string> kinds;
    for (const auto& [message, kind, entries] : all_events()) {
        // Doubled braces are literal ones to fmt, so the kind "coins" with its entry becomes
        // server_event[&"coins", { "coins": 1 }].
        EXPECT_EQ(signals_of(message).at(0), fmt::format("server_event[&\"{}\", {{ {} }}]", kind, entries));
        kinds.insert(kind);
    }
    // Guards the table against lost rows. The set counts a kind once however many rows it has, so
    // a second row for "ground" changes nothing, but a row for a new kind must raise this number.
    EXPECT_EQ(kinds.size(), 45);
}

TEST_F(ClientEvents, SomeMessagesAlsoHaveASignalOfTheirOwn) {
    enter();
    // The extra signals are not plain copies of the event. entity_pose gives the pose as a
    // StringName where the dictionary has a String, and creature_act moves the id and the act out
    // of the dictionary into arguments of their own. An error becomes a status text.
    const std::pair<ServerMsg, const char*> raised[] = {
        {Msg::Chat{ChatChannel::Global, 7, "Ann", "olá"}, R"(chat_line[&"Global", "Ann", "olá"])"},
        {Msg::Pose{7, "wave"}, R"(entity_pose[7, &"wave"])"},
        {Msg::Condition{7, 80, Notoriety::Murderer, true}, R"(entity_condition[7, 80, &"Murderer", true])"},
        {Msg::Creature{7, CreatureAct::Lunge{IN_THE_INN, 2}},
         R"(creature_act[7, &"Lunge", { "to": (5, 3, 35), "ms": 2 }])"},
        {Msg::Error{ErrorCode::DoorBlocked}, R"(status["server error DoorBlocked"])"},
    };
    for (const auto& [message, signal] : raised) {
        // Exactly two signals in this order: a handler of the special signal can count on
        // server_event having gone out before it.
        EXPECT_THAT(signals_of(message), ElementsAre(StartsWith("server_event"), signal));
    }
    // Headings travel as 65'536 steps to the turn, so 32'768 is half a turn, or pi. There is no
    // server_event for a placement.
    EXPECT_EQ(signals_of(Msg::Placement{IN_THE_INN, 32'768}), Lines{"corrected[(5, 3, 35), 3.141592653589793]"});
    // Must come after the placement. The Correction carries no heading of 32'768, yet pi is
    // reported again, so the client keeps the heading it already had and takes over just the
    // position.
    EXPECT_EQ(signals_of(Msg::Correction{0, OUTSIDE, 0}), Lines{"corrected[(2.5, 0, -4), 3.141592653589793]"});

    // signals_of() would remove the very line wanted here, since it strips entity_look from its
    // result. So the message is sent directly and awaited by name.
    world->send(Msg(Msg::Look{7, {.features = {.skin = 3}}}));
    EXPECT_THAT(await("entity_look"), ElementsAre(StartsWith(R"(entity_look[7, { "skin": 3, )")));
}

TEST_F(ClientEvents, TheWelcomeDescribesThePlayerAndTheMap) {
    // This first welcome belongs to the fixture. The one under test arrives in a running session,
    // where it raises its two signals again without any status lines.
    enter();
    // Compares the start of the text and the point where the look ends and the map begins. The
    // rest of the look and the contents of the map are left open, so a change to the yard does not
    // break this test.
    EXPECT_THAT(
        signals_of(
            Msg::Welcome{0, 1, {2, "Ann", 3}, 4, 0, IN_THE_INN, 32'768, {.features = {.skin = 5}}, client::yard()}),
        ElementsAre(StartsWith("server_event"),
                    AllOf(StartsWith(R"(welcomed[{ "you": 1, "name": "Ann", "character_id": 2, "pos": (5, 3, 35), )"
                                     R"("heading": 3.141592653589793, "tick": 4, "look": { "skin": 5, )"),
                          testing::HasSubstr(R"("worn": [] }, "map": { "id": "yard", )"))));
}

TEST_F(ClientEvents, EntitiesEnterMoveAndLeave) {
    enter();
    // The 50 is a height above the ground in centimetres. It becomes the 0.5 in the position, and
    // it also makes the last argument of entity_moved, air, true.
    EntitySnapshot wolf{7, EntityKind::Creature, {}, "Grey", OUTSIDE, 50, 32'768, {}, "wolf", "prowl", 80};
    wolf.notoriety = Notoriety::Criminal;
    // The second entity keeps its defaults apart from id, kind and role. It shows that "creature"
    // repeats the role for a Creature and stays empty for an Npc.
    world->send(Msg(Msg::Tick{.entered = {wolf, {.id = 8, .kind = EntityKind::Npc, .role = "smith"}}}));
    // Waiting for the first entity_moved is enough to get all four lines, because a tick is worked
    // off within one frame. Both entities are announced before either moves, so a handler of
    // entity_moved can rely on knowing the id.
    EXPECT_THAT(await("entity_moved"),
                ElementsAre(AllOf(StartsWith(R"(entity_entered[7, { "kind": &"Creature", "name": "Grey", )"
                                             R"("pos": (2.5, 0.5, -4), "heading": 3.141592653589793, "role": "wolf", )"
                                             R"("pose": "prowl", "creature": &"wolf", "look": { "skin": 0, )"),
                                  testing::EndsWith(R"(}, "health": 80, "notoriety": &"Criminal", "war": false }])")),
                            testing::HasSubstr(R"("role": "smith", "pose": "", "creature": &"", )"),
                            "entity_moved[7, (2.5, 0.5, -4), 3.141592653589793, false, true]",
                            "entity_moved[8, (0, 0, 0), 0.0, false, false]"));
    // The entity that stays gets no entity_moved from a tick that does not mention it.
    EXPECT_EQ(signals_of(Msg::Tick{.left = {7}}), Lines{"entity_left[7]"});
    // The smith is left. The player is not counted.
    EXPECT_EQ(client.call("entity_count"), 1);
}

}  // namespace
}  // namespace ithmoor::host
