#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/result.h"

struct ssl_ctx_st;

namespace ithmoor::tls {

/// TLS 1.3 only, against the given authorities only, with no client certificate and no resumption. Make and release
/// it on the thread that connects, never on the engine's: that is where OpenSSL keeps its per-thread state.
using ClientConfig = std::shared_ptr<ssl_ctx_st>;

/// Trusts every certificate in the PEM text; blocks of other kinds are skipped.
[[nodiscard]] Result<ClientConfig> client_config(std::string_view pem);

/// Trusts `root_ca_pem`.
[[nodiscard]] Result<ClientConfig> embedded_client_config();

/// The authority that the library was built with (the CMake option `ITHMOOR_ROOT_CA`).
std::span<const std::uint8_t> root_ca_pem();

}  // namespace ithmoor::tls
