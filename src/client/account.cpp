/*
 * Turns each call into a `LoginRequest` and runs it on its own thread, whose `Worker` sends the
 * tagged outcome into a channel that `next_reply` empties. Requests that fail a local check take a
 * short cut through `refuse` into the same channel, so callers see one stream of replies.
 * `set_server` has to succeed before a request can reach a server.
 */
#include "client/account.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "base/numeric.h"
#include "base/text.h"
#include "base/thread.h"
#include "client/choices.h"
#include "net/address.h"
#include "net/login.h"

namespace ithmoor::client::account {
namespace {

using protocol::Credential;
using protocol::ErrorCode;
using protocol::LoginReply;
using protocol::LoginRequest;

/// The server holds this request open while the player confirms in a browser.
constexpr std::chrono::seconds LINK_TIMEOUT{40};

/// One request, with all that its thread needs.
struct Worker {
    // The worker holds its own copies and no pointer to `Requests`, so it can outlive that object,
    // and a later `set_server` doesn't redirect a request under way.
    Requests::Exchange exchange;
    Sender<Reply> reply_sender;
    std::string address;
    LoginRequest request;
    std::chrono::seconds timeout;
    Tag tag;

    void operator()() const { reply_sender.send({tag, outcome()}); }

    /// A script is waiting for this reply, so even a fault must become one.
    [[nodiscard]] Result<LoginReply> outcome() const {
        if (address.empty()) return fail("no server chosen");
        try {
            return exchange(address, request, timeout);
        } catch (const std::exception& fault) {
            return fail("internal fault: {}", fault.what());
        }
    }
};

}  // namespace

Requests::Requests() : Requests([](const auto&... arguments) { return net::exchange(arguments...); }) {}

Requests::Requests(Exchange exchange) : exchange_(std::move(exchange)) {}

Result<> Requests::set_server(std::string_view url, std::string_view locale) {
    // Kept in a local until it is known to be good, so a refused URL leaves both the old address
    // and the old locale.
    auto address = net::login_address(url);
    if (!address) return error_of(address);
    server_address_ = *std::move(address);
    // "pt-PT" and "pt" both become "pt-BR"; whatever else comes in, even an empty locale, becomes
    // "en".
    locale_ = locale.starts_with("pt") ? "pt-BR" : "en";
    return {};
}

void Requests::info(Tag tag) const { ask(tag, LoginRequest::Info{}); }

void Requests::discord_start(Tag tag) const { ask(tag, LoginRequest::DiscordStart{}); }

void Requests::discord_wait(Tag tag, std::string wait) const {
    ask(tag, LoginRequest::DiscordWait{std::move(wait)}, LINK_TIMEOUT);
}

void Requests::characters(Tag tag, std::string session) const {
    ask(tag, LoginRequest::Characters{std::move(session)});
}

void Requests::enter(Tag tag, std::string session, std::int64_t character) const {
    // The caller's number has 64 bits and the request's 32. A plain cast would turn 4294967297
    // into 1, another character's id; here it ends as `NotFound` without a thread.
    const auto id = if_fits<std::uint32_t>(character);
    if (!id) return refuse(tag, ErrorCode::NotFound);
    ask(tag, LoginRequest::Enter{std::move(session), *id});
}

void Requests::create(Tag tag, std::string_view kind, std::string token, const NewCharacter& character) const {
    Credential credential = kind == "signup" ? Credential(Credential::Signup{std::move(token)})
                                             : Credential(Credential::Session{std::move(token)});
    ask_to_create(tag, LoginRequest::Create{.credential = std::move(credential)}, character);
}

void Requests::guest(Tag tag, const NewCharacter& character) const {
    ask_to_create(tag, LoginRequest::Guest{}, character);
}

void Requests::delete_character(Tag tag, std::string session, std::int64_t character, std::string confirm_name) const {
    const auto id = if_fits<std::uint32_t>(character);
    if (!id) return refuse(tag, ErrorCode::NotFound);
    ask(tag, LoginRequest::DeleteCharacter{std::move(session), *id, std::move(confirm_name)});
}

void Requests::sign_out(Tag tag, std::string session) const { ask(tag, LoginRequest::SignOut{std::move(session)}); }

std::optional<Reply> Requests::next_reply() {
    // Threads finish in any order, so replies are matched to requests by tag, not by position.
    // None means only that nothing is waiting now.
    auto reply = replies_.receiver.try_receive();
    if (!reply) return std::nullopt;
    return *std::move(reply);
}

template <class Request>
void Requests::ask_to_create(Tag tag, Request request, const NewCharacter& character) const {
    const auto skills = skills_from(character.skills);
    if (!skills) return refuse(tag, ErrorCode::InvalidSkills);
    // A reference into `request`, so the fields must be filled before the move at the end.
    protocol::CharacterSignup& signup = request.signup;
    signup.name = character.name;
    signup.locale = locale_;
    signup.invite = unless_empty(character.invite);
    signup.choices = character.choices;
    for (const protocol::SkillKind skill : *skills) signup.skills.push_back(static_cast<std::uint8_t>(skill));
    ask(tag, std::move(request));
}

void Requests::ask(Tag tag, LoginRequest request, std::chrono::seconds timeout) const {
    // The request is moved into the worker, while the exchange, sender and address are copied
    // because later requests need them.
    const auto started = start_thread(
        "account-request", Worker{exchange_, replies_.sender, server_address_, std::move(request), timeout, tag});
    // Without a thread no reply would ever arrive for this tag, so the caller has to learn of it
    // at once.
    if (!started) throw std::runtime_error("can't start a thread: " + started.error());
}

void Requests::refuse(Tag tag, ErrorCode code) const {
    // The refusal is a reply that says `Failed`, not an error text, so callers handle it like a
    // server's answer. It is sent from the calling thread and can be read as soon as the request
    // method returns.
    replies_.sender.send({tag, LoginReply(LoginReply::Failed{code})});
}

}  // namespace ithmoor::client::account
