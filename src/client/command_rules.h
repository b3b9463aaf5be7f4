#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/named_enum.h"
#include "base/numeric.h"
#include "client/scene.h"
#include "protocol/geometry.h"

// How one argument of a script's command becomes fields of a message. A rule is written with the name of its
// parameter, and its `read` gives the fields, or none to refuse the whole command.

namespace ithmoor::client::bridge {

/// A point in the plan of the player's storey, in world centimetres. Halves round away from zero; y is not used.
[[nodiscard]] protocol::Pos to_pos(ScenePoint point);

}  // namespace ithmoor::client::bridge

namespace ithmoor::client::commands {

template <class... Field>
using Fields = std::optional<std::tuple<Field...>>;

/// An argument that scripts pass as a StringName.
struct Word {
    std::string text;
};

/// A number that must fit its field.
template <class Field>
struct Fitting {
    using Argument = std::int64_t;
    std::string_view parameter;
    static Fields<Field> read(Argument number) { return if_fits<Field>(number); }
};

using Id = Fitting<std::uint32_t>;
using DoorNumber = Fitting<std::uint16_t>;

/// At least one of something.
struct Count {
    using Argument = std::int64_t;
    std::string_view parameter;
    static Fields<std::uint32_t> read(Argument number) { return number == 0 ? std::nullopt : Id::read(number); }
};

/// Leaves the field empty where `Rule` would refuse.
template <class Rule>
struct OrAbsent {
    using Argument = std::int64_t;
    std::string_view parameter;
    static Fields<std::optional<std::uint32_t>> read(Argument number) {
        std::tuple<std::optional<std::uint32_t>> field;
        if (const auto accepted = Rule::read(number)) field = *accepted;
        return field;
    }
};

using OptionalId = OrAbsent<Id>;
using Amount = OrAbsent<Count>;

/// Sent as it is.
template <class Field>
struct Unchanged {
    using Argument = Field;
    std::string_view parameter;
    static Fields<Field> read(Argument value) { return std::tuple(std::move(value)); }
};

using Flag = Unchanged<bool>;
using Text = Unchanged<std::string>;

/// The exact name of one value.
template <NamedEnum Enum>
struct NameOf {
    using Argument = Word;
    std::string_view parameter;
    static Fields<Enum> read(const Argument& name) { return from_name<Enum>(name.text); }
};

/// Fills x and z.
struct Point {
    using Argument = ScenePoint;
    std::string_view parameter;
    static Fields<std::int32_t, std::int32_t> read(Argument point) {
        const protocol::Pos pos = bridge::to_pos(point);
        return std::tuple(pos.x, pos.y);
    }
};

}  // namespace ithmoor::client::commands
