/*
 * Pins the wire form of the client, server and login messages to literal bytes, and checks at
 * build time that their records list all their members. Each byte test picks expect_wire_form for
 * one union and hands it messages with their bytes, which are checked by encoding and by decoding.
 * The bytes open with the tag of the case and go on with its fields in listed order, with nothing
 * to name or separate them, so a moved field shifts what follows. The last test turns from bytes
 * to the field lists, using one complete record and one incomplete one.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include <gtest/gtest.h>

#include "protocol/client_msg.h"
#include "protocol/codec.h"
#include "protocol/login.h"
#include "protocol/server_msg.h"
#include "protocol/wire_form.h"

// The test server shares the client's field lists, so only literal bytes notice a tag, a field or a width that has
// moved. Each value gives its type away: the varint 131 is {131, 1}, the signed -2 is {3}, the byte 203 is {203} and
// the 16-bit 513 is {1, 2}.

namespace ithmoor::protocol {
namespace {

// The expectations run through tags 0 to 55 without a gap. A case inserted in the middle of the
// union moves the tags after it, and their lines then fail; a case added at the end leaves the
// older bytes as they are.
TEST(Schema, OfClientMessages) {
    // Naming ClientMsg here makes each case below convert to the union, so its tag is written.
    // Left to deduction, the template would take the type of the case itself.
    const auto expect = expect_wire_form<ClientMsg>;
    expect(ClientMsg::Hello{.number = 131, .first_text = "b", .second_text = "c"}, {0, 131, 1, 1, 'b', 1, 'c'});
    // After tag 1 come seq {131, 1}, x {3}, z {5}, heading {4, 2} since 516 is 2 * 256 + 4, run
    // {1} and y {9}. A negative n is written as -2n - 1, so -5 gives 9 and small negatives stay in
    // one byte. y goes last on the wire, away from x and z.
    expect(ClientMsg::Move{.seq = 131, .x = -2, .z = -3, .heading = 516, .run = true, .y = -5},
           {1, 131, 1, 3, 5, 4, 2, 1, 9});
    // The field is a double: 1.0 has the bits 0x3FF0000000000000, written lowest byte first.
    expect(ClientMsg::Ping{1}, {2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    expect(ClientMsg::Chat{.channel = ChatChannel::Global, .text = "a"}, {3, 1, 1, 'a'});
    expect(ClientMsg::Equip{131}, {4, 131, 1});
    expect(ClientMsg::Unequip{131}, {5, 131, 1});
    expect(ClientMsg::OpenContainer{131}, {6, 131, 1});
    // amount is optional: the lone 1 before {133, 1} says that a value follows. An absent one
    // would be a single 0.
    expect(ClientMsg::TakeItem{.prop = 131, .item = 132, .amount = 133}, {7, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::PutItem{.prop = 131, .item = 132, .amount = 133}, {8, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::DropItem{.item = 131, .x = -2, .z = -3, .amount = 134}, {9, 131, 1, 3, 5, 1, 134, 1});
    expect(ClientMsg::PickUp{.item = 131, .wear = true, .amount = 132}, {10, 131, 1, 1, 1, 132, 1});
    expect(ClientMsg::MoveGround{.item = 131, .x = -2, .z = -3, .amount = 134}, {11, 131, 1, 3, 5, 1, 134, 1});
    expect(ClientMsg::PutGround{.prop = 131, .item = 132, .amount = 133}, {12, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::Give{.item = 131, .target = 132, .amount = 133}, {13, 131, 1, 132, 1, 1, 133, 1});
    // Here amount has no presence byte, so {132, 1} follows the item directly. Making it optional
    // would put a 1 between them and change the format.
    expect(ClientMsg::SplitStack{.item = 131, .amount = 132}, {14, 131, 1, 132, 1});
    expect(ClientMsg::MergeStack{.item = 131, .onto = 132, .amount = 133}, {15, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::TradeAdd{.item = 131, .amount = 132}, {16, 131, 1, 1, 132, 1});
    expect(ClientMsg::TradeRemove{131}, {17, 131, 1});
    expect(ClientMsg::TradeCoins{131}, {18, 131, 1});
    expect(ClientMsg::TradeAccept{true}, {19, 1});
    // A case without fields is its tag and nothing more.
    expect(ClientMsg::TradeCancel{}, {20});
    expect(ClientMsg::Talk{131}, {21, 131, 1});
    expect(ClientMsg::VendorOpen{131}, {22, 131, 1});
    // An enumerator goes out as its number in one byte, 15 for DefeatBag, so renumbering the enum
    // breaks this line. The 1 after it belongs to the optional amount.
    expect(ClientMsg::VendorBuy{.npc = 131, .kind = ItemKind::DefeatBag, .amount = 132}, {23, 131, 1, 15, 1, 132, 1});
    expect(ClientMsg::VendorSell{.npc = 131, .item = 132, .amount = 133}, {24, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::Sit{131}, {25, 131, 1});
    expect(ClientMsg::Stand{}, {26});
    expect(ClientMsg::SetWar{true}, {27, 1});
    // The target is optional, so the 1 is its presence byte and {131, 1} the id.
    expect(ClientMsg::SetTarget{131}, {28, 1, 131, 1});
    expect(ClientMsg::HelpUp{131}, {29, 131, 1});
    expect(ClientMsg::UseAbility{AbilityKind::StaticPulse}, {30, 1});
    expect(ClientMsg::Treat{}, {31});
    expect(ClientMsg::Hospital{}, {32});
    expect(ClientMsg::Report{.character = 131, .on = true}, {33, 131, 1, 1});
    expect(ClientMsg::OpenBag{131}, {34, 131, 1});
    expect(ClientMsg::TakeFromBag{.bag = 131, .item = 132, .amount = 133}, {35, 131, 1, 132, 1, 1, 133, 1});
    expect(ClientMsg::TakeBagCoins{131}, {36, 131, 1});
    expect(ClientMsg::StorageOpen{}, {37});
    expect(ClientMsg::StorageDeposit{.item = 131, .amount = 132}, {38, 131, 1, 1, 132, 1});
    expect(ClientMsg::StorageWithdraw{.item = 131, .amount = 132}, {39, 131, 1, 1, 132, 1});
    expect(ClientMsg::StorageCoins{.coins = 131, .deposit = true}, {40, 131, 1, 1});
    expect(ClientMsg::SkillLock{.skill = SkillKind::Discordance, .lock = SkillLock::Lower}, {41, 40, 2});
    expect(ClientMsg::Stance{Stance::Crouch}, {42, 2});
    // target is a union inside the message and carries a tag of its own: 6 is the kind, 0 the tag
    // of Entity and {132, 1} its id.
    expect(
        ClientMsg::CombatAction{.request = 131, .kind = CombatKind::FlameCircle, .target = CombatTarget::Entity{132}},
        {43, 131, 1, 6, 0, 132, 1});
    expect(ClientMsg::AttackIntent{131}, {44, 1, 131, 1});
    expect(ClientMsg::CancelCombat{true}, {45, 1});
    expect(ClientMsg::PartyInvite{131}, {46, 131, 1});
    expect(ClientMsg::PartyReply{true}, {47, 1});
    expect(ClientMsg::PartyLeave{}, {48});
    expect(ClientMsg::FriendAdd{"a"}, {49, 1, 'a'});
    expect(ClientMsg::FriendRemove{131}, {50, 131, 1});
    expect(ClientMsg::IgnoreAdd{"a"}, {51, 1, 'a'});
    expect(ClientMsg::IgnoreRemove{131}, {52, 131, 1});
    expect(ClientMsg::SocialList{}, {53});
    expect(ClientMsg::RenounceYoung{}, {54});
    // A door is a fixed 16-bit number, low byte first. As a varint, 513 would be {129, 4}.
    expect(ClientMsg::UseDoor{513}, {55, 1, 2});
}

// The same scheme for tags 1 to 48, again in order and without a gap.
TEST(Schema, OfServerMessagesAfterTheWelcome) {
    const auto expect = expect_wire_form<ServerMsg>;
    // Inventory, Container, Bag, Storage and Trade below repeat this item as the same ten bytes:
    // id {151, 1}, kind {15}, amount {152, 1}, color {153, 1}, worn {1, 6} with its presence byte,
    // and newbie {1}. Its numbers start at 151 to stand apart from those of the messages around
    // it.
    const ItemView item{
        .id = 151, .kind = ItemKind::DefeatBag, .amount = 152, .color = 153, .worn = EquipSlot::Held, .newbie = true};
    // A list opens with its count, so entered, left and steps each start with a 1. An entity's
    // heading is 16 bits wide, 520 being {8, 2}, while a step's heading is the single byte 216,
    // which as a varint would be {216, 1}. The step's dx, dz and y are {27}, {29} and {33}. look
    // sets nothing but skin, yet takes fourteen bytes, 9 and thirteen zeros, so a field added to
    // it or dropped from it shows as well.
    expect(ServerMsg::Tick{.tick = 131,
                           .entered = {{.id = 132,
                                        .kind = EntityKind::Creature,
                                        .unused = 133,
                                        .name = "d",
                                        .pos = {-5, -6},
                                        .y = -7,
                                        .heading = 520,
                                        .look = {.features = {.skin = 9}},
                                        .role = "i",
                                        .pose = "j",
                                        .health = 211,
                                        .notoriety = Notoriety::Murderer,
                                        .war = true}},
                           .left = {142},
                           .steps = {{.id = 143, .dx = -14, .dz = -15, .heading = 216, .y = -17}}},
           {1, 131, 1, 1, 132, 1, 2, 1, 133, 1, 1, 'd', 9,   11, 13, 8, 2,   9, 0, 0,   0, 0,  0,  0,   0,
            0, 0,   0, 0, 0,   0, 1, 1, 'i', 1, 1, 'j', 211, 2,  1,  1, 142, 1, 1, 143, 1, 27, 29, 216, 33});
    expect(ServerMsg::Correction{.unused = 131, .pos = {-2, -3}, .y = -4}, {2, 131, 1, 3, 5, 7});
    // Both times are doubles with the varint tick between them: 1.0 ends in {0xF0, 0x3F} and 3.0
    // in {0x08, 0x40}.
    expect(ServerMsg::Pong{.stamp = 1, .tick = 132, .server_time_ms = 3},
           {3, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 132, 1, 0, 0, 0, 0, 0, 0, 0x08, 0x40});
    // from is optional here, which gives {1, 131, 1} for the sender before the two strings.
    expect(ServerMsg::Chat{.channel = ChatChannel::Global, .from = 131, .name = "b", .text = "c"},
           {4, 1, 1, 131, 1, 1, 'b', 1, 'c'});
    expect(ServerMsg::ChatRejected{ErrorCode::DoorBlocked}, {5, 59});
    expect(ServerMsg::Look{.id = 131, .look = {.features = {.skin = 9}}},
           {6, 131, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect(ServerMsg::Inventory{{item}}, {7, 1, 151, 1, 15, 152, 1, 153, 1, 1, 6, 1});
    expect(ServerMsg::Container{.prop = 131, .items = {item}}, {8, 131, 1, 1, 151, 1, 15, 152, 1, 153, 1, 1, 6, 1});
    // After decays_in_s {136, 1}, a 1 marks the optional bag as present, and its fields follow as
    // {137, 1} and {1, 'h'}. The closing {1, 139, 1} is the list gone: one id, 139.
    expect(ServerMsg::Ground{.all = true,
                             .added = {{.id = 131,
                                        .kind = ItemKind::DefeatBag,
                                        .amount = 132,
                                        .color = 133,
                                        .pos = {-4, -5},
                                        .decays_in_s = 136,
                                        .bag = BagMark{.owner_id = 137, .owner = "h"}}},
                             .gone = {139}},
           {9, 1, 1, 131, 1, 15, 132, 1, 133, 1, 7, 9, 136, 1, 1, 137, 1, 1, 'h', 1, 139, 1});
    expect(ServerMsg::Refused{ErrorCode::DoorBlocked}, {10, 59});
    // to is an optional string and so has two bytes ahead of its text, one for presence and one
    // for length. name and line have the length alone.
    expect(ServerMsg::Speech{.from = 131, .name = "b", .line = "c", .to = "d"},
           {11, 131, 1, 1, 'b', 1, 'c', 1, 1, 'd'});
    expect(ServerMsg::Pose{.id = 131, .pose = "b"}, {12, 131, 1, 1, 1, 'b'});
    // A nested record adds no bytes of its own: pos is just {1} for -1 and {3} for -2, with the
    // heading 515 after it as {3, 2}.
    expect(ServerMsg::Placement{.pos = {-1, -2}, .heading = 515}, {13, 1, 3, 3, 2});
    expect(ServerMsg::Vitals{.stamina = 201, .focus = 202}, {14, 201, 202});
    expect(ServerMsg::AbilityWindup{.id = 131, .target = 132, .ability = AbilityKind::StaticPulse, .ms = 133},
           {15, 131, 1, 132, 1, 1, 133, 1});
    // pushed is an optional Pos: one presence byte covers both coordinates, {1, 5, 7} for -3 and
    // -4.
    expect(ServerMsg::AbilityImpact{.ability = AbilityKind::StaticPulse, .from = 131, .to = 132, .pushed = Pos{-3, -4}},
           {16, 1, 131, 1, 132, 1, 1, 5, 7});
    expect(ServerMsg::AbilityCooldown{.ability = AbilityKind::StaticPulse, .ms = 131}, {17, 1, 131, 1});
    expect(ServerMsg::Slowed{131}, {18, 131, 1});
    // The two lists hold different records: an entry in sells ends with a color, {133, 1}, and one
    // in buys stops after its price, {134, 1}.
    expect(ServerMsg::Vendor{.npc = 131,
                             .sells = {{.kind = ItemKind::DefeatBag, .price = 132, .color = 133}},
                             .buys = {{.kind = ItemKind::DefeatBag, .price = 134}}},
           {19, 131, 1, 1, 15, 132, 1, 133, 1, 1, 15, 134, 1});
    expect(ServerMsg::Coins{131}, {20, 131, 1});
    expect(ServerMsg::Restarting{131}, {21, 131, 1});
    expect(ServerMsg::Error{ErrorCode::DoorBlocked}, {22, 59});
    expect(ServerMsg::Condition{.id = 131, .health = 202, .notoriety = Notoriety::Murderer, .war = true},
           {23, 131, 1, 202, 2, 1});
    expect(ServerMsg::Attack{.id = 131, .target = 132, .ranged = true}, {24, 131, 1, 132, 1, 1});
    // damage is one raw byte; as a varint, 203 would need a second one. blocked is sent even when
    // false, as the final 0.
    expect(
        ServerMsg::Hit{
            .from = 131, .to = 132, .damage = 203, .ranged = true, .weapon = Weapon::Spell, .blocked = false},
        {25, 131, 1, 132, 1, 203, 1, 4, 0});
    expect(ServerMsg::Channel{.kind = ChannelKind::Treat, .ms = 131}, {26, 1, 1, 131, 1});
    expect(
        ServerMsg::Downed{.by = "a", .ends_in_s = 132, .reports = {{.character = 133, .name = "d", .reported = true}}},
        {27, 1, 1, 'a', 132, 1, 1, 133, 1, 1, 'd', 1});
    expect(ServerMsg::Woke{.by = "a", .bag = Pos{-2, -3}, .bag_expires_in_s = 134}, {28, 1, 1, 'a', 1, 3, 5, 134, 1});
    expect(ServerMsg::Arrested{.fine = 131, .returned = 132, .lost_items = 133, .lost_coins = 134, .red = true},
           {29, 131, 1, 132, 1, 133, 1, 134, 1, 1});
    expect(ServerMsg::Standing{.gray_in_s = 131, .recovery_in_s = 132, .counts = 203}, {30, 131, 1, 132, 1, 203});
    expect(ServerMsg::Bag{.bag = 131, .owner = "b", .items = {item}, .coins = 133, .expires_in_s = 134},
           {31, 131, 1, 1, 'b', 1, 151, 1, 15, 152, 1, 153, 1, 1, 6, 1, 133, 1, 134, 1});
    expect(ServerMsg::Storage{.items = {item}, .coins = 131, .slots = 132},
           {32, 1, 151, 1, 15, 152, 1, 153, 1, 1, 6, 1, 131, 1, 132, 1});
    expect(ServerMsg::Notice{.code = NoticeCode::YoungEndedRenounced, .who = "a", .n = 132},
           {33, 15, 1, 1, 'a', 132, 1});
    // mine and theirs share one layout, so their coins and accepted flags differ on purpose: 133
    // with true, 134 with false. With equal values, swapping the two sides would go unnoticed.
    expect(ServerMsg::Trade{.with = "a",
                            .with_id = 132,
                            .mine = {.items = {item}, .coins = 133, .accepted = true},
                            .theirs = {.items = {item}, .coins = 134, .accepted = false}},
           {34, 1, 'a', 132, 1, 1,  151, 1, 15,  152, 1, 153, 1, 1,   6, 1, 133,
            1,  1, 1,   151, 1, 15, 152, 1, 153, 1,   1, 6,   1, 134, 1, 0});
    expect(ServerMsg::TradeEnded{.end = TradeEnd::Left, .with = "a"}, {35, 5, 1, 'a'});
    // act is a nested union, and this line and the next three cover its tags 0 to 3. The tag
    // follows the id: {131, 1}, then 0 for Tell.
    expect(ServerMsg::Creature{.id = 131, .act = CreatureAct::Tell{.target = 132, .aim = {-3, -4}, .ms = 135}},
           {36, 131, 1, 0, 132, 1, 5, 7, 135, 1});
    // An id left at its default is still sent, as the 0 before the tag of Lunge.
    expect(ServerMsg::Creature{.act = CreatureAct::Lunge{.to = {-1, -2}, .ms = 133}}, {36, 0, 1, 1, 3, 133, 1});
    expect(ServerMsg::Creature{.act = CreatureAct::Stagger{}}, {36, 0, 2});
    expect(ServerMsg::Creature{.act = CreatureAct::Dissolve{.pos = {-1, -2}, .defeated = true}}, {36, 0, 3, 1, 3, 1});
    expect(ServerMsg::Skills{{{.skill = SkillKind::Discordance, .tenths = 513, .lock = SkillLock::Lower}}},
           {37, 1, 40, 1, 2, 2});
    // tenths and now are neighbours of the same 16-bit width, told apart by 513 as {1, 2} and 514
    // as {2, 2}.
    expect(
        ServerMsg::SkillNote{
            .skill = SkillKind::Discordance, .note = SkillNote::PausedCeiling, .tenths = 513, .now = 514},
        {38, 40, 3, 1, 2, 2, 2});
    // Three durations of one type stand in a row, so 133, 134 and 135 fix their order. error is
    // optional, which makes the tail {1, 59}.
    expect(ServerMsg::ActionUpdate{.request = 131,
                                   .ability = CombatKind::FlameCircle,
                                   .target = CombatTarget::Entity{132},
                                   .phase = ActionPhase::Refused,
                                   .ms = 133,
                                   .gcd_ms = 134,
                                   .cooldown_ms = 135,
                                   .error = ErrorCode::DoorBlocked},
           {39, 131, 1, 6, 0, 132, 1, 4, 133, 1, 134, 1, 135, 1, 1, 59});
    expect(
        ServerMsg::CombatCast{
            .id = 131, .ability = CombatKind::FlameCircle, .target = CombatTarget::Entity{132}, .ms = 133},
        {40, 131, 1, 6, 0, 132, 1, 133, 1});
    expect(ServerMsg::CombatEnd{.id = 131, .ability = CombatKind::FlameCircle, .phase = ActionPhase::Refused},
           {41, 131, 1, 6, 4});
    expect(ServerMsg::Guarded{.id = 131, .ms = 132}, {42, 131, 1, 132, 1});
    expect(ServerMsg::PartyInvite{.from = 131, .name = "b"}, {43, 131, 1, 1, 'b'});
    expect(ServerMsg::Party{{{.id = 131, .character = 132, .name = "c"}}}, {44, 1, 131, 1, 132, 1, 1, 'c'});
    // online and mutual are adjacent flags, given opposite values so that swapping them changes
    // the bytes. The second list starts at the 1 before {134, 1}.
    expect(
        ServerMsg::Social{.friends = {{.character = 131, .name = "b", .online = true, .mutual = false, .place = "c"}},
                          .ignored = {{.character = 134, .name = "e"}}},
        {45, 1, 131, 1, 1, 'b', 1, 0, 1, 'c', 1, 134, 1, 1, 'e'});
    expect(ServerMsg::SocialNotice{.note = SocialNote::AddedYou, .character = 131, .name = "b"},
           {46, 2, 131, 1, 1, 'b'});
    expect(ServerMsg::Young{.id = 131, .young = true, .played_min = 132}, {47, 131, 1, 1, 132, 1});
    expect(ServerMsg::Door{.door = 513, .open = true}, {48, 1, 2, 1});
}

TEST(Schema, OfLoginRequests) {
    const auto expect = expect_wire_form<LoginRequest>;
    // choices is not set, and its absence is the 0 between the invite {1, 1, 'c'} and the skills
    // {1, 204}. The skills are a count and then one byte for each.
    expect(LoginRequest::Guest{{.name = "a", .locale = "b", .invite = "c", .skills = {204}}},
           {0, 1, 'a', 1, 'b', 1, 1, 'c', 0, 1, 204});
    expect(LoginRequest::Resume{"a"}, {1, 1, 'a'});
    expect(LoginRequest::ByteList{{201}}, {2, 1, 201});
    expect(LoginRequest::Info{}, {3});
    expect(LoginRequest::DiscordStart{}, {4});
    expect(LoginRequest::DiscordWait{"a"}, {5, 1, 'a'});
    expect(LoginRequest::Characters{"a"}, {6, 1, 'a'});
    // Thirteen different values, so that any two of them changing places alters the bytes.
    const CharacterCustomization choices{{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}};
    // The 0 after the tag is that of Credential::Session. The 1 before 201 marks choices as
    // present. The bytes from 2 to 0x01, between 213 and the skills {1, 214}, belong to members of
    // choices that this test does not set, so changing one of their defaults breaks this
    // expectation too.
    expect(
        LoginRequest::Create{
            .credential = Credential::Session{"a"},
            .signup = {.name = "b", .locale = "c", .invite = "d", .choices = choices, .skills = {214}}},
        {7,    0,    1,    'a',  1,    'b',  1,    'c',  1,    1,    'd',  1,    201,  202,  203,  204,
         205,  206,  207,  208,  209,  210,  211,  212,  213,  2,    7,    11,   12,   0xCD, 0x92, 0x95,
         0x02, 0xDB, 0xA2, 0xA5, 0x02, 0xC3, 0x86, 0x8D, 0x02, 0xC8, 0x88, 0xFD, 0x01, 1,    214});
    expect(LoginRequest::Enter{.session = "a", .character = 132}, {8, 1, 'a', 132, 1});
    expect(LoginRequest::SignOut{"a"}, {9, 1, 'a'});
    expect(LoginRequest::DeleteCharacter{.session = "a", .character = 132, .confirm_name = "c"},
           {10, 1, 'a', 132, 1, 1, 'c'});
}

TEST(Schema, OfLoginReplies) {
    const auto expect = expect_wire_form<LoginReply>;
    const CharacterInfo character{.id = 131, .name = "n", .coins = 132};
    // WorldTicket, LoginInfo, DiscordLink and Account are named outside LoginReply but convert to
    // it, as its tags 0, 2, 3 and 5. The character goes in without a mark of its own: {131, 1},
    // {1, 'n'}, {132, 1}.
    expect(WorldTicket{.ticket = "a", .world = "b", .session = "c", .character = character},
           {0, 1, 'a', 1, 'b', 1, 'c', 131, 1, 1, 'n', 132, 1});
    expect(LoginReply::Failed{ErrorCode::NameTaken}, {1, 10});
    // The two zeros are fields between discord and max_characters that keep their defaults. The
    // limit of 201 is a single byte.
    expect(LoginInfo{.discord = true, .max_characters = 201}, {2, 1, 0, 0, 201});
    expect(DiscordLink{.wait = "a", .url = "b", .code = "c", .ttl_s = 134}, {3, 1, 'a', 1, 'b', 1, 'c', 134, 1});
    expect(LoginReply::Waiting{}, {4});
    // Here the 1 after the tag selects Credential::Signup, and {1, 'a'} is its text. The next 1
    // counts the characters; the one listed is its info, the fourteen bytes of look and its map.
    expect(Account{.who = Credential::Signup{"a"},
                   .characters = {{.info = character, .look = {.features = {.skin = 9}}, .map = "b"}},
                   .suggested_name = "c"},
           {5, 1, 1, 'a', 1, 131, 1, 1, 'n', 132, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'b', 1, 'c'});
    expect(LoginReply::SignedOut{}, {6});
}

// A member that `fields` leaves out would be neither sent nor compared, and no byte test would notice a field that no
// test sets. So the codec and `==` refuse to build for such a record.
struct MissesAMember {
    std::uint32_t sent = 0;
    std::optional<std::string> forgotten;
    std::uint32_t also_sent = 0;
    // Ties two of the three members. Because self is a deduced reference, one list serves a const
    // record being written and a mutable one being read.
    static auto fields(auto& self) { return std::tie(self.sent, self.also_sent); }
};

// The same three members with the optional tied in its declared place, so the check has a record
// to accept as well as one to refuse.
struct ListsEveryMember {
    std::uint32_t sent = 0;
    std::optional<std::string> remembered;
    std::uint32_t also_sent = 0;
    static auto fields(auto& self) { return std::tie(self.sent, self.remembered, self.also_sent); }
};

// The fallback is false, so naming a type that is not a std::variant fails the assertion instead
// of passing unchecked.
template <class Variant>
constexpr bool EVERY_CASE_LISTS_EVERY_MEMBER = false;

// One incomplete case is enough to make the whole fold false.
template <class... Cases>
constexpr bool EVERY_CASE_LISTS_EVERY_MEMBER<std::variant<Cases...>> = (LISTS_EVERY_MEMBER<Cases> && ...);

TEST(Schema, EveryRecordListsAllItsMembers) {
    // The checks here run while compiling. This negated one shows that LISTS_EVERY_MEMBER can say
    // no; without it, a check that accepted everything would pass the rest.
    static_assert(!LISTS_EVERY_MEMBER<MissesAMember>, "writing or reading a MissesAMember must not build");
    static_assert(LISTS_EVERY_MEMBER<ListsEveryMember>);
    // The count comes from the struct and not from its field list: three members, although fields
    // ties two.
    static_assert(schema::member_count<MissesAMember>() == 3);

    static_assert(EVERY_CASE_LISTS_EVERY_MEMBER<ClientMsg::Variant>);
    static_assert(EVERY_CASE_LISTS_EVERY_MEMBER<ServerMsg::Variant>);
    static_assert(EVERY_CASE_LISTS_EVERY_MEMBER<LoginRequest::Variant>);
    static_assert(EVERY_CASE_LISTS_EVERY_MEMBER<LoginReply::Variant>);
    // These records are named one by one, as the fold above is handed nothing but the alternatives
    // of a variant.
    static_assert(LISTS_EVERY_MEMBER<MapLayout> && LISTS_EVERY_MEMBER<Door> && LISTS_EVERY_MEMBER<Appearance>);
    static_assert(LISTS_EVERY_MEMBER<Features> && LISTS_EVERY_MEMBER<CharacterSignup>);
    // A case without fields has its empty base alone, and a class with constructors keeps its members to itself.
    static_assert(LISTS_EVERY_MEMBER<ClientMsg::Stand> && LISTS_EVERY_MEMBER<DoorFlag>);

    // The complete record must also be writable. It is no union, so no tag comes first: sent is
    // {1}, remembered is {1, 1, 'a'} for presence, length and text, and also_sent is {2}.
    Bytes bytes;
    wire::Writer(bytes).write(ListsEveryMember{.sent = 1, .remembered = "a", .also_sent = 2});
    EXPECT_EQ(bytes, Bytes({1, 1, 1, 'a', 2}));
}

}  // namespace
}  // namespace ithmoor::protocol
