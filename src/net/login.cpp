/*
 * Carries one login request and its reply over a connection that lives only as long as the call.
 * `exchange` returns any decoded reply, and `log_in` sorts it into a ticket, a refusal with its
 * code, or an error text, so that callers can react to a particular refusal.
 */
#include "net/login.h"

#include "net/connection.h"

namespace ithmoor::net {

using protocol::LoginReply;

Result<LoginReply> exchange(std::string_view address, const protocol::LoginRequest& request, Duration timeout,
                            const Options& options) {
    auto conn = open(address, options);
    if (!conn) return error_of(conn);
    // Set only now, so connecting and the handshake inside `open` still keep to the timeouts in
    // `options`.
    if (timeout > Duration::zero()) conn->set_read_timeout(timeout);
    if (auto sent = conn->send(request); !sent) return error_of(sent);
    return conn->expect<LoginReply>("login");
}

bool LoginFailure::is_refusal(protocol::ErrorCode code) const {
    const Refused* refused = as<Refused>();
    return refused && refused->code == code;
}

std::string LoginFailure::text() const {
    const Refused* refused = as<Refused>();
    // There are just two cases, so a failure that isn't `Refused` holds an `Error`.
    return refused ? server_error_text(refused->code) : as<Error>()->text;
}

Result<protocol::WorldTicket, LoginFailure> log_in(std::string_view address, const protocol::LoginRequest& request,
                                                   const Options& options) {
    const auto reply = exchange(address, request, options.timeouts.read, options);
    if (!reply) return tl::unexpected(LoginFailure::Error{reply.error()});
    if (const auto* ticket = reply->as<LoginReply::Ticket>()) return *ticket;
    if (const auto* failed = reply->as<LoginReply::Failed>()) {
        return tl::unexpected(LoginFailure::Refused{failed->code});
    }
    return tl::unexpected(LoginFailure::Error{fmt::format("unexpected login reply: {}", diagnostic_form(*reply))});
}

std::string server_error_text(protocol::ErrorCode code) { return fmt::format("server error {}", name_of(code)); }

}  // namespace ithmoor::net
