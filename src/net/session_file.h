#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ithmoor::net {

/// One session's use of the file that holds a guest's token, and with it the only way back to that guest.
///
/// An abandoned session may still be signing up while its successor plays. So each `SessionFile` is numbered as it is
/// made, and never overwrites a token that a later one has saved or loaded.
class SessionFile {
public:
    /// Touches nothing yet, and never waits. `path` is the operating system's; no folder is made for it.
    explicit SessionFile(std::string path);

    /// The token, trimmed; none when the file is unreadable, blank or not UTF-8.
    [[nodiscard]] std::optional<std::string> load() const;

    /// Leaves the file readable by its owner alone and, wherever it can be replaced whole, intact on failure.
    [[nodiscard]] Result<> save(std::string_view token) const;

private:
    std::string path_;
    std::uint64_t number_;
};

}  // namespace ithmoor::net
