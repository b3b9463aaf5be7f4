#pragma once

#include <string>
#include <string_view>

namespace ithmoor::engine {

/// Ends the running script call as failed. The cause goes to the engine's error log, so it must not hold the value of
/// an argument: some are tokens.
[[noreturn]] void throw_fault(std::string_view cause);

[[noreturn]] void throw_missing(std::string_view what);

/// Passes on something that the engine handed out, unless it is null.
template <class Pointer>
Pointer required(Pointer pointer, std::string_view what) {
    if (!pointer) throw_missing(what);
    return pointer;
}

/// Only inside a `catch`: writes "scope::action: cause" to the engine's error log.
void log_caught_fault(std::string_view scope, std::string_view action) noexcept;

void log_warning(const std::string& text);

}  // namespace ithmoor::engine
