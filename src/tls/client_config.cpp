#include "tls/client_config.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "base/numeric.h"
#include "tls/openssl.h"

namespace ithmoor::tls {
namespace {

/// Left alone, OpenSSL would drop the thread's state only after the thread counts as finished, which may be while it
/// is being cleaned up.
void release_with_thread_state(SSL_CTX* context) {
    SSL_CTX_free(context);
    OPENSSL_thread_stop();
}

Result<> add_authorities(X509_STORE* store, std::string_view pem) {
    const Owned<BIO, BIO_free> text(BIO_new_mem_buf(pem.empty() ? "" : pem.data(), saturate<int>(pem.size())));
    if (!text) return fail("CA certificate: {}", take_openssl_error());

    bool any = false;
    while (const Owned<X509, X509_free> certificate{PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr)}) {
        if (X509_STORE_add_cert(store, certificate.get()) != 1) return fail("CA certificate: {}", take_openssl_error());
        any = true;
    }
    // The end of the text is reported as an error too.
    const unsigned long error = ERR_peek_last_error();
    const bool at_end = ERR_GET_LIB(error) == ERR_LIB_PEM && ERR_GET_REASON(error) == PEM_R_NO_START_LINE;
    if (!at_end) return fail("CA certificate: {}", take_openssl_error());
    ERR_clear_error();
    if (!any) return fail("no CA certificate in the PEM");
    return {};
}

void require_verification(SSL_CTX* context) {
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    X509_VERIFY_PARAM* rules = SSL_CTX_get0_param(context);
    // Whatever we were given is an anchor, whether or not it signed itself.
    X509_VERIFY_PARAM_set_flags(rules, X509_V_FLAG_PARTIAL_CHAIN);
    X509_VERIFY_PARAM_set_hostflags(rules, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT | X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
}

}  // namespace

Result<ClientConfig> client_config(std::string_view pem) {
    start_openssl();
    ClientConfig config(SSL_CTX_new(TLS_client_method()), release_with_thread_state);
    if (!config) return fail("{}", take_openssl_error());

    if (auto added = add_authorities(SSL_CTX_get_cert_store(config.get()), pem); !added) return error_of(added);
    if (SSL_CTX_set_min_proto_version(config.get(), TLS1_3_VERSION) != 1 ||
        SSL_CTX_set_max_proto_version(config.get(), TLS1_3_VERSION) != 1) {
        return fail("{}", take_openssl_error());
    }
    SSL_CTX_set_session_cache_mode(config.get(), SSL_SESS_CACHE_OFF);
    require_verification(config.get());
    return config;
}

Result<ClientConfig> embedded_client_config() {
    const std::span<const std::uint8_t> pem = root_ca_pem();
    return client_config({reinterpret_cast<const char*>(pem.data()), pem.size()});
}

}  // namespace ithmoor::tls
