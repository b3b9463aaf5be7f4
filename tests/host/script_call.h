#pragma once

#include <span>

#include "host/object.h"

namespace ithmoor::host {

/// The result slot of a typed call that returns an object. To the library it is just the pointer.
struct ObjectResult {
    static constexpr std::uint64_t MARK = 0x0B1EC7'5107;

    void* pointer = nullptr;
    std::uint64_t mark = MARK;
    Value reference;

    [[nodiscard]] static ObjectResult& at(void* slot);
};

/// Calls through the entry that the host is set to use.
[[nodiscard]] Outcome call_method(const MethodInfo& method, void* instance, std::span<const Value> arguments);

}  // namespace ithmoor::host
