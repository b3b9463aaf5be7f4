#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/string.h"

namespace ithmoor::engine {

/// An engine value of any type; nil by default and after a move. Containers and objects are shared, not copied.
class Variant {
public:
    static constexpr Type TYPE = Type::Nil;

    Variant() = default;

    /// Any wrapper or plain value type of this layer.
    template <class Value>
    requires(Value::TYPE != Type::Nil) Variant(const Value& value) { construct_from(value); }

    /// A bool stays one, every other integer becomes an int, and a float is widened.
    template <class Number>
    requires std::is_arithmetic_v<Number> Variant(Number number) {
        using Whole = std::conditional_t<std::is_same_v<Number, bool>, bool, std::int64_t>;
        construct_from(static_cast<std::conditional_t<std::is_floating_point_v<Number>, double, Whole>>(number));
    }

    /// A text becomes a String.
    template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view> Variant(const Text& text) {
        construct_from(String(std::string_view(text)));
    }

    /// An enumeration value becomes the StringName of its name.
    template <NamedEnum Enum>
    Variant(Enum value) {
        construct_from(constant_name(name_of(value)));
    }

    Variant(const Variant& other) { abi::api.variant_new_copy(this, &other); }
    Variant(Variant&& other) noexcept : words_(std::exchange(other.words_, {})) {}

    Variant& operator=(Variant other) noexcept {
        std::swap(words_, other.words_);
        return *this;
    }

    ~Variant() { abi::api.variant_destroy(this); }

    [[nodiscard]] Type type() const { return abi::api.variant_get_type(this); }

    /// The value if it has exactly this type: a float is no int, and a StringName no String.
    template <class Value>
    [[nodiscard]] std::optional<Value> as() const {
        if (type() != type_of<Value>) return std::nullopt;
        return converted<Value>();
    }

    /// The value by the engine's lenient conversion, which truncates floats and parses texts.
    template <class Value>
    [[nodiscard]] Value converted() const {
        static_assert(type_of<Value> != Type::Object, "the object may be freed: see Object::held_by");
        auto value = storage_for<Value>();
        abi::api.of(type_of<Value>).from_variant(&value, this);
        return value;
    }

    /// The engine's text form of any value: a String or StringName as it is, a number as its digits.
    [[nodiscard]] std::string text() const {
        String string;
        abi::api.variant_stringify(this, &string);
        return string.text();
    }

private:
    template <class Value>
    static Value storage_for() {
        if constexpr (std::is_trivially_copyable_v<Value>) {
            return Value{};
        } else {
            return Value(Raw{});
        }
    }

    template <class Value>
    void construct_from(const Value& value) {
        abi::api.of(type_of<Value>).to_variant(this, &value);
    }

    std::array<std::uint64_t, 3> words_{};
};

}  // namespace ithmoor::engine
