#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/channel.h"
#include "base/result.h"
#include "protocol/login.h"

namespace ithmoor::client::account {

/// The caller's own number for a request, which comes back with the reply.
using Tag = std::int64_t;

struct Reply {
    Tag tag = 0;
    Result<protocol::LoginReply> outcome;
};

/// What the character creator has settled on.
struct NewCharacter {
    std::string name;
    std::string invite;  ///< Empty for none.
    protocol::CharacterCustomization choices;
    std::vector<std::string> skills;
};

/// Puts questions to a login server. Each runs on a thread of its own, returns at once and leads to exactly one reply;
/// a request that cannot be right is refused here, as the server would refuse it. Nothing is remembered between
/// requests: the tokens that replies carry come back only through the caller.
///
/// Requests throw when no thread can be started. Destroying this neither waits for them nor stops them.
class Requests {
public:
    using Exchange = std::function<Result<protocol::LoginReply>(
        const std::string& address, const protocol::LoginRequest& request, std::chrono::seconds timeout)>;

    /// On the real network.
    Requests();
    /// Each request's thread gets a copy of `exchange`.
    explicit Requests(Exchange exchange);

    /// For the requests to come. Changes nothing when the address is refused.
    Result<> set_server(std::string_view url, std::string_view locale);

    /// As host:port; empty until one is set.
    [[nodiscard]] const std::string& server() const { return server_address_; }

    void info(Tag tag) const;
    void discord_start(Tag tag) const;
    void discord_wait(Tag tag, std::string wait) const;
    void characters(Tag tag, std::string session) const;
    void enter(Tag tag, std::string session, std::int64_t character) const;
    /// The token is a sign-up's when `kind` is "signup", and otherwise a session's.
    void create(Tag tag, std::string_view kind, std::string token, const NewCharacter& character) const;
    void guest(Tag tag, const NewCharacter& character) const;
    void delete_character(Tag tag, std::string session, std::int64_t character, std::string confirm_name) const;
    void sign_out(Tag tag, std::string session) const;

    /// In order of arrival, without waiting.
    [[nodiscard]] std::optional<Reply> next_reply();

private:
    static constexpr std::chrono::seconds REPLY_TIMEOUT{10};

    void ask(Tag tag, protocol::LoginRequest request, std::chrono::seconds timeout = REPLY_TIMEOUT) const;
    void refuse(Tag tag, protocol::ErrorCode code) const;

    /// Fills in the fields that a guest's request and an account's share.
    template <class Request>
    void ask_to_create(Tag tag, Request request, const NewCharacter& character) const;

    Exchange exchange_;
    Channel<Reply> replies_ = Channel<Reply>::open();
    std::string server_address_;
    std::string locale_ = "en";
};

}  // namespace ithmoor::client::account
