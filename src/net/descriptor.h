#pragma once

#include <string>
#include <utility>

#include "base/result.h"

namespace ithmoor::net {

/// The failure of a system call, in the system's words: `return os_error(errno);`
[[nodiscard]] tl::unexpected<std::string> os_error(int number);

/// Owns a file descriptor, or holds the -1 of a call that failed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }

    /// Also keeps it from the programs that the game starts.
    [[nodiscard]] Result<> make_non_blocking() const;

private:
    int number_;
};

}  // namespace ithmoor::net
