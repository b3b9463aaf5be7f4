/*
 * Lets scripts send account requests and collect the answers later. The functions that take a tag
 * hand their work to the node's Requests and return nothing themselves; process later emits done
 * with a tag and the result as a dictionary. Name checks, skill checks and previews are instead
 * worked out from the arguments and returned directly. Scripts reach these functions through the
 * names that bind gives them, so a new one has to be added there too.
 */
#include "godot_client/ithmoor_account.h"

#include <cstdint>
#include <string>
#include <utility>

#include "client/catalogues.h"
#include "client/choices.h"
#include "godot_client/account_replies.h"
#include "godot_client/appearance.h"
#include "godot_client/client_values.h"
#include "world/items.h"

namespace ithmoor::godot_client {
namespace {

using client::account::NewCharacter;
using client::account::Tag;
using engine::Dictionary;
using engine::PackedStringArray;
using Account = IthmoorAccount;

// The tag is what ties a result to its request, so a script with several requests open can tell
// them apart.
constexpr engine::Signal<Tag, Dictionary> DONE{"done", {"tag", "result"}};

// Shared by create, guest, preview and valid, so what is previewed or checked is read by the same
// rules as what is sent.
protocol::CharacterCustomization read(const Dictionary& choices) {
    return client::account::choices_from_dict(DictionaryReader(choices));
}

std::string set_server(Account& self, std::string_view url, std::string_view locale) {
    // An empty string tells the script that the call succeeded; otherwise it gets the error text.
    const Result<> outcome = self.requests().set_server(url, locale);
    return outcome ? "" : outcome.error();
}

std::string_view server(const Account& self) { return self.requests().server(); }

void info(const Account& self, Tag tag) { self.requests().info(tag); }

void discord_start(const Account& self, Tag tag) { self.requests().discord_start(tag); }

void discord_wait(const Account& self, Tag tag, std::string wait) {
    self.requests().discord_wait(tag, std::move(wait));
}

void characters(const Account& self, Tag tag, std::string session) {
    self.requests().characters(tag, std::move(session));
}

void enter(const Account& self, Tag tag, std::string session, std::int64_t character) {
    self.requests().enter(tag, std::move(session), character);
}

void create(const Account& self, Tag tag, std::string_view kind, std::string token, std::string name,
            std::string invite, const Dictionary& choices, const PackedStringArray& skills) {
    // The name and the invite are moved from here, so they must not be used after this line.
    const NewCharacter character{std::move(name), std::move(invite), read(choices), texts_of(skills)};
    self.requests().create(tag, kind, std::move(token), character);
}

void guest(const Account& self, Tag tag, std::string name, std::string invite, const Dictionary& choices,
           const PackedStringArray& skills) {
    self.requests().guest(tag, {std::move(name), std::move(invite), read(choices), texts_of(skills)});
}

void delete_character(const Account& self, Tag tag, std::string session, std::int64_t character,
                      std::string confirm_name) {
    self.requests().delete_character(tag, std::move(session), character, std::move(confirm_name));
}

void sign_out(const Account& self, Tag tag, std::string session) { self.requests().sign_out(tag, std::move(session)); }

engine::Variant skill_catalog(const Account& /*self*/) { return to_array(client::bridge::skill_catalog()); }

// Skills cross to scripts as names, the same form in which create, guest and valid_skills take
// them back.
PackedStringArray default_skills(const Account& /*self*/) {
    return PackedStringArray::from(protocol::DEFAULT_SKILLS, [](auto skill) { return engine::String(name_of(skill)); });
}

bool valid_skills(const Account& /*self*/, const PackedStringArray& skills) {
    return client::account::valid_skills(texts_of(skills));
}

// Passes an empty initialiser, so the dictionary holds the choices' own default values.
Dictionary defaults(const Account& /*self*/) { return to_dictionary(client::account::choices_to_dict({})); }

// Reads the choices as create does and derives the look from them on the spot, without sending a
// request.
Dictionary preview(const Account& /*self*/, const Dictionary& choices) {
    return appearance::to_dict(world::items::customized_look(read(choices)));
}

bool valid(const Account& /*self*/, const Dictionary& choices) {
    return world::items::valid_customization(read(choices));
}

Dictionary check_name(const Account& /*self*/, std::string_view name) {
    return to_dictionary(client::account::check_name(name));
}

}  // namespace

// Each list names a function's arguments after self, in the order of its parameters; a function
// without any has no list.
void IthmoorAccount::bind(engine::Binder<IthmoorAccount> account) {
    account.method<set_server>("set_server", {"url", "locale"});
    account.method<server>("server");
    account.method<info>("info", {"tag"});
    account.method<discord_start>("discord_start", {"tag"});
    account.method<discord_wait>("discord_wait", {"tag", "wait"});
    account.method<characters>("characters", {"tag", "session"});
    account.method<enter>("enter", {"tag", "session", "character"});
    account.method<create>("create", {"tag", "kind", "token", "name", "invite", "choices", "skills"});
    account.method<guest>("guest", {"tag", "name", "invite", "choices", "skills"});
    account.method<delete_character>("delete_character", {"tag", "session", "character", "confirm_name"});
    account.method<sign_out>("sign_out", {"tag", "session"});
    account.method<skill_catalog>("skill_catalog");
    account.method<default_skills>("default_skills");
    account.method<valid_skills>("valid_skills", {"skills"});
    account.method<defaults>("defaults");
    account.method<preview>("preview", {"choices"});
    account.method<valid>("valid", {"choices"});
    account.method<check_name>("check_name", {"name"});
    account.signals(DONE);
}

// Asks for the next reply again after each emit instead of counting them first, which is how a
// reply that a handler brings about still goes out in the same call. The loop ends when nothing is
// waiting. Until this runs, replies stay in requests_.
void IthmoorAccount::process(double /*delta_seconds*/) {
    while (const auto reply = requests_.next_reply()) emit(DONE, reply->tag, account::reply_to_dict(reply->outcome));
}

}  // namespace ithmoor::godot_client
