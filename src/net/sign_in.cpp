/*
 * Finds a ticket for the session by the cheapest way open: the configured one, then the saved
 * token, then a new guest. Progress goes out as `Status` events, while a failure that ends the
 * sign-in is returned. Only a new guest's token is written to the session file.
 */
#include "net/sign_in.h"

#include <algorithm>
#include <bit>

#include <unistd.h>

#include "base/utf8.h"
#include "net/address.h"
#include "net/login.h"

namespace ithmoor::net {
namespace {

using protocol::ErrorCode;
using protocol::LoginRequest;
using protocol::SkillKind;
using protocol::WorldTicket;

constexpr std::uint32_t GUEST_ATTEMPTS = 5;
constexpr std::uint32_t NAME_STEP = 40'503;
constexpr std::size_t NAME_STEM_CHARACTERS = 11;

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    // Steps by whole UTF-8 characters, so the cut never splits one.
    for (; count > 0 && !rest.empty(); --count) utf8::pop_front(rest);
    return text.substr(0, text.size() - rest.size());
}

/// Sixteen bits that differ between attempts, and between games started together.
std::uint32_t name_suffix(std::uint32_t attempt) {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder is below 1,000,000,000 and so fits 32 bits; a clock set before 1970 counts as
    // zero.
    const auto nanoseconds = static_cast<std::uint32_t>(std::max<std::int64_t>(now.count(), 0) % std::nano::den);
    // The rotation lifts the lowest three bits of the process number to bits 13 to 15, so
    // neighbouring processes differ within the mask.
    return (nanoseconds ^ std::rotl(static_cast<std::uint32_t>(getpid()), 13) ^ (attempt * NAME_STEP)) & 0xFFFF;
}

std::string guest_name(const std::string& wanted, std::uint32_t attempt) {
    if (attempt == 0 && !wanted.empty()) return wanted;
    // The stem and four hex digits make at most 15 characters: "Thunderstruck" with suffix a1b2
    // becomes "Thunderstrua1b2".
    const std::string_view stem = wanted.empty() ? "Godot" : first_characters(wanted, NAME_STEM_CHARACTERS);
    return fmt::format("{}{:04x}", stem, name_suffix(attempt));
}

Result<WorldTicket> sign_up_guest(std::string_view address, const Config& config, const Options& options) {
    LoginRequest::Guest guest{{.locale = config.locale, .invite = config.invite}};
    for (const SkillKind skill : protocol::DEFAULT_SKILLS) {
        guest.signup.skills.push_back(static_cast<std::uint8_t>(skill));
    }

    for (std::uint32_t attempt = 0;; ++attempt) {
        guest.signup.name = guest_name(config.name, attempt);
        const auto ticket = log_in(address, guest, options);
        if (ticket) return *ticket;
        // Only a taken name is worth another try. Attempts run from 0 to 4, so the fifth refusal
        // is returned.
        const bool retry = ticket.error().is_refusal(ErrorCode::NameTaken) && attempt + 1 < GUEST_ATTEMPTS;
        if (!retry) return tl::unexpected(ticket.error().text());
    }
}

}  // namespace

Result<WorldTicket> sign_in(const Config& config, const SessionFile& saved, const Sender<Event>& events,
                            const Options& options) {
    const auto address = login_address(config.server);
    if (!address) return error_of(address);
    if (config.ticket) return *config.ticket;

    if (const auto token = config.fresh ? std::nullopt : saved.load()) {
        events.send(Event::Status{"signing in with the saved session"});
        const auto ticket = log_in(*address, LoginRequest::Resume{*token}, options);
        if (ticket) return *ticket;
        // Only this refusal leads on to a new guest. After a timeout, say, the token may still be
        // good, and signing up would overwrite it.
        if (!ticket.error().is_refusal(ErrorCode::Unauthorized)) return tl::unexpected(ticket.error().text());
        events.send(Event::Status{"the saved session is gone"});
    }

    events.send(Event::Status{"creating a guest character"});
    auto ticket = sign_up_guest(*address, config, options);
    if (!ticket) return ticket;
    // A failed save is reported but doesn't end the session, since the ticket is already valid for
    // play.
    if (const auto stored = saved.save(ticket->session); !stored) {
        events.send(Event::Status{fmt::format("can't save the session: {}", stored.error())});
    }
    return ticket;
}

}  // namespace ithmoor::net
