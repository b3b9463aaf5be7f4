#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/handle.h"
#include "host/types.h"

namespace ithmoor::host {

class Value;

using Array = std::vector<Value>;
/// Keys and values in the order of insertion.
using Dictionary = std::vector<std::pair<Value, Value>>;
using PackedInt32Array = std::vector<std::int32_t>;
using PackedFloat32Array = std::vector<float>;
using PackedStringArray = std::vector<std::string>;
using PackedVector2Array = std::vector<Vector2>;
using PackedVector3Array = std::vector<Vector3>;
using PackedColorArray = std::vector<Color>;

/// The engine type whose content a `Value` keeps as a `T`; nil for any other `T`.
template <class T>
inline constexpr Type type_of = Type::Nil;

// clang-format off
template <> inline constexpr Type type_of<bool> = Type::Bool;
template <> inline constexpr Type type_of<std::int64_t> = Type::Int;
template <> inline constexpr Type type_of<double> = Type::Float;
template <> inline constexpr Type type_of<std::string> = Type::String;
template <> inline constexpr Type type_of<Vector2> = Type::Vector2;
template <> inline constexpr Type type_of<Vector2i> = Type::Vector2i;
template <> inline constexpr Type type_of<Rect2> = Type::Rect2;
template <> inline constexpr Type type_of<Vector3> = Type::Vector3;
template <> inline constexpr Type type_of<Vector3i> = Type::Vector3i;
template <> inline constexpr Type type_of<Quaternion> = Type::Quaternion;
template <> inline constexpr Type type_of<Aabb> = Type::Aabb;
template <> inline constexpr Type type_of<Transform3D> = Type::Transform3D;
template <> inline constexpr Type type_of<Color> = Type::Color;
template <> inline constexpr Type type_of<StringName> = Type::StringName;
template <> inline constexpr Type type_of<NodePath> = Type::NodePath;
template <> inline constexpr Type type_of<Dictionary> = Type::Dictionary;
template <> inline constexpr Type type_of<Array> = Type::Array;
template <> inline constexpr Type type_of<PackedInt32Array> = Type::PackedInt32Array;
template <> inline constexpr Type type_of<PackedFloat32Array> = Type::PackedFloat32Array;
template <> inline constexpr Type type_of<PackedVector2Array> = Type::PackedVector2Array;
template <> inline constexpr Type type_of<PackedVector3Array> = Type::PackedVector3Array;
template <> inline constexpr Type type_of<PackedColorArray> = Type::PackedColorArray;
// clang-format on

template <class T>
concept ValueContent = static_cast<bool>(type_of<T>);

/// What a script holds in a variable, and byte for byte the Variant that the library sees. Copies share containers and
/// objects. Values need no running `Host`, but only one thread at a time may use any of them.
///
///     const Value look = Dictionary{{"skin", 2}, {"worn", Array{}}, {"top", StringName{"Hoodie"}}};
///     look["skin"] == 2;  look["skin"] != 2.0;  look["top"].text() == "Hoodie";
///
/// Reading it as what it is not, or a key or an index that it lacks, throws `std::logic_error`.
class Value {
public:
    Value() : inline_{} {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const PackedStringArray& texts);

    template <ValueContent Content>
    Value(Content content) : type_(type_of<Content>) {
        if constexpr (IS_INLINE<Content>) {
            new (inline_) Content(content);
        } else {
            std::construct_at(&handle_, type_, std::make_shared<Content>(std::move(content)));
        }
    }

    template <class Number>
    requires(std::is_arithmetic_v<Number> && !ValueContent<Number>) Value(Number number)
        : Value(static_cast<std::conditional_t<std::integral<Number>, std::int64_t, double>>(number)) {}

    explicit Value(Handle handle);

    Value(const Value& other) : type_(other.type_) { take_content(other.inline_, other.handle_); }

    Value(Value&& other) noexcept : type_(std::exchange(other.type_, Type::Nil)) {
        take_content(other.inline_, std::move(other.handle_));
    }

    Value& operator=(Value other) noexcept {
        const Value previous(std::move(*this));
        return *std::construct_at(this, std::move(other));
    }

    ~Value() {
        if (has_handle()) handle_.~Handle();
    }

    [[nodiscard]] Type type() const { return type_; }

    /// `as<std::int64_t>()`, `as<double>()`, `as<Vector3>()`, `as<Array>()` ... For an object, see `Object`.
    template <ValueContent Content>
    [[nodiscard]] const Content& as() const {
        expect(type_of<Content>);
        if constexpr (IS_INLINE<Content>) {
            return *std::launder(reinterpret_cast<const Content*>(inline_));
        } else {
            return *static_cast<const Content*>(handle_.content(type_).get());
        }
    }

    /// The elements of a PackedStringArray.
    [[nodiscard]] PackedStringArray texts() const;

    /// What `str()` gives a script: a String or StringName as it is, `<null>`, `true`, `3`, `2.0`.
    [[nodiscard]] std::string text() const;

    /// Of a dictionary or any array.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] const Value& operator[](std::size_t index) const;

    [[nodiscard]] const Value& operator[](std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> keys() const;
    /// Changes the dictionary for all who share it.
    void set(const Value& key, Value value) const;

    /// Equal in type and content all the way down, dictionaries also in order; objects only if they are the same.
    friend bool operator==(const Value& left, const Value& right);

    /// Unlike `text`, tells a String from a StringName.
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

    /// Null for the small plain types.
    [[nodiscard]] const Handle* handle() const { return has_handle() ? &handle_ : nullptr; }

    void expect(Type type) const {
        if (type_ != type) throw_wrong_type(type);
    }

private:
    static constexpr std::size_t INLINE_BYTES = 16;

    template <class Content>
    static constexpr bool IS_INLINE = std::is_trivially_copyable_v<Content> && sizeof(Content) <= INLINE_BYTES;

    [[nodiscard]] bool has_handle() const {
        return type_ == Type::String || type_ == Type::Aabb || type_ == Type::Transform3D || type_ >= Type::StringName;
    }

    template <class SourceHandle>
    void take_content(const std::byte* bytes, SourceHandle&& source) {
        if (has_handle()) {
            std::construct_at(&handle_, std::forward<SourceHandle>(source));
        } else {
            std::memcpy(inline_, bytes, INLINE_BYTES);
        }
    }

    [[noreturn]] void throw_wrong_type(Type expected) const;

    Type type_ = Type::Nil;
    union {
        std::byte inline_[INLINE_BYTES]{};
        Handle handle_;
    };
};

}  // namespace ithmoor::host
