#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "host/types.h"

namespace ithmoor::host {

/// The eight opaque bytes by which the library knows a value. Every copy has a number of its own, which is never used
/// again, so a double destroy, a use after destroy and a value of the wrong type are each caught where they happen.
/// Copies share their content.
class Handle {
public:
    Handle() = default;
    Handle(Type type, std::shared_ptr<void> content);
    Handle(const Handle& other);
    Handle(Handle&& other) noexcept : number_(std::exchange(other.number_, 0)) {}

    Handle& operator=(Handle other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }

    ~Handle() {
        if (number_ != 0) release();
    }

    explicit operator bool() const { return number_ != 0; }

    [[nodiscard]] Type type() const;

    /// The content, which must be of this type.
    [[nodiscard]] std::shared_ptr<void>& content(Type expected) const;

    /// Says whether it is the library that has to destroy this handle. No effect on an empty one.
    void set_lent(bool lent) const;

    /// The type of any one handle that is still lent.
    [[nodiscard]] static std::optional<Type> find_lent();

    static void for_each_content(const std::function<void(Type, const void*)>& visit);

private:
    void release();

    std::uint64_t number_ = 0;
};

}  // namespace ithmoor::host
