#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

/// Declares, at namespace scope, a one-byte `enum class` whose values count from 0 and know their names:
///
///     ITHMOOR_NAMED_ENUM(Side, North, East, South, West);
///     name_of(Side::East) == "East";  from_name<Side>("West") == Side::West;
///
/// Give no explicit numbers.
#define ITHMOOR_NAMED_ENUM(Type, ...)                                                                            \
    enum class Type : std::uint8_t { __VA_ARGS__ };                                                              \
    [[maybe_unused]] constexpr ::ithmoor::EnumDeclaration declaration_of(Type) { return {#Type, #__VA_ARGS__}; } \
    static_assert(true)

namespace ithmoor {

/// The source text of an `ITHMOOR_NAMED_ENUM`.
struct EnumDeclaration {
    std::string_view type_name;
    std::string_view value_list;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    declaration_of(value);
};

template <NamedEnum Enum>
inline constexpr std::string_view enum_type_name = declaration_of(Enum{}).type_name;

template <NamedEnum Enum>
inline constexpr std::size_t enum_count = [] {
    const std::string_view list = declaration_of(Enum{}).value_list;
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + (list.ends_with(',') ? 0 : 1);
}();

/// The names of all values, in declaration order.
template <NamedEnum Enum>
inline constexpr auto enum_names = [] {
    std::array<std::string_view, enum_count<Enum>> names{};
    std::string_view rest = declaration_of(Enum{}).value_list;
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(name.size());
    }
    return names;
}();

/// All values, in declaration order.
template <NamedEnum Enum>
inline constexpr auto enum_values = [] {
    std::array<Enum, enum_count<Enum>> values{};
    for (std::size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
    return values;
}();

/// The number of a value of any enumeration, as a table index.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
[[nodiscard]] constexpr std::size_t index_of(Enum value) {
    return static_cast<std::size_t>(value);
}

template <NamedEnum Enum>
[[nodiscard]] constexpr std::string_view name_of(Enum value) {
    return enum_names<Enum>[index_of(value)];
}

template <NamedEnum Enum>
[[nodiscard]] constexpr std::optional<Enum> from_index(std::uint64_t index) {
    if (index >= enum_count<Enum>) return std::nullopt;
    return static_cast<Enum>(index);
}

/// The value with exactly this name: case matters and nothing is trimmed.
template <NamedEnum Enum>
[[nodiscard]] constexpr std::optional<Enum> from_name(std::string_view name) {
    for (const Enum value : enum_values<Enum>) {
        if (name_of(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace ithmoor
