/*
 * Runs TLS between two memory buffers and leaves the socket to the caller. Received bytes go in
 * through `feed`, then `advance_handshake` or `read` works on them; whatever TLS wants to send
 * piles up until `take_records` fetches it. Call that after each step, failed ones included, or
 * the peer waits for records that never leave.
 */
#include "tls/session.h"

#include <new>
#include <utility>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "tls/openssl.h"

namespace ithmoor::tls {
namespace {

bool expect_name(SSL* ssl, const ServerName& server) {
    X509_VERIFY_PARAM* rules = SSL_get0_param(ssl);
    // An address is never sent as the server's name (RFC 6066, section 3).
    if (server.is_ip) return X509_VERIFY_PARAM_set1_ip_asc(rules, server.text.c_str()) == 1;
    // The first call sets what the certificate is checked against, the second what the server is
    // told; neither implies the other.
    return X509_VERIFY_PARAM_set1_host(rules, server.text.data(), server.text.size()) == 1 &&
           SSL_set_tlsext_host_name(ssl, server.text.c_str()) == 1;
}

}  // namespace

std::string_view code(Failure failure) {
    switch (failure) {
        case Failure::Verify: return "verify";
        case Failure::Expired: return "expired";
        case Failure::Handshake: return "handshake";
    }
    return {};
}

void Session::Free::operator()(SSL* ssl) const { SSL_free(ssl); }

Result<Session> Session::over_memory(std::shared_ptr<SSL_CTX> context) {
    Session session;
    session.context_ = std::move(context);
    session.ssl_.reset(SSL_new(session.context_.get()));
    Owned<BIO, BIO_free> incoming(BIO_new(BIO_s_mem()));
    Owned<BIO, BIO_free> outgoing(BIO_new(BIO_s_mem()));
    if (!session.ssl_ || !incoming || !outgoing) return fail("{}", take_openssl_error());
    // The SSL object now owns both buffers, hence the `release`. Before this point an early return
    // frees them.
    SSL_set_bio(session.ssl_.get(), incoming.release(), outgoing.release());
    return session;
}

Result<Session> Session::client(ClientConfig config, const ServerName& server) {
    auto session = over_memory(std::move(config));
    if (!session) return session;
    // Has to come before the handshake, in which the name is sent and the certificate checked.
    if (!expect_name(session->ssl_.get(), server)) return fail("{}", take_openssl_error());
    SSL_set_connect_state(session->ssl_.get());
    return session;
}

Result<Session> Session::server(std::shared_ptr<SSL_CTX> context) {
    auto session = over_memory(std::move(context));
    if (session) SSL_set_accept_state(session->ssl_.get());
    return session;
}

void Session::feed(std::span<const std::uint8_t> records) {
    std::size_t written = 0;
    BIO_write_ex(SSL_get_rbio(ssl_.get()), records.data(), records.size(), &written);
    // A memory buffer grows as needed, so a short write means that memory ran out.
    if (written != records.size()) throw std::bad_alloc();
}

std::vector<std::uint8_t> Session::take_records() {
    BIO* outgoing = SSL_get_wbio(ssl_.get());
    std::vector<std::uint8_t> records(BIO_ctrl_pending(outgoing));
    std::size_t taken = 0;
    if (!records.empty()) BIO_read_ex(outgoing, records.data(), records.size(), &taken);
    return records;
}

Result<bool> Session::advance_handshake() {
    // `SSL_get_error` also looks at the thread's error queue; an old entry would make a mere wait
    // for data look like a failure.
    ERR_clear_error();
    const int outcome = SSL_do_handshake(ssl_.get());
    if (outcome == 1) return true;
    // Not an error: more records are needed from the peer, which may itself be waiting for ours.
    if (SSL_get_error(ssl_.get(), outcome) == SSL_ERROR_WANT_READ) return false;

    const std::string reason = take_openssl_error();
    const long verdict = SSL_get_verify_result(ssl_.get());
    // The certificate was not at fault, so OpenSSL's own reason says more.
    if (verdict == X509_V_OK) return fail("{}", reason);
    return fail("invalid peer certificate: {}", X509_verify_cert_error_string(verdict));
}

// Meant for after a failed handshake: an accepted certificate leaves `X509_V_OK`, so the cause
// lies elsewhere.
Failure Session::classify() const {
    switch (SSL_get_verify_result(ssl_.get())) {
        case X509_V_OK: return Failure::Handshake;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID: return Failure::Expired;
        default: return Failure::Verify;
    }
}

// A count means data, 0 that the peer closed properly, and null that more records must be fed
// first.
Result<std::optional<std::size_t>> Session::read(std::span<std::uint8_t> buffer) {
    ERR_clear_error();
    std::size_t count = 0;
    const int outcome = SSL_read_ex(ssl_.get(), buffer.data(), buffer.size(), &count);
    switch (SSL_get_error(ssl_.get(), outcome)) {
        case SSL_ERROR_NONE: return count;
        case SSL_ERROR_ZERO_RETURN: return 0;
        case SSL_ERROR_WANT_READ: return std::nullopt;
        default: return fail("{}", take_openssl_error());
    }
}

// Needs a finished handshake; before that it fails for want of the peer's records. On success all
// the bytes are taken, as partial writes are not enabled.
Result<> Session::write(std::span<const std::uint8_t> bytes) {
    ERR_clear_error();
    std::size_t written = 0;
    if (SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &written) != 1) return fail("{}", take_openssl_error());
    return {};
}

// Only queues the closing alert; `take_records` still has to fetch it.
void Session::notify_close() { SSL_shutdown(ssl_.get()); }

bool Session::peer_notified_close() const { return (SSL_get_shutdown(ssl_.get()) & SSL_RECEIVED_SHUTDOWN) != 0; }

}  // namespace ithmoor::tls
