#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ithmoor::host {

/// Ends the process over something that would leak, crash or go unnoticed in the real engine. It cannot be an
/// exception, because the library's frames lie between here and the test.
[[noreturn]] inline void violation(std::string_view what, std::string_view subject = {}) {
    std::fprintf(stderr, "host: %.*s%s%.*s\n", static_cast<int>(what.size()), what.data(), subject.empty() ? "" : ": ",
                 static_cast<int>(subject.size()), subject.empty() ? "" : subject.data());
    std::abort();
}

inline void require(bool condition, std::string_view what, std::string_view subject = {}) {
    if (!condition) violation(what, subject);
}

}  // namespace ithmoor::host
