/*
 * Pins the bytes of client, server and login messages, the errors for bad ones and the text form
 * used for diagnostics. Hand-written examples fix the order and width of fields. Generated
 * messages then cover every variant: each must come back byte for byte, and each shorter prefix
 * must be refused. Except for WorldEnter, which is a plain struct, a message begins with its
 * variant's number.
 */
#include <gtest/gtest.h>

#include "protocol/client_msg.h"
#include "protocol/login.h"
#include "protocol/server_msg.h"
#include "protocol/wire_form.h"
#include "server/arbitrary.h"

namespace ithmoor::protocol {
namespace {

// Decodes a whole message, so bytes left over are an error here too.
template <class Message>
std::string refusal(const Bytes& bytes) {
    const auto message = wire::from_bytes<Message>(bytes);
    return message ? "accepted" : message.error().text();
}

TEST(Messages, ClientMessagesHaveTheirWireForms) {
    const auto expect = expect_wire_form<ClientMsg>;
    // Shows three number forms in one message: x, z and y as signed varints (1, -1, 3 become 2, 1,
    // 6), the heading as two fixed bytes (513 is 1, 2) and seq as a plain varint.
    expect(ClientMsg::Move{.seq = 9, .x = 1, .z = -1, .heading = 513, .run = true, .y = 3}, {1, 9, 2, 1, 1, 2, 1, 6});
    expect(ClientMsg::Ping{1.5}, {2, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
    expect(ClientMsg::Equip{300}, {4, 0xAC, 0x02});
    expect(ClientMsg::TakeItem{.prop = 5, .item = 7}, {7, 5, 7, 0});
    // An amount that is given adds a 1 before its value; the line above sends a single 0 instead.
    expect(ClientMsg::TakeItem{.prop = 5, .item = 7, .amount = 2}, {7, 5, 7, 1, 2});
    expect(ClientMsg::DropItem{.item = 1, .x = -1, .z = 2}, {9, 1, 1, 4, 0});
    expect(ClientMsg::TradeCancel{}, {20});
    expect(ClientMsg::SkillLock{SkillKind::Healing, SkillLock::Lower}, {41, 25, 2});
    // A nested variant brings its own number: after the action 3 and the kind 2, the 1 selects
    // Ground, and -2 and 5 become 3 and 10.
    expect(ClientMsg::CombatAction{3, CombatKind::EmberBolt, CombatTarget::Ground{{-2, 5}}}, {43, 3, 2, 1, 3, 10});
    expect(ClientMsg::RenounceYoung{}, {54});
    expect(ClientMsg::UseDoor{513}, {55, 1, 2});
}

TEST(Messages, ServerMessagesHaveTheirWireForms) {
    const auto expect = expect_wire_form<ServerMsg>;
    expect(ServerMsg::Tick{.tick = 7}, {1, 7, 0, 0, 0});
    // The zeros are the tick and an empty list; each filled list then starts with its count. -150
    // becomes 299, hence 0xAB, 0x02. The heading is one byte here, but two in ClientMsg::Move.
    expect(ServerMsg::Tick{.left = {4}, .steps = {{.id = 9, .dx = -150, .dz = 40, .heading = 200, .y = 1}}},
           {1, 0, 0, 1, 4, 1, 9, 0xAB, 0x02, 80, 200, 2});
    expect(ServerMsg::Vitals{.stamina = 100, .focus = 50}, {0x0E, 0x64, 0x32});
    expect(ServerMsg::Creature{1, CreatureAct::Stagger{}}, {36, 1, 2});
    // 1000 is sent as two fixed bytes. As a varint it would end in 0x07 instead of 0x03.
    expect(ServerMsg::Skills{{{SkillKind::Magery, 1000, SkillLock::Hold}}}, {37, 1, 26, 0xE8, 0x03, 1});
    expect(ServerMsg::Door{.door = 5, .open = true}, {0x30, 5, 0, 1});
}

TEST(Messages, TheWelcomeCarriesTheWholeMap) {
    // Every list holds one entry, so each count below is 1, and the runs of four zeros are fields
    // left at their defaults. In the prop, 250 fits one byte because the variant is no varint, and
    // the rotation 3 is not doubled as x and y are.
    const MapLayout map{
        .name = "m",
        .bounds = {-1, -2, 3, 4},
        .obstacles = {{.rect = {2, 2, 1, 1}, .kind = ObstacleKind::Water, .label = "w", .height = 300}},
        .areas = {{.kind = AreaKind::Contested, .label = "a"}},
        .landmarks = {{.name = "b", .height = 5, .door = Side::West}},
        .surfaces = {{.kind = SurfaceKind::Dock}},
        .props = {{.kind = PropKind::Hedge, .x = 1, .y = 2, .rot = 3, .variant = 250}},
        .spawn = {6, 7},
        .doors = {{.building = "b", .side = Side::South, .locked = false, .open = DoorFlag(true)}},
        .floors = {{.building = "b", .level = 1, .dx = 2, .dy = -3}},
        .stairs = {{.building = "b", .level = 1, .to = 2, .side = Side::East}},
    };
    // DefeatBag in the Held slot with colour 99 gives the 6, 15, 99 that end the look.
    const Appearance look{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {{EquipSlot::Held, ItemKind::DefeatBag, 99}}};
    const ServerMsg::Welcome welcome{.you = 8,
                                     .character = {9, "A", 10},
                                     .tick = 11,
                                     .pos = {1, 2},
                                     .heading = 513,
                                     .look = look,
                                     .map = map,
                                     .server_time_ms = 2};
    // clang-format off
    expect_wire_form<ServerMsg>(welcome, {
        0, 0, 8, 9, 1, 'A', 10, 11, 0, 2, 4, 1, 2,
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 6, 15, 99,  // look
        1, 'm', 1, 3, 6, 8,                                       // name and bounds
        1, 4, 4, 2, 2, 1, 1, 1, 'w', 0x2C, 0x01,                  // an obstacle, whose rectangle stays inverted
        1, 0, 0, 0, 0, 2, 1, 'a',                                 // areas
        1, 1, 'b', 0, 0, 0, 0, 10, 3,                             // landmarks
        1, 0, 0, 0, 0, 11,                                        // surfaces
        1, 44, 2, 4, 3, 250,                                      // props
        12, 14,                                                   // spawn
        1, 1, 'b', 0, 0, 0, 0, 2, 0, 1,                           // doors
        1, 1, 'b', 2, 4, 5,                                       // floors
        1, 1, 'b', 2, 4, 0, 0, 0, 0, 1,                           // stairs
        0, 0, 0, 0, 0, 0, 0, 0x40});
    // clang-format on
}

TEST(Messages, LoginMessagesHaveTheirWireForms) {
    const auto expect = expect_wire_form<LoginRequest>;
    // The skills keep the order they were given in: 17, 26, 25 is not sorted.
    expect(LoginRequest::Guest{{.name = "A", .locale = "en", .skills = {17, 26, 25}}},
           {0, 1, 'A', 2, 'e', 'n', 0, 0, 3, 17, 26, 25});
    expect(LoginRequest::Resume{"abc"}, {1, 3, 'a', 'b', 'c'});
    expect(LoginRequest::Info{}, {3});
    expect(LoginRequest::DeleteCharacter{"s", 7, "A"}, {10, 1, 's', 7, 1, 'A'});
    // clang-format off
    expect(LoginRequest::Create{.credential = Credential::Signup{"t"}, .signup = {.name = "A", .choices = CharacterCustomization{}}}, {
        7, 1, 1, 't', 1, 'A', 0, 0, 1,
        1, 0, 0, 0, 0, 0, 0, 95, 0, 0, 0, 0, 0, 2, 7, 11, 12,
        0xCD, 0x92, 0x95, 0x02, 0xDB, 0xA2, 0xA5, 0x02, 0xC3, 0x86, 0x8D, 0x02, 0xC8, 0x88, 0xFD, 0x01,
        0});
    // clang-format on

    expect_wire_form<LoginReply>(LoginReply::Waiting{}, {4});
    // The maximum is a single byte, 200; as a varint it would need two.
    expect_wire_form<LoginReply>(LoginInfo{.discord = true, .invite_only = true, .max_characters = 200},
                                 {2, 1, 0, 1, 200});
    // No variant number comes first, and the middle string is a default, since the initialiser
    // does not name it.
    expect_wire_form<WorldEnter>({.ticket = "t", .locale = "en"}, {1, 't', 5, 'g', 'o', 'd', 'o', 't', 2, 'e', 'n'});
}

TEST(Messages, ARefusalNamesTheInnermostCause) {
    // 0x31 is 49, one past the last ServerMsg variant, 48.
    EXPECT_EQ(refusal<ServerMsg>({0x31}), "no ServerMsg variant 49");
    EXPECT_EQ(refusal<ServerMsg>({0x30, 5, 0, 2}), "invalid flag byte 2");
    // Message 0x12 is complete after one more byte, which leaves three over.
    EXPECT_EQ(refusal<ServerMsg>({0x12, 0, 0, 0, 0}), "3 bytes after the message");
    // The same message 0x12 with its number padded to two bytes, 0x92 and 0, which a varint
    // allows.
    EXPECT_EQ(refusal<ServerMsg>({0x92, 0, 0}), "accepted");
    EXPECT_EQ(refusal<ServerMsg>({26, 1, 2, 0}), "no ChannelKind variant 2");
    EXPECT_EQ(refusal<ServerMsg>({36, 1, 4}), "no CreatureAct variant 4");
    EXPECT_EQ(refusal<ServerMsg>({40, 1, 0, 2}), "no CombatTarget variant 2");
    // Held is slot 6, so 7 is the first number refused, and the error names the slot, not the
    // messages around it.
    EXPECT_EQ(refusal<ServerMsg>({7, 1, 1, 0, 1, 0, 1, 7, 0}), "no EquipSlot variant 7");
    EXPECT_EQ(refusal<LoginReply>({7}), "no LoginReply variant 7");
    EXPECT_EQ(refusal<LoginReply>({2, 1, 2, 0, 3}), "invalid flag byte 2");
    EXPECT_EQ(refusal<LoginReply>({2, 1, 0}), "message ends too soon");
    EXPECT_EQ(refusal<LoginReply>({5, 2, 0, 0, 0}), "no Credential variant 2");
}

// The bytes must be a valid encoding, since value() is taken at once. Every proper prefix is then
// tried, the empty one included.
template <class Message>
void expect_whole_or_refused(const Bytes& bytes) {
    EXPECT_EQ(bytes_of(wire::from_bytes<Message>(bytes).value()), bytes);
    for (auto cut = bytes.begin(); cut != bytes.end(); ++cut) {
        // A copy, so that the sanitizer sees a read beyond the cut.
        const auto part = wire::from_bytes<Message>(Bytes(bytes.begin(), cut));
        ASSERT_FALSE(part);
        // A cut can end a field early or leave a length larger than the rest. Any other error
        // would mean that the missing bytes were misread as something else.
        ASSERT_TRUE(part.error().kind == WireError::TooShort || part.error().kind == WireError::BadLength);
    }
}

template <class Message>
void expect_every_case_whole_or_refused(std::size_t cases) {
    // Compares the count with the variant itself, so a new message fails here until the number in
    // the test is raised.
    ASSERT_EQ(std::variant_size_v<typename Message::Variant>, cases);
    server::Arbitrary arbitrary(cases);
    // The remainder walks through the variants in turn, which gives ten samples of each.
    for (std::size_t sample = 0; sample < 10 * cases; ++sample) {
        const Bytes bytes = bytes_of(arbitrary.message<Message>(sample % cases));
        // One byte is enough to compare, because the number of a variant stays below 128 and its
        // varint is that byte.
        ASSERT_EQ(bytes.front(), sample % cases);
        expect_whole_or_refused<Message>(bytes);
    }
}

TEST(Messages, EveryOneSurvivesTheWireAndNoTruncationDoes) {
    expect_every_case_whole_or_refused<ClientMsg>(56);
    expect_every_case_whole_or_refused<ServerMsg>(49);
    expect_every_case_whole_or_refused<LoginRequest>(11);
    expect_every_case_whole_or_refused<LoginReply>(7);
    expect_whole_or_refused<WorldEnter>(bytes_of(WorldEnter{.ticket = "ticket", .locale = "en"}));
}

TEST(Messages, TheDiagnosticFormShowsEverythingButTokens) {
    // The quote in the name shows that the text form escapes it, as \" in the expected string.
    const CharacterEntry entry{
        {1, "A\"", 2}, {.features = {.build = 95}, .worn = {{EquipSlot::Head, ItemKind::Cap, 3}}}, "kingsford"};
    // Each "secret" stands in a field that the expected text leaves out altogether, and a Signup
    // credential shrinks to its name. Variants without fields print as the bare name, and those
    // that wrap a struct print both names, as in Info(LoginInfo { ... }).
    const std::pair<LoginReply, const char*> cases[] = {
        {LoginReply::Waiting{}, "Waiting"},
        {LoginReply::SignedOut{}, "SignedOut"},
        {LoginReply::Failed{ErrorCode::Busy}, "Failed { code: Busy }"},
        {LoginInfo{true, false, true, 200},
         "Info(LoginInfo { discord: true, guests: false, invite_only: true, max_characters: 200 })"},
        {WorldTicket{"secret", "w:1", "secret", {1, "A", 2}},
         R"(Ticket(WorldTicket { world: "w:1", character: CharacterInfo { id: 1, name: "A", coins: 2 } }))"},
        {DiscordLink{"secret", "u", "c", 9}, R"(DiscordLink(DiscordLink { url: "u", code: "c", ttl_s: 9 }))"},
        {Account{Credential::Signup{"secret"}, {entry}, "B"},
         R"(Account(Account { who: Signup, characters: [CharacterEntry { info: CharacterInfo { id: 1, name: "A\"", )"
         "coins: 2 }, look: Appearance { skin: 0, hair_style: 0, hair_color: 0, beard_style: 0, face_style: 0, "
         "eye_color: 0, body_frame: 0, build: 95, height: 0, hair: 0, brows: 0, nose: 0, mouth: 0, "
         R"(worn: [Worn { slot: Head, kind: Cap, color: 3 }] }, map: "kingsford" }], suggested_name: "B" }))"},
    };
    for (const auto& [reply, form] : cases) EXPECT_EQ(diagnostic_form(reply), form);
}

}  // namespace
}  // namespace ithmoor::protocol
