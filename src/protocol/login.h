#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/character.h"
#include "protocol/enums.h"
#include "protocol/schema.h"

namespace ithmoor::protocol {

struct CredentialCases {
    struct Session {
        std::string token;
        static auto fields(auto& self) { return std::tie(self.token); }
    };

    /// For a linked account that has no character yet.
    struct Signup {
        std::string token;
        static auto fields(auto& self) { return std::tie(self.token); }
    };

    using Any = OneOf<Session, Signup>;
};

/// The token that proves whose account it is.
struct Credential : CredentialCases, CredentialCases::Any {
    using Any::Any;
    static constexpr std::string_view TYPE_NAME = "Credential";

    [[nodiscard]] const std::string& token() const;
};

/// The pass with which one character enters the world.
struct WorldTicket {
    std::string ticket;
    std::string world;    ///< The world server, as host:port.
    std::string session;  ///< The token that resumes this account later.
    CharacterInfo character;
    static auto fields(auto& self) { return std::tie(self.ticket, self.world, self.session, self.character); }
};

/// The ways of signing up that a server offers.
struct LoginInfo {
    bool discord = false;
    bool guests = false;
    bool invite_only = false;
    std::uint8_t max_characters = 0;
    static auto fields(auto& self) {
        return std::tie(self.discord, self.guests, self.invite_only, self.max_characters);
    }
};

struct DiscordLink {
    std::string wait;  ///< The token for `LoginRequest::DiscordWait`.
    std::string url;
    std::string code;
    std::uint32_t ttl_s = 0;
    static auto fields(auto& self) { return std::tie(self.wait, self.url, self.code, self.ttl_s); }
};

struct CharacterEntry {
    CharacterInfo info;
    Appearance look;
    std::string map;
    static auto fields(auto& self) { return std::tie(self.info, self.look, self.map); }
};

struct Account {
    Credential who;
    std::vector<CharacterEntry> characters;
    std::string suggested_name;
    static auto fields(auto& self) { return std::tie(self.who, self.characters, self.suggested_name); }
};

/// What signing up a new character asks for, whoever signs up.
struct CharacterSignup {
    std::string name;
    std::string locale;
    std::optional<std::string> invite;
    std::optional<CharacterCustomization> choices;
    std::vector<std::uint8_t> skills;  ///< The numbers of the starting `SkillKind`s.
    static auto fields(auto& self) { return std::tie(self.name, self.locale, self.invite, self.choices, self.skills); }
};

struct LoginRequestCases {
    struct Guest {
        CharacterSignup signup;
        static auto fields(auto& self) { return std::tie(self.signup); }
    };

    struct Resume {
        std::string session;
        static auto fields(auto& self) { return std::tie(self.session); }
    };

    /// Only holds its tag: this client never sends it.
    struct ByteList {
        std::vector<std::uint8_t> bytes;
        static auto fields(auto& self) { return std::tie(self.bytes); }
    };

    struct Info : NoFields {};

    struct DiscordStart : NoFields {};

    struct DiscordWait {
        std::string wait;
        static auto fields(auto& self) { return std::tie(self.wait); }
    };

    struct Characters {
        std::string session;
        static auto fields(auto& self) { return std::tie(self.session); }
    };

    struct Create {
        Credential credential;
        CharacterSignup signup;
        static auto fields(auto& self) { return std::tie(self.credential, self.signup); }
    };

    struct Enter {
        std::string session;
        std::uint32_t character = 0;
        static auto fields(auto& self) { return std::tie(self.session, self.character); }
    };

    struct SignOut {
        std::string session;
        static auto fields(auto& self) { return std::tie(self.session); }
    };

    struct DeleteCharacter {
        std::string session;
        std::uint32_t character = 0;
        std::string confirm_name;
        static auto fields(auto& self) { return std::tie(self.session, self.character, self.confirm_name); }
    };

    using Any = OneOf<Guest, Resume, ByteList, Info, DiscordStart, DiscordWait, Characters, Create, Enter, SignOut,
                      DeleteCharacter>;
};

/// The one question of a login connection.
struct LoginRequest : LoginRequestCases, LoginRequestCases::Any {
    using Any::Any;
    static constexpr std::string_view TYPE_NAME = "LoginRequest";
};

struct LoginReplyCases {
    using Ticket = WorldTicket;
    using Info = LoginInfo;
    using DiscordLink = protocol::DiscordLink;
    using Account = protocol::Account;

    struct Failed {
        ErrorCode code{};
        static auto fields(auto& self) { return std::tie(self.code); }
    };

    /// The link has not been confirmed yet.
    struct Waiting : NoFields {};

    struct SignedOut : NoFields {};

    using Any = OneOf<Ticket, Failed, Info, DiscordLink, Waiting, Account, SignedOut>;
};

/// The one answer of a login connection.
struct LoginReply : LoginReplyCases, LoginReplyCases::Any {
    using Any::Any;
    static constexpr std::string_view TYPE_NAME = "LoginReply";
};

/// The reply written out for an error text, without any of its tokens.
[[nodiscard]] std::string diagnostic_form(const LoginReply& reply);

/// The first frame of a world connection.
struct WorldEnter {
    std::string ticket;
    std::string client = "godot";
    std::string locale;
    static auto fields(auto& self) { return std::tie(self.ticket, self.client, self.locale); }
};

}  // namespace ithmoor::protocol
