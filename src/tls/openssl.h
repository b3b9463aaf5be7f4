#pragma once

#include <memory>
#include <string>

// OpenSSL as a guest in somebody else's process. It is linked statically, so this copy is ours alone.

namespace ithmoor::tls {

/// Starts OpenSSL once, without its configuration file and its exit handler. It is cleaned up as the library unloads.
void start_openssl();

/// OpenSSL's words for what last went wrong on this thread, which it then forgets.
[[nodiscard]] std::string take_openssl_error();

template <auto FREE>
struct FreeWith {
    void operator()(auto* object) const { FREE(object); }
};

/// Sole ownership of an OpenSSL object: `Owned<X509, X509_free>`.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, FreeWith<FREE>>;

}  // namespace ithmoor::tls
