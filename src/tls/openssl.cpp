#include "tls/openssl.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "base/lasting.h"

namespace ithmoor::tls {
namespace {

/// OpenSSL's own exit handler would pull it from under a running thread; as a `Lasting`, this never does.
struct Library {
    // A failure here makes the first real call fail, with its reason.
    Library() { OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr); }
    ~Library() { OPENSSL_cleanup(); }
};

}  // namespace

void start_openssl() { static const Lasting<Library> library; }

std::string take_openssl_error() {
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    ERR_clear_error();
    return reason != nullptr ? reason : "unknown TLS error";
}

}  // namespace ithmoor::tls
