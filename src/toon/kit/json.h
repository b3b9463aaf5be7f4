#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"

namespace ithmoor::toon::kit {

/// A parsed JSON text, in two flat arrays. The kit is read while a frame waits, and a tree with an allocation for every
/// value would touch megabytes of fresh memory.
class Json {
public:
    class View;

    [[nodiscard]] static Result<Json> parse(std::span<const std::uint8_t> text);

    /// Good until the document moves or dies.
    [[nodiscard]] View root() const;

private:
    class Builder;

    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Text : Range {};
    struct Array : Range {};
    struct Object : Range {};

    struct Value {
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, Text, Array, Object> content;
        Text key;  ///< Of an object's member.
    };

    [[nodiscard]] std::string_view characters_of(Text text) const {
        return {characters_.data() + text.first, text.count};
    }

    Value root_;
    std::vector<Value> children_;  ///< Those of one array or object lie together.
    std::string characters_;
};

/// A place in a document. Any path can be followed: what is missing reads as null, and so does all below it.
class Json::View {
public:
    /// Of two members with the same key, the later.
    [[nodiscard]] View operator[](std::string_view key) const;
    [[nodiscard]] View operator[](std::uint64_t index) const;

    // Each of these gives nothing for a value of another type. A number written with a fraction, even 1.0, is no
    // integer.
    [[nodiscard]] std::optional<std::size_t> array_size() const;
    [[nodiscard]] std::optional<std::string_view> text() const;
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<bool> boolean() const { return as<bool>(); }
    /// An integer that is not negative.
    [[nodiscard]] std::optional<std::uint64_t> natural() const { return as<std::uint64_t>(); }

    [[nodiscard]] bool is_nonzero_integer() const {
        return natural().value_or(0) != 0 || as<std::int64_t>().value_or(0) != 0;
    }

private:
    friend Json;

    View(const Json& document, const Value* value) : document_(&document), value_(value) {}

    template <class T>
    [[nodiscard]] std::optional<T> as() const {
        const T* content = value_ ? std::get_if<T>(&value_->content) : nullptr;
        return content ? std::optional(*content) : std::nullopt;
    }

    const Json* document_;
    const Value* value_;
};

}  // namespace ithmoor::toon::kit
