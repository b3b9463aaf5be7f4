/*
 * Makes TLS server identities on the spot, with a certificate authority that exists in memory
 * alone. Creating an Authority makes a P-256 key and a CA certificate signed with that same key.
 * issue() then makes a new key and certificate for a server, signs the certificate with the
 * authority's key and loads both into an OpenSSL context. A client accepts such a server by
 * trusting the certificate from pem().
 */
#include "server/authority.h"

#include <atomic>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "tls/openssl.h"

namespace ithmoor::server {
namespace {

using Key = tls::Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = tls::Owned<X509, X509_free>;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("test authority: " + tls::take_openssl_error());
}

/// OpenSSL finds an issuer by its name.
std::string unique_name() {
    static std::atomic<int> count = 0;
    return "Test authority " + std::to_string(++count);
}

Key make_key() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr);
    return key;
}

Certificate unsigned_certificate(const Key& key, const Identity& identity) {
    Certificate certificate(X509_new());
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    X509_set_pubkey(made, key.get());
    // Both limits are whole days from now, so a negative valid_until_day gives a certificate that
    // has already expired.
    X509_time_adj_ex(X509_getm_notBefore(made), identity.valid_from_day, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(made), identity.valid_until_day, 0, nullptr);
    const auto* name = reinterpret_cast<const unsigned char*>(identity.common_name.c_str());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8, name, -1, -1, 0);
    return certificate;
}

void extend(const Certificate& certificate, int kind, const std::string& value) {
    // OpenSSL parses the value text and returns null if it cannot, which check() turns into an
    // exception. X509_add_ext adds a copy, so this one is freed here.
    const tls::Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    check(extension && X509_add_ext(certificate.get(), extension.get(), -1) == 1);
}

}  // namespace

struct Authority::Keys {
    // Must be declared before certificate, whose initializer reads it.
    Key key = make_key();
    Certificate certificate = unsigned_certificate(key, {.common_name = unique_name()});

    Keys() {
        // Extensions have to be in place before signing, as the signature covers them.
        extend(certificate, NID_basic_constraints, "critical,CA:TRUE");
        sign(certificate);
    }

    void sign(const Certificate& subject) const {
        // When the subject is the authority's own certificate, issuer and subject are the same
        // name, which makes it self-signed.
        X509_set_issuer_name(subject.get(), X509_get_subject_name(certificate.get()));
        check(X509_sign(subject.get(), key.get(), EVP_sha256()) > 0);
    }
};

Authority::Authority() {
    tls::start_openssl();
    // Copies of an Authority share these keys, so they all issue under the same certificate.
    keys_ = std::make_shared<const Keys>();
}

std::string Authority::pem() const {
    const tls::Owned<BIO, BIO_free> text(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(text.get(), keys_->certificate.get()) == 1);
    std::string pem(BIO_ctrl_pending(text.get()), '\0');
    BIO_read(text.get(), pem.data(), static_cast<int>(pem.size()));
    return pem;
}

TlsContext Authority::issue(const Identity& identity) const {
    const Key key = make_key();
    const Certificate certificate = unsigned_certificate(key, identity);
    if (!identity.alternative_names.empty()) extend(certificate, NID_subject_alt_name, identity.alternative_names);
    keys_->sign(certificate);

    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes its own references to the certificate and the key, so both locals can go
    // at the end of this function.
    check(SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1) == 1);
    if (identity.only_tls_1_2) SSL_CTX_set_max_proto_version(context.get(), TLS1_2_VERSION);
    return context;
}

}  // namespace ithmoor::server
