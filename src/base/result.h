#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>
#include <tl/expected.hpp>

namespace ithmoor {

/// A value, or why there is none. The error is by default an English text that is ready to show.
template <class T = void, class Error = std::string>
using Result = tl::expected<T, Error>;

/// The failure with this text: `return fail("can't connect to {}: {}", address, cause);`
template <class... Args>
[[nodiscard]] tl::unexpected<std::string> fail(fmt::format_string<Args...> text, Args&&... args) {
    return tl::unexpected(fmt::format(text, std::forward<Args>(args)...));
}

/// Passes a failed result's error on to a caller with another value type: `if (!frame) return error_of(frame);`
template <class T, class Error>
[[nodiscard]] tl::unexpected<Error> error_of(const Result<T, Error>& failed) {
    return tl::unexpected(failed.error());
}

}  // namespace ithmoor
