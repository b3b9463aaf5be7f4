/*
 * Drives the account node as a game's login screen would, with a test server at the other end. A
 * call names a tag, the node sends a request, the test's server answers it, and the result comes
 * back as a `done` signal with that tag while the host runs frames. The tests follow this path
 * from choosing a server to entering the world, and check refusals made without the server,
 * freeing the node in mid-request, and the helpers for creating a character. The signal log must
 * be emptied between steps, which await_done does by taking it.
 */
#include "godot_client/client_fixture.h"

namespace ithmoor::host {
namespace {

using namespace protocol;
using testing::IsEmpty;

class AccountNode : public ClientFixture {
protected:
    // Godot processes a node only while it is in the tree. The body runs after the members below
    // are made, so the signals are already being recorded.
    AccountNode() { account.add_to_tree(); }

    // An empty string from set_server means that the address was accepted; otherwise it is the
    // message to show.
    void choose_server() { ASSERT_EQ(account.call("set_server", server.address(), "pt"), ""); }

    /// The result of the next `done`, which must bear this tag.
    Value await_done(std::int64_t tag) {
        EXPECT_TRUE(host.run_until([&] { return !replies.all().empty(); }));
        // Taking the replies empties the log, so the next wait cannot be satisfied by an old
        // signal. at(0) throws if the wait ended with nothing.
        const Array arguments = replies.take().at(0).arguments;
        EXPECT_EQ(arguments[0], tag);
        return arguments[1];
    }

    // Declared before replies, which is initialised from it.
    const Object account = host.create("IthmoorAccount");
    const SignalLog replies = account.record_signals();
};

TEST_F(AccountNode, ListsItsMethodsAndItsSignal) {
    const ClassInfo& info = host.class_info("IthmoorAccount");
    // The common end of the signatures of "create" and "guest", closing bracket included.
    const std::string new_character = "name: String, invite: String, choices: Dictionary, skills: PackedStringArray)";
    EXPECT_EQ(info.method_signatures(),
              (Lines{
                  "set_server(url: String, locale: String) -> String",
                  "const server() -> String",
                  "const info(tag: int)",
                  "const discord_start(tag: int)",
                  "const discord_wait(tag: int, wait: String)",
                  "const characters(tag: int, session: String)",
                  "const enter(tag: int, session: String, character: int)",
                  "const create(tag: int, kind: String, token: String, " + new_character,
                  "const guest(tag: int, " + new_character,
                  "const delete_character(tag: int, session: String, character: int, confirm_name: String)",
                  "const sign_out(tag: int, session: String)",
                  "const skill_catalog() -> Variant",
                  "const default_skills() -> PackedStringArray",
                  "const valid_skills(skills: PackedStringArray) -> bool",
                  "const defaults() -> Dictionary",
                  "const preview(choices: Dictionary) -> Dictionary",
                  "const valid(choices: Dictionary) -> bool",
                  "const check_name(name: String) -> Dictionary",
              }));
    EXPECT_EQ(info.signal_signatures(), Lines{"done(tag: int, result: Dictionary)"});
}

TEST_F(AccountNode, LeadsFromChoosingAServerIntoTheWorld) {
    // With no server chosen the call itself still succeeds, and the error arrives through `done`
    // like any other result.
    account.call("info", 7);
    EXPECT_EQ(await_done(7).text(), R"({ "kind": &"error", "code": &"network", "message": "no server chosen" })");
    choose_server();
    EXPECT_EQ(account.call("set_server", "a/b", "en"), R"(not a server address (host or host:port): "a/b")");
    // The refused address has not displaced the one chosen before.
    EXPECT_EQ(account.call("server"), server.address());

    // Only the skin is given, so the requests below must carry defaults for the rest, such as a
    // build of 95.
    const Value choices = Dictionary{{"skin", 4}};
    const Value skills = PackedStringArray{"Magery"};
    // Each row is one exchange: the method and its arguments, the request that the server must
    // receive, the reply that it sends, and how the result's text must begin. The locale "pt" from
    // set_server goes out as "pt-BR", and the skill "Magery" as 26. "discord_wait" appears twice,
    // first still waiting and then with an account.
    const struct {
        const char* method;
        Array arguments;
        LoginRequest request;
        LoginReply reply;
        const char* result;
    } steps[] = {
        {"info",
         {1},
         LoginRequest::Info{},
         LoginInfo{true, false, true, 3},
         R"({ "kind": &"info", "discord": true, "guests": false, "invite_only": true, "max_characters": 3 })"},
        {"guest",
         {1, "Ann", "", choices, skills},
         LoginRequest::Guest{{"Ann", "pt-BR", {}, {{.features = {.skin = 4, .build = 95}}}, {26}}},
         LoginReply::Failed{ErrorCode::NameTaken},
         R"({ "kind": &"error", "code": &"NameTaken", "message": "refused by the server" })"},
        {"discord_start",
         {1},
         LoginRequest::DiscordStart{},
         DiscordLink{"w", "u", "c", 60},
         R"({ "kind": &"link", "wait": "w", "url": "u", "code": "c", "ttl_s": 60 })"},
        {"discord_wait", {1, "w"}, LoginRequest::DiscordWait{"w"}, LoginReply::Waiting{}, R"({ "kind": &"waiting" })"},
        {"discord_wait",
         {1, "w"},
         LoginRequest::DiscordWait{"w"},
         Account{Credential::Signup{"t"}, {}, "Ann"},
         R"({ "kind": &"account", "session": "", "signup": "t", "suggested_name": "Ann", "characters": [] })"},
        {"create",
         {1, "signup", "t", "Ann", "i", choices, skills},
         LoginRequest::Create{Credential::Signup{"t"},
                              {"Ann", "pt-BR", "i", {{.features = {.skin = 4, .build = 95}}}, {26}}},
         WorldTicket{"p", "w", "s", {0xFFFFFFFF, "Ann", 9}},
         R"({ "kind": &"ticket", "ticket": "p", "world": "w", "session": "s", "character_id": 4294967295, )"
         R"("name": "Ann", "coins": 9 })"},
        {"characters",
         {1, "s"},
         LoginRequest::Characters{"s"},
         Account{Credential::Session{"s"}, {{{2, "Ann", 9}, {.features = {.skin = 4}}, "yard"}}},
         R"({ "kind": &"account", "session": "s", "signup": "", "suggested_name": "", "characters": )"
         R"([{ "id": 2, "name": "Ann", "coins": 9, "map": "yard", "look": { "skin": 4, )"},
        {"delete_character",
         {1, "s", 2, "Ann"},
         LoginRequest::DeleteCharacter{"s", 2, "Ann"},
         LoginReply::Waiting{},
         R"({ "kind": &"waiting" })"},
        {"sign_out", {1, "s"}, LoginRequest::SignOut{"s"}, LoginReply::SignedOut{}, R"({ "kind": &"signed_out" })"},
    };
    for (const auto& [method, arguments, request, reply, result] : steps) {
        ASSERT_FALSE(account.try_call_with(method, arguments).failed());
        // answer_login sends the reply and hands back the request it answered, so a single line
        // covers both directions.
        EXPECT_EQ(server.answer_login(reply), request) << method;
        // Only the beginning is compared, because the row for "characters" stops after the first
        // entry of the look.
        EXPECT_THAT(await_done(1).text(), testing::StartsWith(result));
    }

    account.call("enter", 2, "s", 5);
    EXPECT_EQ(server.answer_login(server.ticket()), LoginRequest(LoginRequest::Enter{"s", 5}));
    // The result of "enter" goes to the client just as it came, so its keys have to be those that
    // start_ticket reads.
    client.call("start_ticket", server.address(), await_done(2), "en");
    world = server.accept();
    // The world must be shown the very ticket that the login server issued.
    EXPECT_EQ(world->receive<WorldEnter>().ticket, server.ticket().ticket);
    world->send(ServerMsg(ServerMsg::Welcome{}));
    await("welcomed");
}

TEST_F(AccountNode, DeliversARefusalMadeInAHandlerInTheSameFrame) {
    // The handler for the first refusal makes a second call, refused in turn because skill names
    // are case-sensitive.
    account.connect("done", [&](std::span<const Value> arguments) {
        if (arguments[0] == 1) account.call("guest", 2, "Ann", "", Dictionary{}, PackedStringArray{"magery"});
    });
    // No server is chosen in this test, yet the code is NotFound: a negative character id is
    // refused before a server is needed.
    account.call("enter", 1, "s", -1);
    // Even a refusal known at once waits for the next frame, so a caller never gets `done` from
    // inside its own call.
    EXPECT_THAT(replies.all(), IsEmpty());
    host.run_frame();
    // Both replies must come out of the single frame above, the second having been made while the
    // first was delivered.
    ASSERT_EQ(replies.all().size(), 2);
    EXPECT_EQ(replies.of("done")[0][1]["code"], "NotFound"_name);
    EXPECT_EQ(replies.of("done")[1][1]["code"], "InvalidSkills"_name);
}

TEST_F(AccountNode, MayBeFreedWithARequestInFlight) {
    choose_server();
    // The first `done` frees the node that is emitting it.
    account.connect("done", [&](std::span<const Value> /*arguments*/) { account.free(); });
    account.call("info", 1);
    // Accepting now ensures that request 1 is really under way when the node goes.
    server::Peer login = server.accept();
    // Two refusals wait for the same frame. The first frees the node, so the second must not be
    // delivered.
    account.call("enter", 2, "s", -1);
    account.call("enter", 3, "s", -1);
    host.run_frame();
    ASSERT_FALSE(account.is_alive());

    EXPECT_EQ(login.receive<LoginRequest>(), LoginRequest(LoginRequest::Info{}));
    login.send(LoginReply(LoginInfo{}));
    // The server's reply finds no node, and the connection must still be closed in the end.
    login.await_close();
    host.run_frame();
    // Still the one refusal: neither the other one nor the late reply has come through.
    EXPECT_EQ(replies.all().size(), 1);
}

TEST_F(AccountNode, ServesTheCharacterCreator) {
    const Value defaults = account.call("defaults");
    EXPECT_EQ(defaults.text(),
              R"({ "skin": 1, "hair_style": 0, "hair_color": 0, "beard_style": 0, "face_style": 0, "eye_color": 0, )"
              R"("body_frame": 0, "build": 95, "height": 0, "hair": 0, "brows": 0, "nose": 0, "mouth": 0, )"
              R"("top": &"WorkJacket", "trousers": &"CargoPants", "shoes": &"Sneakers", "bag": &"Backpack", )"
              R"("top_color": 4540749, "trousers_color": 4804955, "shoes_color": 4408131, "bag_color": 4146248 })");
    EXPECT_EQ(account.call("valid", defaults), true);
    // Jeans are a known garment, but not a top.
    EXPECT_EQ(account.call("valid", Dictionary{{"top", "Jeans"}}), false);
    // No choices at all still gives a dressed figure, as the defaults fill in.
    EXPECT_EQ(account.call("preview", Dictionary{})["worn"].size(), 5);

    EXPECT_EQ(account.call("skill_catalog"), client.call("skill_catalog"));
    EXPECT_EQ(account.call("default_skills").texts(), (Lines{"Wrestling", "Magery", "Healing"}));
    EXPECT_EQ(account.call("valid_skills", account.call("default_skills")), true);
    // A skill may not be picked twice, and the next line shows that the spelling must match
    // exactly.
    EXPECT_EQ(account.call("valid_skills", PackedStringArray{"Wrestling", "Wrestling", "Magery"}), false);
    EXPECT_EQ(account.call("valid_skills", PackedStringArray{"wrestling", "Healing", "Magery"}), false);

    // Spaces and the exclamation mark are dropped before the name is judged: " Ann! " becomes
    // "Ann" and passes, while "A!" is refused and gives back an empty name.
    EXPECT_EQ(account.call("check_name", " Ann! ").text(), R"({ "ok": true, "name": "Ann" })");
    EXPECT_EQ(account.call("check_name", "A!").text(), R"({ "ok": false, "name": "" })");
}

TEST_F(AccountNode, HandsEveryFeatureOnUnderItsOwnName) {
    // Every feature gets a different number, so two that were swapped on the way would show in the
    // text.
    const Dictionary choices{{"skin", 1},       {"hair_style", 2}, {"hair_color", 3}, {"beard_style", 4},
                             {"face_style", 5}, {"eye_color", 6},  {"body_frame", 7}, {"build", 8},
                             {"height", 9},     {"hair", 10},      {"brows", 11},     {"nose", 12},
                             {"mouth", 13}};
    const Object builder = host.create("IthmoorToon");
    const Value look = account.call("preview", choices);
    // The look is read back through the figure builder, whose key spells out each feature.
    EXPECT_THAT(builder.call("far_only", look, "")["key"].as<std::string>(),
                testing::StartsWith("Look { skin: 1, hair_style: 2, hair_color: 3, beard_style: 4, face_style: 5, "
                                    "eye_color: 6, body_frame: 7, build: 8, height: 9, hair: 10, brows: 11, nose: 12, "
                                    "mouth: 13, worn: ["));
}

TEST_F(AccountNode, ReadsOnlyTheChoicesThatItCanUse) {
    choose_server();
    // Numbers out of range go to the nearest limit: -5 becomes 0, 300 becomes 255 and 0x1000000
    // becomes 0xFFFFFF. Values of another type, such as 2.0, "2" and true, are passed over, as are
    // a cap for shoes and the unknown "satchel", so those keep their defaults. Keys and values may
    // be either String or StringName.
    const Value choices = Dictionary{
        {"skin", -5},
        {"hair"_name, 300},
        {"nose", 2.0},
        {"mouth", "2"},
        {"brows", true},
        {"top", "Hoodie"},
        {"trousers", "Jeans"_name},
        {"shoes", "Cap"},
        {"bag", "satchel"},
        {"top_color", -1},
        {"shoes_color", 0x1000000},
    };
    // The empty name and the empty list of skills do not stop the request here, so the choices can
    // be seen as the server gets them.
    account.call("guest", 1, "", "", choices, PackedStringArray{});
    const CharacterCustomization expected{.features = {.skin = 0, .build = 95, .hair = 255},
                                          .top = ItemKind::Hoodie,
                                          .trousers = ItemKind::Jeans,
                                          .top_color = 0,
                                          .shoes_color = 0xFFFFFF};
    EXPECT_EQ(server.answer_login(LoginReply::Waiting{}).as<LoginRequest::Guest>()->signup.choices, expected);
    EXPECT_EQ(choices.size(), 11) << "reading must not insert";
}

}  // namespace
}  // namespace ithmoor::host
