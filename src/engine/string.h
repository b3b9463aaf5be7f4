#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "engine/constants.h"
#include "engine/opaque.h"

namespace ithmoor::engine {

class String : public Opaque<Type::String> {
public:
    using Opaque::Opaque;
    String() = default;

    /// From valid UTF-8. The engine stops at a NUL and drops a leading byte-order mark.
    explicit String(std::string_view text);

    /// Always valid UTF-8.
    [[nodiscard]] std::string text() const;
};

/// A text that the engine interns. Making one searches the engine's table; `constant_name` does that only once.
class StringName : public Opaque<Type::StringName> {
public:
    using Opaque::Opaque;
    StringName() = default;

    explicit StringName(std::string_view text);

    /// An enumeration value crosses to scripts as its name.
    template <NamedEnum Enum>
    StringName(Enum value) : StringName(constant_name(name_of(value))) {}

    [[nodiscard]] std::string text() const;
};

}  // namespace ithmoor::engine
