#pragma once

#include <cstddef>
#include <string>

#include "net/scratch_folder.h"

// What a library may leave behind in the process. Lost memory is LeakSanitizer's to find.

namespace ithmoor::soak {

struct Resources {
    std::ptrdiff_t threads = 0;
    std::ptrdiff_t descriptors = 0;
    std::size_t next_thread_key = 0;  ///< OpenSSL takes some, and a process has only about a thousand.

    bool operator==(const Resources&) const = default;
};

[[nodiscard]] Resources resources_in_use();

/// The same, to compare with later: a sanitizer's own thread, which comes only with the program's first, is counted.
[[nodiscard]] Resources resources_at_start();

/// The path of a new copy of the shipped library. A library that is unloaded under a running thread stays in the
/// process for good; if it is a copy, no other test meets it there.
[[nodiscard]] std::string copy_library_into(const net::ScratchFolder& folder);

}  // namespace ithmoor::soak
